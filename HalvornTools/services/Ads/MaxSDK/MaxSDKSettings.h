#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HalvornTools::Ads {

// Whether the user must be asked for consent: as the SDK answers, always, or never.
enum class ConscentAppliementOption : int { RealValueFromMax = 0, Applied = 1, NotApplied = 2 };

// Mediated ad networks of the build; only build tooling reads the list.
enum class Mediations : int {
    Network00, Network01, Network02, Network03, Network04, Network05, Network06, Network07,
    Network08, Network09, Network10, Network11, Network12, Network13, Network14, Network15,
    Network16, Network17, Network18, Network19, Network20, Network21, Network22, Network23
};

std::string ToString(ConscentAppliementOption option);

class MaxSDKSettings : public SettingsScriptable<MaxSDKSettings> {
public:
    struct PlatformSettings {
        bool enabled = true;
        std::string rewardedAdUnitId;
        std::string interstitialAdUnitId;
        std::string bannerAdUnitId;
    };

    // Empty in the shipped resources: the key is read at run time (SdkKeys); this only fills
    // in when neither the environment nor the user's file gives one.
    std::string SDKKey;
    bool customSDKKeyAllowed = false;
    bool interstitialsEnabled = true;
    bool rewardedVideosEnabled = true;
    bool bannerAdsEnabled = false;
    ConscentAppliementOption conscentInEditor = ConscentAppliementOption::Applied;
    ConscentAppliementOption conscentInDevBuild = ConscentAppliementOption::RealValueFromMax;
    std::shared_ptr<PlatformSettings> ios;
    std::shared_ptr<PlatformSettings> android;
    std::vector<Mediations> enabledMediations;

    // Release builds always ask the SDK; other builds use conscentInDevBuild.
    ConscentAppliementOption conscent() const;
    // The Android record on Android, else the iOS one; a missing record has empty ids.
    PlatformSettings currPlatform() const;
    // The run-time key (SdkKeys), else SDKKey.
    std::string key() const;

    std::optional<std::string> SubFolder() const override { return "MaxSDK"; }
    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::Ads
