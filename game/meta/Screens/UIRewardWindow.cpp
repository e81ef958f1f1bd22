/*
 * Builds the reward card, shows a coin amount on it and lets the player take the same amount again
 * for a rewarded ad. Create lays out the card and calls Wire; Show stores the amount and opens the
 * window. From there either button ends in Hide(true), the ad one by way of AdComplete, which
 * credits the stored amount first. Show itself credits nothing, so the first payment is the
 * caller's job.
 */
#include "game/meta/Screens/UIRewardWindow.h"

#include "game/meta/CarRoot.h"
#include "game/meta/PlayerMeta.h"
#include "platform/engine/Format.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "game/meta/Screens/RewardedAd.h"
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"


namespace Roadix {

void UIRewardWindow::Wire()
{
    buttons_.Clear();
    if (auto* button = noThanksButton.Get()) buttons_ += button->onClick.Subscribe([this] { Hide(true); });
    // The ad's callback comes later, when the window may be gone, so it holds a Ref and tests it
    // before use.
    Engine::Ref<UIRewardWindow> self(this);
    if (auto* button = adButton.Get())
        buttons_ += button->onClick.Subscribe([self] {
            ShowRewardedAd(WhatAdDoes::reward_doubling, [self] {
                if (self) self->AdComplete();
            });
        });
}

void UIRewardWindow::Init(int amount)
{
    // Kept because AdComplete pays by this number: Show(50) displays 50 coins, and a watched ad
    // adds 50 more.
    rewardAmount = amount;
    if (Engine::UI::Text* label = rewardAmountText.Get()) label->text = Engine::Format(kRewardFormat, amount);
}

void UIRewardWindow::Show(int amount)
{
    Init(amount);
    UIMenuBase::Show();
}

void UIRewardWindow::AdComplete()
{
    if (CarRoot* root = CarRoot::instance().Get(); root && root->DI_playerMeta)
        root->DI_playerMeta->AddCoinsSoaked(rewardAmount);
    Hide(true);
}


UIRewardWindow* UIRewardWindow::Create(Engine::Transform* parent)
{
    using Engine::Vector2;
    Engine::Transform* card = nullptr;
    auto* window = ScreenArt::CardScreen<UIRewardWindow>("RewardWindow", parent, Vector2(600, 360), "Reward", 48, card);
    window->rewardAmountText = Engine::Ref<Engine::UI::Text>(ScreenArt::Label(card, "RewardAmountText", "", 32, 130));
    Engine::UI::Button* collect =
        ScreenArt::Button(card, "NoThanksButton", "Collect", ScreenArt::kMainButton, Vector2(260, 80), 0, 30);
    window->noThanksButton = Engine::Ref<Engine::UI::Button>(collect);
    // The doubling offer: the same amount once more for a rewarded ad.
    window->adButton = Engine::Ref<Engine::UI::Button>(
        ScreenArt::Button(card, "AdButton", "x2 for an ad", ScreenArt::kSecondButton, Vector2(260, 56), 0, 116));
    window->defaultButton = window->noThanksButton;
    window->closeButton = window->noThanksButton;
    // Comes last, as Wire skips any button that is not set yet.
    window->Wire();
    return window;
}

} // namespace Roadix
