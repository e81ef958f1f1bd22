#pragma once

#include "HalvornTools/services/Ads/IAdsSource.h"

#include <memory>

namespace HalvornTools::Ads {

// The mock rewarded video: a full-screen dialog after the simulated network delay.
class MockedRewardedVideo : public IRewardedVideoSource {
public:
    // Unless AdsSettings::mockedAdsSimulateNoAds.
    bool available() const override;
    // Waits the simulated delay, then shows the "RewardedNativeWindow" dialog; onCompleted gets
    // its result when it closes, or false when the dialog cannot be shown.
    void Show(std::function<void(bool)> onCompleted) override;
};

class MockedInterstitial : public IInterstitialSource {
public:
    bool available() const override;
    void Show(std::function<void()> onCompleted) override;
};

// Lets every ad flow run without an ad SDK: the mock ads of the game's own dialogs.
class MockingAdsSource : public IAdsSource {
public:
    IRewardedVideoSource* rewarded() override;
    IInterstitialSource* interstitial() override;
    void SetUserConscent(bool accepted) override {}
    bool conscentRequired() const override { return true; }

private:
    std::unique_ptr<MockedRewardedVideo> rewarded_;
    std::unique_ptr<MockedInterstitial> interstitial_;
};

} // namespace HalvornTools::Ads
