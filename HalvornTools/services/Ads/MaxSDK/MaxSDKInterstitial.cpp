/*
 * Takes one ad unit of the mediation SDK through a cycle of load, show and reload. Init subscribes
 * to the SDK events and starts the first load, and a failed load is retried after a delay. A
 * hidden ad, a display failure and a Show with nothing available all end in OnShowingStopped,
 * which completes the show and loads again.
 */
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKInterstitial.h"

#include "HalvornTools/Async/AsyncUtils.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKManager.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKRewardedVideo.h"
#include "platform/sdk/MaxSdk.h"

#include <utility>

namespace HalvornTools::Ads {

MaxSDKInterstitial::MaxSDKInterstitial(MaxSDKManager& manager) : manager_(&manager) {}

void MaxSDKInterstitial::Init(const std::string& id)
{
    adUnitId = id;
    Sdk::MaxSdk& sdk = Sdk::MaxSdk::Instance();
    auto log = [this](const std::string& line) {
        if (MaxSDKManager* m = manager_.Get()) m->Log(line);
    };
    // The events carry a unit id, so each handler first compares it with adUnitId and ignores
    // other units.
    events_ += sdk.OnInterstitialLoadedEvent.Subscribe([=, this](const std::string& unit) {
        if (unit == adUnitId) log("OnInterstitialLoadedEvent");
    });
    events_ += sdk.OnInterstitialLoadFailedEvent.Subscribe([=, this](const std::string& unit, int) {
        if (unit != adUnitId) return;
        log("OnInterstitialFailedEvent");
        // The delayed step may run after this object is destroyed. The weak pointer has then
        // expired, and the step leaves this untouched.
        auto alive = std::weak_ptr<bool>(alive_);
        AsyncUtils::ExecuteAfterRealTime(MaxSDKRewardedVideo::kRetryDelay, [this, alive] {
            if (!alive.expired()) StartLoading();
        });
    });
    events_ += sdk.OnInterstitialAdFailedToDisplayEvent.Subscribe([=, this](const std::string& unit, int) {
        if (unit != adUnitId) return;
        log("InterstitialFailedToDisplayEvent");
        OnShowingStopped();
    });
    events_ += sdk.OnInterstitialHiddenEvent.Subscribe([=, this](const std::string& unit) {
        if (unit != adUnitId) return;
        log("OnInterstitialDismissedEvent");
        OnShowingStopped();
    });
    // Loading starts after the handlers are in place, so a result raised during the call is not
    // missed.
    StartLoading();
}

void MaxSDKInterstitial::StartLoading()
{
    if (MaxSDKManager* m = manager_.Get()) m->Log("interstitial StartLoading");
    Sdk::MaxSdk::Instance().LoadInterstitial(adUnitId);
}

bool MaxSDKInterstitial::available() const
{
    MaxSDKManager* m = manager_.Get();
    return MaxSDKManager::internet() && m && m->inited && MaxSDKManager::interstitialAdUsed() &&
           Sdk::MaxSdk::Instance().IsInterstitialReady(adUnitId);
}

void MaxSDKInterstitial::Show(std::function<void()> callback)
{
    if (MaxSDKManager* m = manager_.Get())
        m->Log(std::string("ShowInterstitial, available = ") + (available() ? "True" : "False"));
    // Both are stored first because either branch may lead to OnShowingStopped, which reads them.
    // With no ad available the callback runs before Show returns.
    isShowing = true;
    onCompleted = std::move(callback);
    if (available())
        Sdk::MaxSdk::Instance().ShowInterstitial(adUnitId);
    else
        OnShowingStopped();
}

void MaxSDKInterstitial::OnShowingStopped()
{
    if (MaxSDKManager* m = manager_.Get()) m->Log("interstitial OnShowingStopped");
    // The callback is moved out before it runs, so one that calls Show again can store a new
    // callback without it being cleared here.
    auto done = std::exchange(onCompleted, nullptr);
    isShowing = false;
    if (done) done();
    StartLoading();
}

} // namespace HalvornTools::Ads
