#pragma once

#include "HalvornTools/SettingsObjects/SettingsResources.h"
#include "HalvornTools/SettingsObjects/SettingsScriptableBase.h"
#include "platform/reflect/Registry.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace HalvornTools {

// Base of every module's settings object: one shared object per class, reached through
// TSelf::instance(). Its values come from the built-in resource named exactly like the class
// (see SettingsResources); without one the object keeps what TSelf's constructor sets, so
// instance() is never empty.
//
// TSelf describes itself with a static RegisterType(Reflect::Registry&) (fields in declaration
// order, private serialized ones with serializeField); the module's registration function calls
// it, and a class read before that registers itself on first use.
//
//   class HapticSettings : public SettingsScriptable<HapticSettings> {
//   public:
//       bool vibrationsEnabled = true;
//       static void RegisterType(Reflect::Registry& r)
//       {
//           r.Class<HapticSettings>("HalvornTools.HapticSettings").Field("vibrationsEnabled", &HapticSettings::vibrationsEnabled);
//       }
//   };
template <class TSelf>
class SettingsScriptable : public SettingsScriptableBase {
public:
    // The shared object; the first call loads it. Values written into it at run time are seen
    // by every later reader and never written back to the resource.
    static TSelf& instance()
    {
        if (_instance) return *_instance;
        std::unique_ptr<TSelf> loaded = LoadFromResources();
        // Only a class that refuses its defaults can end here; it is looked up again next time.
        if (!loaded) throw std::logic_error(Description().fullName + " has no resource and cannot use its defaults");
        _instance = std::move(loaded);
        return *_instance;
    }

    // A fresh object with the constructor's defaults, overwritten from the resource when there
    // is one of this class; none when there is none and the class cannot use its defaults.
    static std::unique_ptr<TSelf> LoadFromResources()
    {
        auto fresh = std::make_unique<TSelf>();
        bool loaded = false;
        if (auto name = fresh->ResoucesPath())
            loaded = SettingsResources::Apply(static_cast<void*>(fresh.get()), Description(), *name);
        if (loaded || fresh->canUseDefault()) return fresh;
        return nullptr;
    }

    // Forgets the shared object so the next instance() loads again (tests and tools only; the
    // game never reloads settings).
    static void ResetInstance() { _instance.reset(); }

    std::string AssetName() const override { return Description().name; }

    static const Reflect::TypeDescription& Description()
    {
        Reflect::Registry& registry = Reflect::Registry::Global();
        if (const Reflect::TypeDescription* type = registry.Find<TSelf>()) return *type;
        TSelf::RegisterType(registry);
        return registry.template Get<TSelf>();
    }

protected:
    SettingsScriptable() = default;
    SettingsScriptable(const SettingsScriptable&) = default;
    SettingsScriptable& operator=(const SettingsScriptable&) = default;

private:
    static inline std::unique_ptr<TSelf> _instance;
};

} // namespace HalvornTools
