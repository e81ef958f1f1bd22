/*
 * Answers the questions the SDK manager asks of its settings: which consent rule applies, which
 * platform record to use and which key to start with. Each answer has a fallback, so callers get a
 * usable value type even when a record is missing. RegisterType describes the enums and classes to
 * reflection.
 */
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKSettings.h"

#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/Build/TargetPlatform.h"
#include "HalvornTools/services/Integrations/SdkKeys.h"

namespace HalvornTools::Ads {

std::string ToString(ConscentAppliementOption option)
{
    switch (option) {
    case ConscentAppliementOption::RealValueFromMax: return "RealValueFromMax";
    case ConscentAppliementOption::Applied: return "Applied";
    case ConscentAppliementOption::NotApplied: return "NotApplied";
    }
    // Reached only by a number outside the enum, for instance one cast from stored data: 7 gives
    // "7".
    return std::to_string(static_cast<int>(option));
}

ConscentAppliementOption MaxSDKSettings::conscent() const
{
    if (BuildModeSettings::release()) return ConscentAppliementOption::RealValueFromMax;
    return conscentInDevBuild;
}

MaxSDKSettings::PlatformSettings MaxSDKSettings::currPlatform() const
{
    const auto& record = TargetPlatformUtils::current() == TargetPlatform::Android ? android : ios;
    // Returns a copy, so callers need no null check and cannot edit the settings through it. The
    // fallback for a missing record still has enabled set to true, its default.
    return record ? *record : PlatformSettings{};
}

std::string MaxSDKSettings::key() const
{
    std::string runTime = Integrations::SdkKeys::MaxSdkKey();
    // SDKKey is used only when the run-time key is empty; if both are empty, so is the result.
    return runTime.empty() ? SDKKey : runTime;
}

void MaxSDKSettings::RegisterType(Reflect::Registry& registry)
{
    using S = MaxSDKSettings;
    using P = PlatformSettings;
    // The class is registered last, so finding it means the enums and the nested record are there
    // too, and a repeated call adds nothing.
    if (registry.Find<S>()) return;
    registry.Enum<ConscentAppliementOption>("HalvornTools.Ads.ConscentAppliementOption")
        .Value("RealValueFromMax", ConscentAppliementOption::RealValueFromMax)
        .Value("Applied", ConscentAppliementOption::Applied)
        .Value("NotApplied", ConscentAppliementOption::NotApplied);
    auto mediations = registry.Enum<Mediations>("HalvornTools.Ads.Mediations");
    // The names are padded to two digits to match the enumerators: 7 gives "Network07" and 12
    // gives "Network12". The bound equals the number of Mediations values and must grow with the
    // enum, or new values get no registered name.
    for (int i = 0; i < 24; ++i)
        mediations.Value((i < 10 ? "Network0" : "Network") + std::to_string(i), static_cast<Mediations>(i));
    registry.Class<P>("HalvornTools.Ads.MaxSDKSettings.PlatformSettings")
        .Field("enabled", &P::enabled)
        .Field("rewardedAdUnitId", &P::rewardedAdUnitId)
        .Field("interstitialAdUnitId", &P::interstitialAdUnitId)
        .Field("bannerAdUnitId", &P::bannerAdUnitId);
    registry.Class<S>("HalvornTools.Ads.MaxSDKSettings")
        .Field("SDKKey", &S::SDKKey)
        .Field("customSDKKeyAllowed", &S::customSDKKeyAllowed)
        .Field("interstitialsEnabled", &S::interstitialsEnabled)
        .Field("rewardedVideosEnabled", &S::rewardedVideosEnabled)
        .Field("bannerAdsEnabled", &S::bannerAdsEnabled)
        .Field("conscentInEditor", &S::conscentInEditor)
        .Field("conscentInDevBuild", &S::conscentInDevBuild)
        .Field("ios", &S::ios)
        .Field("android", &S::android)
        .Field("enabledMediations", &S::enabledMediations);
}

} // namespace HalvornTools::Ads
