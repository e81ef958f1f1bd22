#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}

namespace Roadix {

class QuestChestController;
class UIRewardWindow;

// The earned quest chest: locked, it shows the time left and offers a rewarded ad that opens
// it at once; open, its button credits the reward and shows the reward window.
class UIQuestChestWindow : public UIMenuBase {
public:
    Engine::Ref<Engine::GameObject> lockedParent;
    Engine::Ref<Engine::GameObject> unlockedParent;
    Engine::Ref<Engine::UI::Button> openButton;
    Engine::Ref<Engine::UI::Button> adButton;
    Engine::Ref<Engine::UI::Button> noThanksButton;
    Engine::Ref<Engine::UI::Text> timeRemainderText;
    Engine::Ref<UIRewardWindow> rewardWindow;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void UpdateView();
    void AdComplete();
    void OnOpenClicked();

    static QuestChestController* controller();

private:
    void RefreshTime();
    Engine::Subscriptions clicks_;
};

} // namespace Roadix
