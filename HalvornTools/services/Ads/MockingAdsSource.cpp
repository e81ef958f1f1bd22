/*
 * Serves mock ads by showing native dialogs in place of an SDK. Each Show starts a coroutine that
 * waits out the simulated network delay, opens the dialog and leaves the completion to it. If the
 * wait or the dialog throws, the coroutine logs the exception and completes the ad itself.
 */
#include "HalvornTools/services/Ads/MockingAdsSource.h"

#include "HalvornTools/Async/AsyncUtils.h"
#include "HalvornTools/services/Ads/AdsSettings.h"
#include "HalvornTools/services/Ads/InterstitialNativeWindow.h"
#include "HalvornTools/services/Ads/RewardedNativeWindow.h"
#include "platform/engine/Coroutines.h"
#include "platform/engine/Log.h"

namespace HalvornTools::Ads {

namespace {

// A dialog that cannot be made (no template, no dialog on it) ends the ad as failed, so the
// service lifts its pause instead of waiting for ever.
Engine::Task<> ShowRewardedAfterDelay(std::function<void(bool)> onCompleted)
{
    bool shown = false;
    try {
        co_await AsyncUtils::SimulateInternetDelayIfDebug();
        // The callback is passed as a copy, so it is still here to be called if Show throws.
        RewardedNativeWindow::Show(onCompleted);
        shown = true;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, "while showing the mock rewarded video");
    }
    // Runs outside the try block, so an exception from the callback itself is not logged as a
    // failure to show the dialog.
    if (!shown && onCompleted) onCompleted(false);
}

Engine::Task<> ShowInterstitialAfterDelay(std::function<void()> onCompleted)
{
    bool shown = false;
    try {
        co_await AsyncUtils::SimulateInternetDelayIfDebug();
        InterstitialNativeWindow::Show(onCompleted);
        shown = true;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, "while showing the mock interstitial");
    }
    // An interstitial has no success flag, so a failure reaches the caller as an ordinary
    // completion.
    if (!shown && onCompleted) onCompleted();
}

} // namespace

// The setting is read on each call, so a change takes effect at the next check. Show does not look
// at it.
bool MockedRewardedVideo::available() const { return !AdsSettings::instance().mockedAdsSimulateNoAds; }

void MockedRewardedVideo::Show(std::function<void(bool)> onCompleted)
{
    // The coroutine takes the callback by value and keeps it through the delay, after this call
    // has returned.
    Engine::Coroutines::Start(ShowRewardedAfterDelay(std::move(onCompleted)));
}

bool MockedInterstitial::available() const { return !AdsSettings::instance().mockedAdsSimulateNoAds; }

void MockedInterstitial::Show(std::function<void()> onCompleted)
{
    Engine::Coroutines::Start(ShowInterstitialAfterDelay(std::move(onCompleted)));
}

IRewardedVideoSource* MockingAdsSource::rewarded()
{
    // Created on first request and then kept, so later calls return the same pointer, which this
    // object owns.
    if (!rewarded_) rewarded_ = std::make_unique<MockedRewardedVideo>();
    return rewarded_.get();
}

IInterstitialSource* MockingAdsSource::interstitial()
{
    if (!interstitial_) interstitial_ = std::make_unique<MockedInterstitial>();
    return interstitial_.get();
}

} // namespace HalvornTools::Ads
