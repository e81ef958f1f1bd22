/*
 * Declares an integration whose usage flags are constant, and a settings object that holds one set
 * of ad ids per platform, from which currPlatform picks.
 */
#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "HalvornTools/services/Integrations/IntegrationManager.h"

#include <string>
#include <vector>

namespace HalvornTools::Ads {

// Ad integrations this game does not use: shells that nothing reads at run time.
class AppLovinManager : public Integrations::IntegrationManager<AppLovinManager> {
public:
    // These answers are fixed in code, so no settings object can switch them on.
    static bool rewardedVideoUsed() { return false; }
    static bool interstitialAdUsed() { return false; }
    static bool testAdsEnabledInSDK() { return false; }
    static bool editorTestModeEnabled() { return false; }
};

class GoogleMobileAdsModuleSettings : public SettingsScriptable<GoogleMobileAdsModuleSettings> {
public:
    // The ids start as empty strings; a record that was not filled in looks the same as one filled
    // with empty ids.
    struct PlatformSettings {
        std::string appId;
        std::string rewardedAdUnitId;
        std::string interstitialAdUnitId;
    };

    std::vector<std::string> testDevices;
    PlatformSettings ios;
    PlatformSettings android;
    bool useTestAdUnitIdsFromGoogle = false;
    bool interstitialsEnabled = true;
    bool rewardedEnabled = true;
    bool enabled = true;
    std::string applovinAPIKey;

    // Returns one of the two members above by reference, so later edits to that record show
    // through it.
    const PlatformSettings& currPlatform() const;
    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::Ads
