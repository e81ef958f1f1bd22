#include "HalvornTools/debug/BalanceSettings.h"

#include <algorithm>

namespace HalvornTools::DebugTools {

std::vector<Engine::Ref<BalanceSettingsBase>>& BalanceSettingsBase::instances()
{
    static std::vector<Engine::Ref<BalanceSettingsBase>> list;
    return list;
}

int BalanceSettingsBase::registeredCount()
{
    auto& list = instances();
    std::erase_if(list, [](const Engine::Ref<BalanceSettingsBase>& item) { return !item.IsAlive(); });
    return static_cast<int>(list.size());
}

void BalanceSettingsBase::Awake()
{
    instances().emplace_back(this);
}

void BalanceSettingsBase::OnDestroy()
{
    std::erase_if(instances(), [this](const Engine::Ref<BalanceSettingsBase>& item) {
        return !item.IsAlive() || item.Get() == this;
    });
}

void BalanceSettingsBase::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<BalanceSettingsBase>()) return;
    registry.Class<BalanceSettingsBase>("HalvornTools.DebugTools.BalanceSettings").Abstract();
}

void BalanceSettingsBase::ResetForTests()
{
    instances().clear();
    ++run_;
}

} // namespace HalvornTools::DebugTools
