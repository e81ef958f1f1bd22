#pragma once

#include <filesystem>
#include <string>

namespace HalvornTools::Integrations {

// Keys of the outside SDKs. They belong to whoever builds and runs the game, so they never ship
// in the source or the resources and are never logged: each comes from the environment, else
// from the per-user file FilePath() (a JSON object), read at every call.
//
// | key                  | environment                | file key              |
// |----------------------|----------------------------|-----------------------|
// | analytics API key    | ROADIX_APPMETRICA_API_KEY  | "appMetricaApiKey"    |
// | attribution dev key  | ROADIX_APPSFLYER_DEV_KEY   | "appsFlyerDevKey"     |
// | ad-mediation SDK key | ROADIX_MAX_SDK_KEY         | "maxSdkKey"           |
//
// Without a key a back end still runs and records locally. An unreadable file is logged (its
// path, never its content) and counts as giving no keys.
class SdkKeys {
public:
    static std::string AppMetricaApiKey() { return Get("ROADIX_APPMETRICA_API_KEY", "appMetricaApiKey"); }
    static std::string AppsFlyerDevKey() { return Get("ROADIX_APPSFLYER_DEV_KEY", "appsFlyerDevKey"); }
    static std::string MaxSdkKey() { return Get("ROADIX_MAX_SDK_KEY", "maxSdkKey"); }

    // <user config folder>/sdk-keys.json.
    static std::filesystem::path FilePath();
    // The environment value when set and not empty, else the file's text value, else "".
    static std::string Get(const char* environmentName, const char* fileKey);
};

} // namespace HalvornTools::Integrations
