#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <string>

namespace HalvornTools {

// Who this build is. The build step writes the resource (cmake/BuildInfo.cmake); the cloud
// build manifest, when present, overwrites some fields at start-up (BuildInfoManager).
class BuildInfo : public SettingsScriptable<BuildInfo> {
public:
    std::string branch;
    std::string commitHash;
    // Build number, shown in parentheses in the build text.
    std::string buildVersion;
    // Where the build was made: "Cloud#<number>" for cloud builds.
    std::string builtFrom;
    std::string cloudBuildTargetName;
    bool isCloud = false;
    std::string cloudBuildNumber;
    bool readyToRelease = false;
    // dd.MM.yy
    std::string dateString;

    // "Editor" in the editor, else the engine's name of the running platform.
    static std::string platform();
    // The first 10 characters of commitHash.
    std::string commitHashShort() const;
    // The save data version as decimal text.
    static std::string dataVersion();
    // "RTR" when ready to release, else "NFR".
    std::string readyToReleaseString() const;
    // Today's local date as dd.MM.yy.
    static std::string CreateDateStringNow();

    // <app version>(<buildVersion>)-<data version>-<mode>-<RTR|NFR>-<platform>-<commit>-<builtFrom>-<date>
    std::string ToString() const;

    bool inRepository() const override { return false; }

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
