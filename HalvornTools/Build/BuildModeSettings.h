#pragma once

#include "HalvornTools/Build/BuildModeType.h"
#include "HalvornTools/Build/ProjectSettingItemConfig.h"
#include "HalvornTools/Build/TargetPlatform.h"
#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <string>
#include <vector>

namespace HalvornTools {

// The build mode of this build and the build step's project checks. The mode is fixed for the
// process: read from the resource, never written at run time.
class BuildModeSettings : public SettingsScriptable<BuildModeSettings> {
public:
    bool IOSEnabled = true;
    bool AndroidEnabled = true;
    bool IOSSetNoEncryptionUsed = false;
    // Text of the release checks that failed, written by the build step.
    std::string releaseErrors;
    std::vector<ProjectSettingItemConfig> configs;

    static BuildModeType mode();
    static bool develop() { return mode() == BuildModeType::Develop; }
    static bool test() { return mode() == BuildModeType::Test; }
    static bool release() { return mode() == BuildModeType::Release; }

    // IOSEnabled for IOS, AndroidEnabled for every other value.
    bool PlatformEnabled(TargetPlatform platform) const;

    std::optional<std::string> SubFolder() const override { return "BuildMode"; }

    static void RegisterType(Reflect::Registry& registry);

private:
    BuildModeType _mode = BuildModeType::Develop;
};

} // namespace HalvornTools
