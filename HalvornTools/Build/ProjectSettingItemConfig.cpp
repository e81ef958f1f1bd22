/*
 * Describes a project setting entry and its two enumerations to the reflection registry.
 */
#include "HalvornTools/Build/ProjectSettingItemConfig.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

void ProjectSettingItemConfig::RegisterType(Reflect::Registry& registry)
{
    using C = ProjectSettingItemConfig;
    // The class is described last, so finding it means the enumerations are there too.
    if (registry.Find<C>()) return;
    registry.Enum<C::HowToApply>("HalvornTools.ProjectSettingItemConfig+HowToApply")
        .Value("AutoSetup", C::HowToApply::AutoSetup)
        .Value("ReleaseCheck", C::HowToApply::ReleaseCheck)
        .Value("Ignore", C::HowToApply::Ignore);
    // Not interchangeable with the enumeration above: ReleaseCheck is 1 there and 0 here.
    registry.Enum<C::HowToApplyCantSetup>("HalvornTools.ProjectSettingItemConfig+HowToApplyCantSetup")
        .Value("ReleaseCheck", C::HowToApplyCantSetup::ReleaseCheck)
        .Value("Ignore", C::HowToApplyCantSetup::Ignore);
    registry.Class<C>("HalvornTools.ProjectSettingItemConfig")
        .Serializable()
        .Field("howToApply", &C::howToApply)
        .Field("settingName", &C::settingName);
}

} // namespace HalvornTools
