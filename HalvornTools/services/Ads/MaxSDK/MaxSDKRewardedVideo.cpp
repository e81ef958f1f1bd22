/*
 * Takes one rewarded ad unit through load, show and reload, and reports whether the user earned
 * the reward. Init subscribes to the SDK events and starts the first load. The reward and hidden
 * events can come in either order, so rewardReceived_ and hiddenWaiting_ remember which has been
 * seen, and ShowingComplete ends the show once the outcome is known.
 */
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKRewardedVideo.h"

#include "HalvornTools/Async/AsyncUtils.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKManager.h"
#include "platform/sdk/MaxSdk.h"

#include <memory>
#include <utility>

namespace HalvornTools::Ads {

MaxSDKRewardedVideo::MaxSDKRewardedVideo(MaxSDKManager& manager) : manager_(&manager) {}

MaxSDKRewardedVideo::~MaxSDKRewardedVideo()
{
    // Another source may have been initialised since and taken over instance_; only its current
    // holder clears it.
    if (instance_ == this) instance_ = nullptr;
}

void MaxSDKRewardedVideo::Init(const std::string& adUnitId)
{
    instance_ = this;
    rewardedAdUnitId = adUnitId;
    Sdk::MaxSdk& sdk = Sdk::MaxSdk::Instance();
    auto log = [this](const std::string& line) {
        if (MaxSDKManager* m = manager_.Get()) m->Log(line);
    };
    // Events carry a unit id, and handlers ignore ids other than this source's own.
    auto mine = [this](const std::string& id) { return id == rewardedAdUnitId; };
    events_ += sdk.OnRewardedAdLoadedEvent.Subscribe([=](const std::string& id) {
        if (mine(id)) log("MaxSDKRewardedVideo.OnRewardedAdLoadedEvent " + id);
    });
    events_ += sdk.OnRewardedAdLoadFailedEvent.Subscribe([=, this](const std::string& id, int code) {
        if (!mine(id)) return;
        log("MaxSDKRewardedVideo.OnRewardedAdFailedEvent " + id + " " + std::to_string(code));
        // The retry belongs to the adapter's object: it ends with it.
        auto alive = std::weak_ptr<bool>(alive_);
        AsyncUtils::ExecuteAfterRealTime(kRetryDelay, [this, alive] {
            if (!alive.expired()) StartLoading();
        });
    });
    events_ += sdk.OnRewardedAdDisplayFailedEvent.Subscribe([=, this](const std::string& id, int code) {
        if (!mine(id)) return;
        log("MaxSDKRewardedVideo.OnRewardedAdFailedToDisplayEvent " + id + " " + std::to_string(code));
        ShowingComplete(false);
    });
    events_ += sdk.OnRewardedAdDisplayedEvent.Subscribe([=](const std::string& id) {
        if (mine(id)) log("MaxSDKRewardedVideo.OnRewardedAdDisplayedEvent " + id);
    });
    events_ += sdk.OnRewardedAdClickedEvent.Subscribe([=](const std::string& id) {
        if (mine(id)) log("MaxSDKRewardedVideo.OnRewardedAdClickedEvent " + id);
    });
    events_ += sdk.OnRewardedAdHiddenEvent.Subscribe([=, this](const std::string& id) {
        if (!mine(id)) return;
        log("MaxSDKRewardedVideo.OnRewardedAdDismissedEvent " + id);
        OnHidden();
    });
    events_ += sdk.OnRewardedAdReceivedRewardEvent.Subscribe([=, this](const std::string& id) {
        if (!mine(id)) return;
        log("MaxSDKRewardedVideo.OnRewardedAdReceivedRewardEvent " + id);
        // In the usual order the ad is still on screen here, so the flag is only stored and
        // OnHidden completes with it.
        rewardReceived_ = true;
        // A reward after the hidden event ends the show that is waiting for it.
        if (isShowing && hiddenWaiting_) ShowingComplete(true);
    });
    // Comes after the subscriptions, so that the first load's result finds its handler.
    StartLoading();
}

void MaxSDKRewardedVideo::StartLoading()
{
    if (MaxSDKManager* m = manager_.Get()) m->Log("MaxSDKRewardedVideo.StartLoading");
    Sdk::MaxSdk::Instance().LoadRewardedAd(rewardedAdUnitId);
}

bool MaxSDKRewardedVideo::available() const
{
    MaxSDKManager* m = manager_.Get();
    return MaxSDKManager::internet() && m && m->inited && MaxSDKManager::rewardedVideoUsed() &&
           Sdk::MaxSdk::Instance().IsRewardedAdReady(rewardedAdUnitId);
}

void MaxSDKRewardedVideo::Show(std::function<void(bool)> callback)
{
    MaxSDKManager* m = manager_.Get();
    if (m) m->Log("MaxSDKRewardedVideo.ShowRewardedVideo");
    onCompleted = std::move(callback);
    // Only the SDK's readiness counts here, whereas available() also asks for a network, the
    // manager's inited flag and the setting.
    if (Sdk::MaxSdk::Instance().IsRewardedAdReady(rewardedAdUnitId)) {
        if (m) m->Log("MaxSDKRewardedVideo.video ready");
        // The state is reset before the SDK call because events may arrive during it. A
        // rewardReceived_ left from an earlier show would otherwise count as success for this one.
        isShowing = true;
        rewardReceived_ = false;
        hiddenWaiting_ = false;
        ++show_;
        Sdk::MaxSdk::Instance().ShowRewardedAd(rewardedAdUnitId);
    } else {
        if (m) m->Log("video not ready");
        // Nothing was shown, so the callback gets false before Show returns, and no new load is
        // started.
        if (auto done = std::exchange(onCompleted, nullptr)) done(false);
    }
}

void MaxSDKRewardedVideo::OnHidden()
{
    // A hidden event with no show in progress has nobody to tell, so it only triggers the next
    // load.
    if (!isShowing) {
        StartLoading();
        return;
    }
    if (rewardReceived_) {
        ShowingComplete(true);
        return;
    }
    // Some networks tell the reward just after the ad is hidden: wait a moment for it.
    hiddenWaiting_ = true;
    // The number ties the delayed check to this show. If show 1 is ended by a late reward and show
    // 2 starts before the check runs, it compares 1 with 2 and leaves show 2 alone.
    const int show = show_;
    auto alive = std::weak_ptr<bool>(alive_);
    AsyncUtils::ExecuteAfterFrames(kLateRewardFrames, [this, alive, show] {
        if (!alive.expired() && isShowing && show_ == show) ShowingComplete(rewardReceived_);
    });
}

void MaxSDKRewardedVideo::ShowingComplete(bool success)
{
    if (MaxSDKManager* m = manager_.Get())
        m->Log(std::string("MaxSDKRewardedVideo.ShowingComplete success=") + (success ? "True" : "False"));
    // The callback is taken out and both flags are cleared before it runs, so it may start another
    // show without this method undoing that show's state.
    auto done = std::exchange(onCompleted, nullptr);
    isShowing = false;
    hiddenWaiting_ = false;
    if (done) done(success);
    StartLoading();
}

} // namespace HalvornTools::Ads
