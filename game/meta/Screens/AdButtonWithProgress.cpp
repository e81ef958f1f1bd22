/*
 * Runs a rewarded ad from a button press and reports the reward through adWatchedEvent. A press
 * lights the indicator and asks PebbloADS for an ad; the callback ends in OnAdWatched or
 * OnAdFailed, and both switch the indicator off. Create builds the button with its veil and calls
 * Wire once the references are set.
 */
#include "game/meta/Screens/AdButtonWithProgress.h"

#include "HalvornTools/Haptic/Haptic.h"
#include "game/meta/Ads/PebbloADS.h"
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Roadix {

void AdButtonWithProgress::Wire()
{
    // Dropped first, so that wiring again leaves one subscription and one press does not ask for
    // two ads. With no button set, the component stays unbound.
    click_.Reset();
    if (Engine::UI::Button* pressed = button.Get()) click_ = pressed->onClick.Subscribe([this] { ButtonPressed(); });
}

void AdButtonWithProgress::ButtonPressed()
{
    // Lit before the ad is requested: a result delivered during ShowRewarded would otherwise
    // switch it off first and leave it on for good.
    SetInProgress(true);
    HalvornTools::Haptic::Vibrate(HalvornTools::HapticType::Medium);
    PebbloADS* ads = PebbloADS::instance().Get();
    if (!ads) {
        Engine::Debug::LogWarning("No ad service in the scene: the rewarded offer is not available.");
        // No callback will come without a service, so the failure path is taken here to clear the
        // indicator.
        OnAdFailed();
        return;
    }
    // The ad may end after this button is gone.
    Engine::Ref<AdButtonWithProgress> self(this);
    ads->ShowRewarded(adType, std::function<void(bool)>([self](bool watched) {
                          AdButtonWithProgress* owner = self.Get();
                          if (!owner) return;
                          if (watched) owner->OnAdWatched();
                          else owner->OnAdFailed();
                      }));
}

void AdButtonWithProgress::OnAdWatched()
{
    adWatchedEvent.Invoke();
    SetInProgress(false);
}

void AdButtonWithProgress::OnAdFailed() { SetInProgress(false); }

bool AdButtonWithProgress::inProgressShown() const
{
    // Reads the indicator's own active flag, not whether its parents are visible; an unset
    // indicator counts as not shown.
    const Engine::GameObject* shown = inProgress.Get();
    return shown && shown->activeSelf();
}

void AdButtonWithProgress::SetInProgress(bool shown)
{
    if (Engine::GameObject* indicator = inProgress.Get()) indicator->SetActive(shown);
}

AdButtonWithProgress* AdButtonWithProgress::Create(Engine::Transform* parent, const char* name, const char* label,
                                                   WhatAdDoes placement, float x, float fromBottom)
{
    using Engine::UI::DefaultControls;
    Engine::UI::Button* pressed =
        ScreenArt::Button(parent, name, label, ScreenArt::kSecondButton, Engine::Vector2(260, 80), x, fromBottom);
    // Over the label while the ad is under way; it lets clicks through to nothing else.
    Engine::UI::Image* veil = DefaultControls::CreateImage("InProgress", pressed->transform(), Engine::Vector2(260, 80),
                                                           Engine::Color(0.10f, 0.20f, 0.45f, 0.85f));
    DefaultControls::Stretch(Engine::UI::RectTransform::Of(veil->gameObject()));
    DefaultControls::CreateText("Label", veil->transform(), "...", 36, Engine::Color::white);
    veil->gameObject()->SetActive(false);
    auto* ad = pressed->gameObject()->AddComponent<AdButtonWithProgress>();
    ad->button = Engine::Ref<Engine::UI::Button>(pressed);
    ad->inProgress = Engine::Ref<Engine::GameObject>(veil->gameObject());
    ad->adType = placement;
    // Needed although Awake wires too: an Awake that ran when the component was added found no
    // button to subscribe to.
    ad->Wire();
    return ad;
}

} // namespace Roadix
