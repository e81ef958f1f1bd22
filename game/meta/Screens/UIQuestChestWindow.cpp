/*
 * Shows a quest chest as locked, with its remaining time, or as ready to open. The state lives in
 * the QuestChestController of the current CarRoot, looked up at each use, and the view is
 * refreshed when the window is enabled and at each Update. A finished advert unlocks the chest;
 * opening it claims the reward and then shows the reward window.
 */
#include "game/meta/Screens/UIQuestChestWindow.h"

#include "HalvornTools/Utils/UtilsNumbers.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/meta/CarRoot.h"
#include "game/meta/QuestChestController.h"
#include "game/meta/Screens/RewardedAd.h"
#include "game/meta/Screens/UIRewardWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Roadix {

namespace {

void SetActiveWhenDiffers(Engine::GameObject* object, bool active)
{
    // Runs at each Update, so it touches the object only on a change.
    if (object && object->activeSelf() != active) object->SetActive(active);
}

} // namespace

QuestChestController* UIQuestChestWindow::controller()
{
    CarRoot* root = CarRoot::instance().Get();
    return root ? root->questChest : nullptr;
}

void UIQuestChestWindow::Awake()
{
    if (Engine::UI::Button* button = noThanksButton.Get()) clicks_ += button->onClick.Subscribe([this] { Hide(true); });
    if (Engine::UI::Button* button = openButton.Get()) clicks_ += button->onClick.Subscribe([this] { OnOpenClicked(); });
    // The advert may end after the window is gone, so its callback holds a reference and tests it
    // instead of using this.
    Engine::Ref<UIQuestChestWindow> self(this);
    if (Engine::UI::Button* button = adButton.Get())
        clicks_ += button->onClick.Subscribe([self] {
            ShowRewardedAd(WhatAdDoes::get_quest_chest_bonus, [self] {
                if (self) self->AdComplete();
            });
        });
}

void UIQuestChestWindow::OnEnable()
{
    UpdateView();
    RefreshTime();
}

void UIQuestChestWindow::Update()
{
    UpdateView();
    RefreshTime();
}

void UIQuestChestWindow::RefreshTime()
{
    QuestChestController* chest = controller();
    if (Engine::UI::Text* text = timeRemainderText.Get(); text && chest)
        text->text = HalvornTools::Utils::ToShownTime(chest->remainingTime());
}

void UIQuestChestWindow::UpdateView()
{
    QuestChestController* chest = controller();
    if (!chest) return;
    const bool open = chest->canBeOpen();
    SetActiveWhenDiffers(lockedParent.Get(), !open);
    SetActiveWhenDiffers(unlockedParent.Get(), open);
}

void UIQuestChestWindow::AdComplete()
{
    if (QuestChestController* chest = controller()) chest->UnlockChest();
    UpdateView();
}

void UIQuestChestWindow::OnOpenClicked()
{
    if (QuestChestController* chest = controller()) chest->ClaimReward();
    // Closes first: the on-hide callback may bring up another screen, and the reward window is
    // then shown after it.
    Hide(true);
    const auto& general = GeneralSettings::instance();
    if (UIRewardWindow* reward = rewardWindow.Get()) {
        reward->Init(general ? general->questChestReward : GeneralSettings{}.questChestReward);
        // The qualified name calls the base Show directly, skipping any override in
        // UIRewardWindow.
        reward->UIMenuBase::Show();
    }
}

} // namespace Roadix
