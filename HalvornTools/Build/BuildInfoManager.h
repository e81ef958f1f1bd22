#pragma once

#include "HalvornTools/Build/BuildInfo.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace HalvornTools {

// The one-line build text, composed once at the first use of any member: the stored
// BuildInfo, completed from the cloud build manifest resource when the build has one.
class BuildInfoManager {
public:
    // Name of the built-in text resource a cloud build service adds to the build.
    static constexpr const char* kCloudManifestResource = "CloudBuildManifest";

    static BuildInfo& settings();
    // The manifest text; none when the build has no manifest.
    static const std::optional<std::string>& cloudManifest();
    // The manifest as an object of key to value; none without a manifest or when its text is
    // not a JSON object.
    static const std::optional<nlohmann::json>& manifestDict();

    static const std::string& buildInfo();
    static void SetBuildInfo(std::string text);

    // The key's value as text; "" without a manifest, for a missing key or an empty value.
    static std::string GetStringFromManifest(const std::string& key);

    // Forgets the composed text and the manifest, so the next use composes them again (tests).
    static void Reset();

private:
    static void EnsureInited();
    static void Init();
};

} // namespace HalvornTools
