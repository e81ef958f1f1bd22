/*
 * Stands between callers and the current ad source, and turns each request into one result. Show
 * settles the cases that need no ad first: nothing available, ads omitted, or another ad on
 * screen. Otherwise it calls onAdShown, starts the source's video, and on its end calls onAdHidden
 * and then the caller. The other two ways to show, by success callback and by task, both go
 * through that Show.
 */
#include "HalvornTools/services/Ads/RewardedVideoSource.h"

#include "HalvornTools/interface/MessageWindow.h"
#include "HalvornTools/services/Ads/AdsManager.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/Log.h"

#include <memory>
#include <utility>

namespace HalvornTools::Ads {

RewardedVideoSource::RewardedVideoSource(std::function<IRewardedVideoSource*()> getSDKSource,
                                         std::function<void()> onAdShown, std::function<void(bool)> onAdHidden)
    : getSDKSource(std::move(getSDKSource)), onAdShown(std::move(onAdShown)), onAdHidden(std::move(onAdHidden))
{
}

bool RewardedVideoSource::omit() const
{
    AdsManager<>* service = AdsManager<>::instance().Get();
    return service && service->GetSourceType(AdType::RewardedVideo) == AdSourceType::omitShowingAndSuccess;
}

bool RewardedVideoSource::available() const
{
    // Omitted ads count as available without asking for a source, so a true result alone does not
    // prove that a source exists.
    if (omit()) return true;
    IRewardedVideoSource* source = getSDKSource ? getSDKSource() : nullptr;
    if (!source || !source->available()) return false;
    AdsManager<>* service = AdsManager<>::instance().Get();
    return !(service && service->isInSimulatedDelay());
}

void RewardedVideoSource::Show(std::function<void(bool)> onCompleted)
{
    if (!available()) {
        try {
            UI::MessageWindow::Show(kNoAdText);
        } catch (const std::exception& e) {
            // No window root to show it in: the caller still hears of the failure.
            Engine::Debug::LogException(e, "while telling that no ad is available");
        }
        if (onCompleted) onCompleted(false);
        return;
    }
    if (omit()) {
        if (onCompleted) onCompleted(true);
        return;
    }
    AdsManager<>* service = AdsManager<>::instance().Get();
    if (service && service->adShowing()) {
        // One ad at a time: a second one would pause twice and could reward twice.
        Engine::Debug::LogWarning("A rewarded video was asked for while an ad is on screen; refused");
        if (onCompleted) onCompleted(false);
        return;
    }
    // No null check: available() was true and omit() false, so getSDKSource is set and has just
    // given a source. It must give one again here.
    IRewardedVideoSource* source = getSDKSource();
    if (onAdShown) onAdShown();
    // The callback captures copies instead of this, so it does not depend on this wrapper still
    // existing when the ad ends.
    auto hidden = onAdHidden;
    auto ended = std::make_shared<bool>(false);
    source->Show([hidden, onCompleted, ended](bool success) {
        // A source that reports twice must not unpause or reward twice.
        if (std::exchange(*ended, true)) return;
        // onAdHidden goes first, so its work is done before the caller's code runs.
        if (hidden) hidden(success);
        if (onCompleted) onCompleted(success);
    });
}

void RewardedVideoSource::Show(std::function<void()> onSuccess)
{
    Show(std::function<void(bool)>([onSuccess](bool success) {
        if (success && onSuccess) onSuccess();
    }));
}

Engine::Task<> RewardedVideoSource::Showing()
{
    // The flag is shared so that it outlives whichever of the task and the callback goes first. A
    // result given within Show, as for omitted ads, ends the task without waiting a frame.
    auto done = std::make_shared<bool>(false);
    Show(std::function<void(bool)>([done](bool) { *done = true; }));
    while (!*done) co_await Engine::EndOfFrame();
}

} // namespace HalvornTools::Ads
