#pragma once

#include "HalvornTools/services/Ads/IAdsSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>
#include <memory>
#include <string>

namespace HalvornTools::Ads {

class MaxSDKManager;

// Keeps one rewarded video of one ad unit loaded: at start, after every show, and again 3 s of
// real time after a failed load. A show completes once, when the ad is hidden or fails to
// display, with whether a reward arrived; a reward told just after the hidden event (some
// networks do) still counts.
class MaxSDKRewardedVideo : public IRewardedVideoSource {
public:
    static constexpr float kRetryDelay = 3;
    // Frames a hidden ad waits for a late reward before it completes without one.
    static constexpr int kLateRewardFrames = 2;

    std::string rewardedAdUnitId;
    bool isShowing = false;
    std::function<void(bool)> onCompleted;

    explicit MaxSDKRewardedVideo(MaxSDKManager& manager);

    // The source most recently initialised.
    static MaxSDKRewardedVideo* instance() { return instance_; }

    void Init(const std::string& adUnitId);
    void StartLoading();
    bool available() const override;
    void Show(std::function<void(bool)> onCompleted) override;
    ~MaxSDKRewardedVideo() override;

private:
    void ShowingComplete(bool success);
    void OnHidden();

    static inline MaxSDKRewardedVideo* instance_ = nullptr;
    Engine::Ref<MaxSDKManager> manager_;
    bool rewardReceived_ = false;
    bool hiddenWaiting_ = false;
    // Read by the delayed steps: gone once this source is.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Counts shows, so that a late completion of an earlier one never ends a later one.
    int show_ = 0;
    Engine::Subscriptions events_;
};

} // namespace HalvornTools::Ads
