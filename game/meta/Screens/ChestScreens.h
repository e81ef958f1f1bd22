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

// The chests' part of the menu: the free-chest and quest-chest buttons and the three windows
// they lead to (free chest, quest chest, reward). A tap on a free chest opens its window;
// opening it leads to the reward window with the configured reward.
class ChestScreens : public Engine::Behaviour {
public:
    Engine::Ref<UIChestButton> returnBonusButton;
    Engine::Ref<UIQuestChestButton> questChestButton;
    Engine::Ref<UIChestWindow> chestWindow;
    Engine::Ref<UIQuestChestWindow> questChestWindow;
    Engine::Ref<UIRewardWindow> rewardWindow;
    // What follows the reward window (the main menu); none just closes it.
    std::function<void()> afterReward;

    // Builds the buttons and the (hidden) windows under a full-screen UI parent.
    static ChestScreens* Create(Engine::Transform* parent);

    void Start() override;
    // Free chest window, then the reward window with the free chest's reward.
    void ShowChestWindow();
    void ShowRewardWindow(int reward);

private:
    Engine::Subscription openChest_;
};

} // namespace Roadix
