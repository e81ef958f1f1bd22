#pragma once

#include "platform/engine/PlayerPrefs.h"
#include "platform/reflect/Registry.h"

#include <string>

namespace HalvornTools {

// Stored forms of the values the preference store does not hold itself. They are a stored
// format: what one version of the app writes, the next reads.
//   bool   - integer 1 or 0; only an exact 1 reads as true
//   double - base64 text of the 8 bytes of the IEEE 754 double, least significant byte first
//   enum   - the value's name, read back with exact letter case
class PrefsUtils {
public:
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);

    // defaultVal when the key is not stored, or when its text is not base64 of exactly 8 bytes
    // (written by something else, or damaged): such a value is never read as a number.
    static double GetDouble(const std::string& key, double defaultVal = -1.0);
    static void SetDouble(const std::string& key, double val);
    // The stored form of a double.
    static std::string EncodeDouble(double val);

    // The enumeration must be described in the global type registry.
    template <class T>
    static T GetEnum(const std::string& key, T defaultValue = T{})
    {
        const std::string text = Engine::PlayerPrefs::GetString(key, "");
        const auto* entry = Reflect::Registry::Global().Get<T>().FindEnumEntry(std::string_view(text));
        return entry ? static_cast<T>(entry->value) : defaultValue;
    }
    template <class T>
    static void SetEnum(const std::string& key, T value)
    {
        Engine::PlayerPrefs::SetString(key, EnumName(Reflect::Registry::Global().Get<T>(), static_cast<long long>(value)));
    }

private:
    // The value's name; its decimal text for a value the enumeration does not declare.
    static std::string EnumName(const Reflect::TypeDescription& type, long long value);
};

} // namespace HalvornTools
