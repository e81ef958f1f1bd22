/*
 * Puts the ad service's rules around an SDK interstitial. Omit mode, a simulated delay, a missing
 * source or an ad already on screen all lead to completion without an ad. Otherwise Show brackets
 * the SDK's ad with onAdShown and onAdHidden, and Showing wraps the same call in a coroutine that
 * polls once a frame.
 */
#include "HalvornTools/services/Ads/InterstitialSource.h"

#include "HalvornTools/services/Ads/AdsManager.h"
#include "platform/engine/Awaitables.h"

#include <memory>
#include <utility>

namespace HalvornTools::Ads {

InterstitialSource::InterstitialSource(std::function<IInterstitialSource*()> getSDKSource,
                                       std::function<void()> onAdShown, std::function<void()> onAdHidden)
    : getSDKSource(std::move(getSDKSource)), onAdShown(std::move(onAdShown)), onAdHidden(std::move(onAdHidden))
{
}

bool InterstitialSource::omit() const
{
    AdsManager<>* service = AdsManager<>::instance().Get();
    return service && service->GetSourceType(AdType::RewardedVideo) == AdSourceType::omitShowingAndSuccess;
}

bool InterstitialSource::available() const
{
    // Omit mode counts as available although Show then displays nothing, so a caller that checks
    // first still reaches its completion.
    if (omit()) return true;
    IInterstitialSource* source = getSDKSource ? getSDKSource() : nullptr;
    if (!source || !source->available()) return false;
    AdsManager<>* service = AdsManager<>::instance().Get();
    return !(service && service->isInSimulatedDelay());
}

void InterstitialSource::Show(std::function<void()> onCompleted)
{
    AdsManager<>* service = AdsManager<>::instance().Get();
    const bool busy = service && service->adShowing();
    if (!omit() && available() && !busy) {
        IInterstitialSource* source = getSDKSource();
        if (onAdShown) onAdShown();
        // The callback below holds copies and not this, so it can run after this object is gone.
        auto hidden = onAdHidden;
        auto ended = std::make_shared<bool>(false);
        source->Show([hidden, onCompleted, ended] {
            // A source that reports the end twice is heard only the first time.
            if (std::exchange(*ended, true)) return;
            if (hidden) hidden();
            if (onCompleted) onCompleted();
        });
        return;
    }
    if (onCompleted) onCompleted();
}

Engine::Task<> InterstitialSource::Showing()
{
    // If Show completes at once, the flag is already set and the loop does not wait a frame.
    auto done = std::make_shared<bool>(false);
    Show([done] { *done = true; });
    while (!*done) co_await Engine::EndOfFrame();
}

} // namespace HalvornTools::Ads
