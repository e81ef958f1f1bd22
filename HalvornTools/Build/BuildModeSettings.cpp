/*
 * Reads the build mode from the settings instance and describes the settings class to the
 * reflection registry.
 */
#include "HalvornTools/Build/BuildModeSettings.h"

namespace HalvornTools {

BuildModeType BuildModeSettings::mode() { return instance()._mode; }

bool BuildModeSettings::PlatformEnabled(TargetPlatform platform) const
{
    return platform == TargetPlatform::IOS ? IOSEnabled : AndroidEnabled;
}

void BuildModeSettings::RegisterType(Reflect::Registry& registry)
{
    using S = BuildModeSettings;
    // The types used by the _mode and configs fields are described before the class that holds
    // them.
    RegisterBuildModeType(registry);
    ProjectSettingItemConfig::RegisterType(registry);
    registry.Class<S>("HalvornTools.BuildModeSettings")
        .Field("_mode", &S::_mode, SettingsResources::PrivateSerialized())
        .Field("IOSEnabled", &S::IOSEnabled)
        .Field("AndroidEnabled", &S::AndroidEnabled)
        .Field("IOSSetNoEncryptionUsed", &S::IOSSetNoEncryptionUsed)
        .Field("releaseErrors", &S::releaseErrors)
        .Field("configs", &S::configs);
}

} // namespace HalvornTools
