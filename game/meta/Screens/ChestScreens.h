#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>

namespace Engine {
class GameObject;
class Transform;
}

namespace Roadix {

class UIChestButton;
class UIChestWindow;
class UIQuestChestButton;
class UIQuestChestWindow;
class UIRewardWindow;

// The chests' part of the menu: the free-chest and quest-chest buttons and the windows they
// lead to (free chest, quest chest, and the reward window after either). Where no screen
// manager opens the free chest's window, this does: a tap on a free chest opens it, and
// opening the chest leads to the reward window with the configured reward.
class ChestScreens : public Engine::Behaviour {
public:
    Engine::Ref<UIChestButton> returnBonusButton;
    Engine::Ref<UIQuestChestButton> questChestButton;
    Engine::Ref<UIChestWindow> chestWindow;
    Engine::Ref<UIQuestChestWindow> questChestWindow;
    Engine::Ref<UIRewardWindow> rewardWindow;
    // What follows the reward window (the main menu); none just closes it.
    std::function<void()> afterReward;
    // Off where the screen manager opens the free chest's window itself.
    bool opensChestWindow = true;

    // Builds the buttons under one full-screen UI parent and the hidden windows under another,
    // sharing the given reward window (one of its own when none).
    static ChestScreens* Create(Engine::Transform* buttonsParent, Engine::Transform* windowsParent,
                                UIRewardWindow* reward = nullptr);

    void Start() override;
    // Free chest window, then the reward window with the free chest's reward.
    void ShowChestWindow();
    void ShowRewardWindow(int reward);

private:
    Engine::Subscription openChest_;
};

} // namespace Roadix
