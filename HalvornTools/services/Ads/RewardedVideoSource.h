#pragma once

#include "HalvornTools/services/Ads/IAdsSource.h"
#include "platform/engine/Task.h"

#include <functional>

namespace HalvornTools::Ads {

// The caller-facing rewarded video of the ad service. It asks getSDKSource for the current
// source at every use, so a change of source type takes effect at once.
class RewardedVideoSource : public IRewardedVideoSource {
public:
    static constexpr const char* kNoAdText = "No ad available, try again later";

    std::function<IRewardedVideoSource*()> getSDKSource;
    std::function<void()> onAdShown;
    std::function<void(bool)> onAdHidden;

    RewardedVideoSource(std::function<IRewardedVideoSource*()> getSDKSource, std::function<void()> onAdShown,
                        std::function<void(bool)> onAdHidden);

    // The service's source type for rewarded videos is "no source".
    bool omit() const;
    bool available() const override;
    // Not available: the no-ad message and onCompleted(false). No source: onCompleted(true) at
    // once. An ad already on screen: refused with onCompleted(false). Otherwise the ad is
    // shown and onCompleted gets the reward flag once it ends. onCompleted may be empty.
    void Show(std::function<void(bool)> onCompleted) override;
    // onSuccess only when the reward was earned.
    void Show(std::function<void()> onSuccess);
    // Completes when the show has ended, whatever its result.
    Engine::Task<> Showing();
};

} // namespace HalvornTools::Ads
