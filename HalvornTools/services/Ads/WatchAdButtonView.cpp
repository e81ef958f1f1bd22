/*
 * Ties a button to one kind of ad. FixedUpdate keeps asking whether such an ad is available and
 * shows the answer, while a click, hooked up in Awake, goes through OnWatchPressed to the ad
 * service. The result comes back to the subscribers in onWatchFinished.
 */
#include "HalvornTools/services/Ads/WatchAdButtonView.h"

#include "HalvornTools/services/Ads/AdsManager.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::Ads {

bool WatchAdButtonView::available() const
{
    AdsManager<>* service = AdsManager<>::instance().Get();
    if (!service) return false;
    return type == AdType::Interstitial ? service->interstitial().available() : service->rewarded().available();
}

void WatchAdButtonView::SubscribeAdWatched(std::function<void()> onWatched)
{
    // Empty handlers are kept out here because OnWatchPressed calls every entry without testing
    // it.
    if (!onWatched) return;
    onWatchFinished.push_back([onWatched](bool watched) {
        if (watched) onWatched();
    });
}

void WatchAdButtonView::SubscribeAdWatched(std::function<void(bool)> handler)
{
    if (handler) onWatchFinished.push_back(std::move(handler));
}

void WatchAdButtonView::SubscribeWatchAdPressed(std::function<void()> handler)
{
    if (handler) onWatchAdPressed.push_back(std::move(handler));
}

void WatchAdButtonView::OnWatchPressed()
{
    // A copy, since a handler may subscribe another one, and growing the vector during the loop
    // would invalidate its iterators.
    const auto pressed = onWatchAdPressed;
    for (const auto& handler : pressed) handler();
    // Asked after the press handlers, which may have changed the answer. True also proves that the
    // service exists. When false, the result handlers hear nothing.
    if (!available()) return;
    AdsManager<>* service = AdsManager<>::instance().Get();
    // The handlers of this moment hear of this show; later ones only of later shows.
    const auto handlers = onWatchFinished;
    auto tell = [handlers](bool result) {
        for (const auto& handler : handlers) handler(result);
    };
    // An interstitial reports no result, so its end counts as watched.
    if (type == AdType::Interstitial)
        service->interstitial().Show([tell] { tell(true); });
    else
        service->rewarded().Show(std::function<void(bool)>(tell));
}

void WatchAdButtonView::FixedUpdate()
{
    const bool a = available();
    if (Engine::UI::Button* b = button.Get()) b->SetInteractable(a);
    if (Engine::GameObject* shown = availableParent.Get()) shown->SetActive(a);
    if (Engine::GameObject* hidden = notAvailableParent.Get()) hidden->SetActive(!a);
}

void WatchAdButtonView::Awake()
{
    if (Engine::UI::Button* b = button.Get()) {
        Engine::Ref<WatchAdButtonView> self(this);
        click_ = b->onClick.Subscribe([self] {
            if (self) self->OnWatchPressed();
        });
    }
}

} // namespace HalvornTools::Ads
