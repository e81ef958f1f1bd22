#pragma once

#include "HalvornTools/services/Ads/IAdsSource.h"
#include "platform/engine/Task.h"

#include <functional>

namespace HalvornTools::Ads {

// The caller-facing interstitial of the ad service. Its omit mode follows the source type of
// rewarded videos.
class InterstitialSource : public IInterstitialSource {
public:
    std::function<IInterstitialSource*()> getSDKSource;
    std::function<void()> onAdShown;
    std::function<void()> onAdHidden;

    InterstitialSource(std::function<IInterstitialSource*()> getSDKSource, std::function<void()> onAdShown,
                       std::function<void()> onAdHidden);

    bool omit() const;
    bool available() const override;
    // Shows the ad when there is one to show (and none is on screen); otherwise onCompleted
    // runs at once. No message either way.
    void Show(std::function<void()> onCompleted) override;
    Engine::Task<> Showing();
};

} // namespace HalvornTools::Ads
