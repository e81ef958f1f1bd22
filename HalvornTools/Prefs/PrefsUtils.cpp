/*
 * Turns bools, doubles and enumeration values into the integers and strings the preference store
 * takes. A double travels as its bit pattern, so EncodeDouble and GetDouble must keep the same
 * byte order.
 */
#include "HalvornTools/Prefs/PrefsUtils.h"

#include "HalvornTools/Reflection/SerializationUtils.h"
#include "platform/engine/Log.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>

namespace HalvornTools {

bool PrefsUtils::GetBool(const std::string& key, bool defaultValue)
{
    // The default goes in as 1 or 0 so that it meets the same == 1 test as a stored value.
    return Engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsUtils::SetBool(const std::string& key, bool value) { Engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }

std::string PrefsUtils::EncodeDouble(double val)
{
    const auto bits = std::bit_cast<std::uint64_t>(val);
    SerializationUtils::Bytes bytes(8);
    // Shifting makes the order independent of the machine: 1.0 has the bits 0x3FF0000000000000 and
    // gives six zero bytes, then F0, 3F.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return SerializationUtils::EncodeToString(bytes);
}

double PrefsUtils::GetDouble(const std::string& key, double defaultVal)
{
    if (!Engine::PlayerPrefs::HasKey(key)) return defaultVal;
    const std::string text = Engine::PlayerPrefs::GetString(key, "");
    std::optional<SerializationUtils::Bytes> bytes;
    try {
        bytes = SerializationUtils::DecodeFromString(text);
    } catch (const std::exception&) {
        bytes.reset();
    }
    if (!bytes || bytes->size() != 8) {
        Engine::Debug::LogWarning(Engine::Format("Preference {0} does not hold a stored double; the default is used", key));
        return defaultVal;
    }
    std::uint64_t bits = 0;
    // Widening comes before the shift, because a promoted 32-bit int cannot be shifted by up to
    // 56.
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>((*bytes)[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

void PrefsUtils::SetDouble(const std::string& key, double val) { Engine::PlayerPrefs::SetString(key, EncodeDouble(val)); }

std::string PrefsUtils::EnumName(const Reflect::TypeDescription& type, long long value)
{
    if (const auto* entry = type.FindEnumEntry(static_cast<std::int64_t>(value))) return entry->name;
    return std::to_string(value);
}

} // namespace HalvornTools
