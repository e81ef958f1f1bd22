#pragma once

#include <string>

namespace Reflect {
class Registry;
}

namespace HalvornTools {

// A project setting that the build step sets up or checks (editor data).
class ProjectSettingItemConfig {
public:
    enum class HowToApply : int { AutoSetup = 0, ReleaseCheck = 1, Ignore = 2 };
    enum class HowToApplyCantSetup : int { ReleaseCheck = 0, Ignore = 1 };

    HowToApply howToApply = HowToApply::AutoSetup;
    std::string settingName;

    // Describes the record and its enumerations unless described already.
    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
