#include "HalvornTools/debug/BalanceSettings.h"

#include <algorithm>

namespace HalvornTools::DebugTools {

namespace {

Engine::InstanceList<BalanceSettingsBase>& Registered()
{
    static Engine::InstanceList<BalanceSettingsBase> list;
    return list;
}

} // namespace

std::vector<BalanceSettingsBase*> BalanceSettingsBase::instances() { return Registered().Live(); }

int BalanceSettingsBase::registeredCount() { return static_cast<int>(Registered().Count()); }

void BalanceSettingsBase::Awake() { Registered().Add(this); }

void BalanceSettingsBase::OnDestroy() { Registered().Remove(this); }

void BalanceSettingsBase::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<BalanceSettingsBase>()) return;
    registry.Class<BalanceSettingsBase>("HalvornTools.DebugTools.BalanceSettings").Abstract();
}

void BalanceSettingsBase::ResetForTests()
{
    Registered().Clear();
    ++run_;
}

} // namespace HalvornTools::DebugTools
