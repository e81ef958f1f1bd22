/*
 * Picks the settings record of the current platform and describes the settings class to the
 * reflection registry.
 */
#include "HalvornTools/services/Ads/MaxSDK/InertAdIntegrations.h"

#include "HalvornTools/Build/TargetPlatform.h"

namespace HalvornTools::Ads {

const GoogleMobileAdsModuleSettings::PlatformSettings& GoogleMobileAdsModuleSettings::currPlatform() const
{
    // Every target other than Android gets the ios record. The result is a reference into this
    // object, so it must not outlive the settings.
    return TargetPlatformUtils::current() == TargetPlatform::Android ? android : ios;
}

void GoogleMobileAdsModuleSettings::RegisterType(Reflect::Registry& registry)
{
    using S = GoogleMobileAdsModuleSettings;
    // Lets RegisterType be called again on the same registry without adding the class twice.
    if (registry.Find<S>()) return;
    registry.Class<S>("HalvornTools.Ads.GoogleMobileAdsModuleSettings")
        .Field("testDevices", &S::testDevices)
        .Field("useTestAdUnitIdsFromGoogle", &S::useTestAdUnitIdsFromGoogle)
        .Field("interstitialsEnabled", &S::interstitialsEnabled)
        .Field("rewardedEnabled", &S::rewardedEnabled)
        .Field("enabled", &S::enabled)
        .Field("applovinAPIKey", &S::applovinAPIKey);
}

} // namespace HalvornTools::Ads
