#include "game/meta/Screens/UIRewardWindow.h"

#include "game/meta/CarRoot.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Screens/RewardedAd.h"
#include "platform/engine/Format.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Roadix {

void UIRewardWindow::Awake()
{
    Engine::Ref<UIRewardWindow> self(this);
    if (Engine::UI::Button* button = noThanksButton.Get()) clicks_ += button->onClick.Subscribe([this] { Hide(true); });
    if (Engine::UI::Button* button = adButton.Get())
        clicks_ += button->onClick.Subscribe([self] {
            ShowRewardedAd(WhatAdDoes::reward_doubling, [self] {
                if (self) self->AdComplete();
            });
        });
}

void UIRewardWindow::Init(int amount)
{
    rewardAmount = amount;
    if (Engine::UI::Text* text = rewardAmountText.Get()) text->text = Engine::Format("You got a reward {0} coins!", amount);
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

} // namespace Roadix
