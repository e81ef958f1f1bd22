/*
 * Sets up ad tests whose ads come from the mediation adapter, which talks to a scripted SDK
 * singleton. The constructor puts the SDK, the network state and the settings into a known state,
 * and the destructor clears them again so that nothing reaches the next test. A test changes the
 * script or settings it needs and then calls CreateAdapter itself.
 */
#pragma once

#include "AdsFixture.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKInterstitial.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKManager.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKRewardedVideo.h"
#include "platform/sdk/MaxSdk.h"
#include "platform/sdk/Reachability.h"

namespace Tests {

// The ad service with the mediation adapter as its real source, over the scripted SDK.
class MaxSDKFixture : public AdsFixture {
protected:
    static constexpr const char* kRewarded = "unit-rewarded";
    static constexpr const char* kInterstitial = "unit-interstitial";

    MaxSDKFixture()
    {
        Sdk::MaxSdk::Instance().Reset();
        Sdk::Reachability::SetOverride(Sdk::NetworkReachability::ReachableViaLocalAreaNetwork);
        HalvornTools::Ads::MaxSDKSettings::ResetInstance();
        // Fetched after the reset, so the ad units go into the fresh settings.
        auto& settings = HalvornTools::Ads::MaxSDKSettings::instance();
        settings.ios = std::make_shared<HalvornTools::Ads::MaxSDKSettings::PlatformSettings>();
        settings.ios->rewardedAdUnitId = kRewarded;
        settings.ios->interstitialAdUnitId = kInterstitial;
        HalvornTools::Ads::AdsSettings::instance().selectedManagerFullName = HalvornTools::Ads::MaxSDKManager::kTypeName;
    }
    ~MaxSDKFixture() override
    {
        // Runs before the resets below, while the SDK and settings are still as the test left
        // them.
        TearDown();
        Sdk::MaxSdk::Instance().Reset();
        Sdk::Reachability::SetOverride(std::nullopt);
        HalvornTools::Ads::MaxSDKSettings::ResetInstance();
    }

    HalvornTools::Ads::MaxSDKManager& CreateAdapter()
    {
        adapter = Engine::GameObject::Create("Max")->AddComponent<HalvornTools::Ads::MaxSDKManager>();
        return *adapter;
    }
    static Sdk::MaxSdk& sdk() { return Sdk::MaxSdk::Instance(); }

    // Null until CreateAdapter runs, then the newest adapter. The pointer does not own it and goes
    // stale when its game object is destroyed.
    HalvornTools::Ads::MaxSDKManager* adapter = nullptr;
};

} // namespace Tests
