/*
 * Offers to continue a lost match while a countdown runs. Show resets the countdown and sets
 * isActive, and Update advances it until ChanceCountdown reports the end. Both payments, coins and
 * a watched ad, meet in LastChance, which resumes the match and hides with false; refusing or
 * running out of time hides with true, the way that leads to the game over. isActive is what keeps
 * Update from ending a chance that has already been settled.
 */
#include "game/meta/Screens/UILastChanceMenu.h"

#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/services/Ads/AdType.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Ads/ShopWindow.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Screens/AdButtonWithProgress.h"
#include "game/meta/Screens/ChanceCountdown.h"
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

void UILastChanceMenu::Wire()
{
    // Old subscriptions go first; otherwise a second Wire would make one tap on the coins button
    // pay twice.
    buttons_.Clear();
    if (auto* button = noThanksButton.Get()) buttons_ += button->onClick.Subscribe([this] { NoThanaks(); });
    if (auto* button = buyForCoinsButton.Get()) buttons_ += button->onClick.Subscribe([this] { BuyForCoins(); });
    if (adButton) buttons_ += adButton->adWatchedEvent.Subscribe([this] { BuyForAds(); });
}

void UILastChanceMenu::Show()
{
    // The bar and the number are put back to their starting state here, since they may still show
    // the end of an earlier countdown.
    if (Engine::UI::Image* bar = progressBar.Get()) bar->fillAmount = 1;
    if (Engine::UI::Text* label = countdownText.Get()) label->text = std::to_string(countdownMax);
    isActive = true;
    countdown = 0;
    // Hidden again on every showing; Update hands this object to the countdown step together with
    // countdownnoThanks.
    if (Engine::UI::Button* refuse = noThanksButton.Get()) refuse->gameObject()->SetActive(false);
    UIMenuBase::Show();
}

void UILastChanceMenu::Update()
{
    if (!isActive) return;
    Engine::UI::Button* refuse = noThanksButton.Get();
    // Step is given countdown to carry on from frame to frame, and anything but true means the
    // time is still running. The refuse button may be missing, in which case null is passed for
    // its object.
    if (!ChanceCountdown::Step(countdown, Engine::Time::deltaTime(), countdownMax, countdownnoThanks,
                               countdownText.Get(), progressBar.Get(), refuse ? refuse->gameObject() : nullptr))
        return;
    // Cleared before hiding, so a later Update cannot end the same countdown a second time.
    isActive = false;
    Hide(true);
}

void UILastChanceMenu::BuyForCoins()
{
    if (!playerMeta) return;
    // Exactly 250 coins are enough; with 249 the shop is opened and nothing is paid. Buying coins
    // there does not continue the match by itself: the button has to be pressed again.
    if (playerMeta->CoinsCount() < kPrice) {
        // The paused game freezes the countdown until the shop is closed.
        HalvornTools::GameTime::SetPause(true);
        // Without a shop nothing would ever end the pause.
        if (!ShopWindow::Show()) HalvornTools::GameTime::SetPause(false);
        return;
    }
    playerMeta->PayCoins(kPrice);
    LastChance(LastChanceType::for_coins);
    CarsAnalytics::IncAndSaveCounters(CarsAnalytics::CountersType::continue_count);
}

void UILastChanceMenu::BuyForAdsComplete(bool succes)
{
    if (!succes) {
        // An ad that was not completed gives no continuation; the countdown goes on from the value
        // it had.
        isActive = true;
        return;
    }
    LastChance(LastChanceType::for_ad);
    CarsAnalytics::IncAndSaveCounters(CarsAnalytics::CountersType::continue_count);
    CarsAnalytics::OnAdShowingFinished(HalvornTools::Ads::AdType::RewardedVideo, WhatAdDoes::get_last_chance,
                                       "watched");
}

void UILastChanceMenu::LastChance([[maybe_unused]] LastChanceType type)
{
    // As in the game over menu, missing settings mean the mode without a clock.
    const bool timed = settings && settings->generalSettings && settings->generalSettings->gameMode() == GameMode::Time;
    if (GameManager* manager = GameManager::instance()) {
        if (timed) manager->LastChanceTimeMode(false);
        else manager->LastChance();
    }
    // Stops the countdown for good; left running, it would reach its end during the resumed match
    // and hide with true, as if the player had refused.
    isActive = false;
    Hide(false);
}

UILastChanceMenu* UILastChanceMenu::Create(Engine::Transform* parent)
{
    using Engine::Vector2;
    Engine::Transform* card = nullptr;
    auto* menu = ScreenArt::CardScreen<UILastChanceMenu>("LastChanceMenu", parent, Vector2(760, 460), "Continue?", 48,
                                                         card);
    // The "5" is only a first text: Show replaces it with countdownMax.
    Engine::UI::Text* count = ScreenArt::Label(card, "Countdown", "5", 84, 100);
    menu->countdownText = Engine::Ref<Engine::UI::Text>(count);
    menu->progressBar = Engine::Ref<Engine::UI::Image>(ChanceCountdown::CreateBar(card, 210, Vector2(560, 24)));
    Engine::UI::Button* coins = ScreenArt::Button(card, "BuyForCoinsButton", std::to_string(kPrice) + " coins",
                                                  ScreenArt::kMainButton, Vector2(260, 80), -150, 120);
    menu->adButton = AdButtonWithProgress::Create(card, "BuyForAdsButton", "Watch ad", WhatAdDoes::get_last_chance, 150,
                                                  120);
    Engine::UI::Button* refuse =
        ScreenArt::Button(card, "NoThanksButton", "No thanks", ScreenArt::kPlainButton, Vector2(220, 64), 0, 30);
    refuse->gameObject()->SetActive(false);
    menu->buyForCoinsButton = Engine::Ref<Engine::UI::Button>(coins);
    menu->noThanksButton = Engine::Ref<Engine::UI::Button>(refuse);
    menu->defaultButton = menu->buyForCoinsButton;
    menu->closeButton = menu->noThanksButton;
    // Comes after the buttons and adButton are set, because Wire passes over those that are null.
    menu->Wire();
    return menu;
}

} // namespace Roadix
