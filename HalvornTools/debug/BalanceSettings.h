#pragma once

#include "HalvornTools/Build/BuildMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/InstanceList.h"
#include "platform/engine/Ref.h"
#include "platform/reflect/Registry.h"

#include <optional>
#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// The part of every balance-settings component that does not depend on its class: the list of
// live ones, so the debug panel can edit them and the balance text can cover them all.
class BalanceSettingsBase : public Engine::Behaviour {
public:
    // The live registered balance settings, in the order they were created. Held by handle:
    // an object destroyed without its destroy hook is left out, never dangles.
    static std::vector<BalanceSettingsBase*> instances();
    static int registeredCount();

    // The object's class as the type descriptions know it (its short name heads its block of
    // the balance text).
    virtual const Reflect::TypeDescription& Description() const = 0;
    std::string ClassShortName() const { return Description().name; }
    // The object seen as its described class, for reading and writing its fields.
    virtual void* DescribedAddress() = 0;

    // Caption of the object's tab in the config editor.
    virtual std::string tabName() const { return name(); }

    void Awake() override;
    void OnDestroy() override;

    // Describes this base (no fields of its own) so that derived classes can name it.
    static void RegisterType(Reflect::Registry& registry);

    // Forgets the registry and every class's cached balance text, as a new run would.
    static void ResetForTests();

protected:
    BalanceSettingsBase() = default;
    BalanceSettingsBase(const BalanceSettingsBase& other) = default;

    // Bumped by ResetForTests: texts cached in an earlier run are read again.
    static inline int run_ = 0;
};

// Defined with the balance text (ConfigExportImport), so that this header needs none of it.
namespace Detail {
// The balance file's text; none when there is none.
std::optional<std::string> ReadBalanceFile();
// Imports text when it has exactly as many blocks as balance settings are registered.
void ApplyBalanceIfComplete(const std::optional<std::string>& text);
} // namespace Detail

// Base of the game's balance settings: components whose defaults are the constructor's (and the
// scene's) values. TSelf describes its fields with a static RegisterType(Reflect::Registry&)
// naming BalanceSettingsBase as its base; the game reads the values through TSelf::instance().
//
//   class CarBalance : public BalanceSettings<CarBalance> {
//   public:
//       float speed = 5;
//       static void RegisterType(Reflect::Registry& r)
//       {
//           r.Class<CarBalance>("Roadix.CarBalance").Base<BalanceSettingsBase>().Field("speed", &CarBalance::speed);
//       }
//   };
//
// Outside Release builds the tester's saved balance file is applied once as many balance
// settings are registered as the file has blocks, so tuning survives restarts.
template <class TSelf>
class BalanceSettings : public BalanceSettingsBase {
public:
    // The last created object of the class; never cleared (reads as gone once destroyed).
    static const Engine::Ref<TSelf>& instance() { return instance_; }

    const Reflect::TypeDescription& Description() const override { return StaticDescription(); }
    void* DescribedAddress() override { return static_cast<void*>(static_cast<TSelf*>(this)); }

    static const Reflect::TypeDescription& StaticDescription()
    {
        Reflect::Registry& registry = Reflect::Registry::Global();
        if (const Reflect::TypeDescription* type = registry.Find<TSelf>()) return *type;
        if (!registry.Find<BalanceSettingsBase>()) BalanceSettingsBase::RegisterType(registry);
        TSelf::RegisterType(registry);
        return registry.template Get<TSelf>();
    }

    void Awake() override
    {
        BalanceSettingsBase::Awake();
        instance_ = Engine::Ref<TSelf>(static_cast<TSelf*>(this));
        LoadDebugBalanceIfNeeded();
    }

    void LoadDebugBalanceIfNeeded()
    {
        if (BuildMode::release()) return;
        if (loadedRun_ != run_ || !loadedText_ || loadedText_->empty()) {
            loadedText_ = Detail::ReadBalanceFile();
            loadedRun_ = run_;
        }
        Detail::ApplyBalanceIfComplete(loadedText_);
    }

protected:
    BalanceSettings() = default;
    BalanceSettings(const BalanceSettings& other) = default;

private:
    static inline Engine::Ref<TSelf> instance_;
    // The balance file as first read for this class in this run.
    static inline std::optional<std::string> loadedText_;
    static inline int loadedRun_ = -1;
};


} // namespace HalvornTools::DebugTools
