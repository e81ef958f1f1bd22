#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
}

namespace Roadix {

class UIRewardWindow;

// The free chest, open: its button claims the reward and moves on (to the reward window).
class UIChestWindow : public UIMenuBase {
public:
    Engine::Ref<Engine::UI::Button> openButton;
    Engine::Ref<UIRewardWindow> rewardWindow;

    void Awake() override;
    void OnOpenClicked();

private:
    Engine::Subscriptions clicks_;
};

} // namespace Roadix
