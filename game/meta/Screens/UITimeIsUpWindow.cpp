/*
 * Offers the player a last chance when a timed match runs out. Show resets the countdown and fills
 * in the results, then Update advances it through ChanceCountdown for as long as isActive holds. A
 * watched ad goes through BuyForAds to LastChance, which hands the match back to the GameManager
 * and closes with Hide(false). A refusal or an expired countdown closes with Hide(true), which
 * leads on to the game over.
 */
#include "game/meta/Screens/UITimeIsUpWindow.h"

#include "HalvornTools/services/Ads/AdType.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Screens/AdButtonWithProgress.h"
#include "game/meta/Screens/ChanceCountdown.h"
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

void UITimeIsUpWindow::Wire()
{
    buttons_.Clear();
    if (auto* button = noThanksButton.Get()) buttons_ += button->onClick.Subscribe([this] { NoThanaks(); });
    // The ad button reports a finished ad through its own event, so this listens to that and not
    // to its click.
    if (adButton) buttons_ += adButton->adWatchedEvent.Subscribe([this] { BuyForAds(); });
}

int UITimeIsUpWindow::countdownLength() const
{
    // Without settings the length comes from the default value in GeneralSettings, so the
    // countdown still has a length.
    return settings && settings->generalSettings ? settings->generalSettings->timeIsUpTimer
                                                 : GeneralSettings{}.timeIsUpTimer;
}

void UITimeIsUpWindow::Show()
{
    // Bar and label are set to their full state here, so the first frame doesn't show what the
    // previous countdown left behind.
    if (Engine::UI::Image* bar = progressBar.Get()) bar->fillAmount = 1;
    if (Engine::UI::Text* label = timerLabel.Get()) label->text = std::to_string(countdownLength());
    countdown = 0;
    if (playerMeta) {
        if (Engine::UI::Text* label = carSizeLabel.Get()) label->text = Engine::ToText(playerMeta->CarLength());
        if (Engine::UI::Text* label = placeLabel.Get()) label->text = std::to_string(playerMeta->PlayerPlace());
    }
    isActive = true;
    // Refusing is not offered at once: the button starts hidden, and Update hands its object to
    // the countdown step together with countdownNoThanks.
    if (Engine::UI::Button* refuse = noThanksButton.Get()) refuse->gameObject()->SetActive(false);
    UIMenuBase::Show();
}

void UITimeIsUpWindow::Update()
{
    if (!isActive) return;
    Engine::UI::Button* refuse = noThanksButton.Get();
    // While Step returns false the window stays open. Once it returns true the window closes the
    // same way as a refusal.
    if (!ChanceCountdown::Step(countdown, Engine::Time::deltaTime(), countdownLength(), countdownNoThanks,
                               timerLabel.Get(), progressBar.Get(), refuse ? refuse->gameObject() : nullptr))
        return;
    // Cleared before hiding so that a further Update cannot end the countdown a second time.
    isActive = false;
    Hide(true);
}

void UITimeIsUpWindow::BuyForAdsComplete(bool succes)
{
    if (!succes) {
        // A failed ad lets the countdown go on from where it stood, because countdown itself is
        // not reset.
        isActive = true;
        return;
    }
    LastChance(LastChanceType::for_ad);
    CarsAnalytics::OnAdShowingFinished(HalvornTools::Ads::AdType::RewardedVideo, WhatAdDoes::timemode_time_is_up,
                                       "watched");
}

void UITimeIsUpWindow::LastChance([[maybe_unused]] LastChanceType type)
{
    if (GameManager* manager = GameManager::instance()) manager->LastChanceTimeMode(true);
    isActive = false;
    // False keeps the on-hide step to the game over from running, as the match goes on.
    Hide(false);
}

UITimeIsUpWindow* UITimeIsUpWindow::Create(Engine::Transform* parent)
{
    using Engine::Vector2;
    Engine::Transform* card = nullptr;
    auto* menu =
        ScreenArt::CardScreen<UITimeIsUpWindow>("TimeIsUpWindow", parent, Vector2(760, 520), "Time is up", 48, card);
    menu->carSizeLabel = Engine::Ref<Engine::UI::Text>(ScreenArt::Row(card, "CarSize", "Length", 100));
    menu->placeLabel = Engine::Ref<Engine::UI::Text>(ScreenArt::Row(card, "Place", "Place", 150));
    // The "15" is only a first text; Show replaces it with the real countdown length.
    menu->timerLabel = Engine::Ref<Engine::UI::Text>(ScreenArt::Label(card, "Timer", "15", 64, 200));
    menu->progressBar = Engine::Ref<Engine::UI::Image>(ChanceCountdown::CreateBar(card, 290, Vector2(560, 24)));
    menu->adButton =
        AdButtonWithProgress::Create(card, "BuyForAdsButton", "Watch ad", WhatAdDoes::timemode_time_is_up, 0, 100);
    Engine::UI::Button* refuse =
        ScreenArt::Button(card, "NoThanksButton", "No thanks", ScreenArt::kPlainButton, Vector2(220, 64), 0, 30);
    refuse->gameObject()->SetActive(false);
    menu->noThanksButton = Engine::Ref<Engine::UI::Button>(refuse);
    menu->defaultButton = menu->adButton->button;
    menu->closeButton = menu->noThanksButton;
    menu->Wire();
    return menu;
}

} // namespace Roadix
