#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
class Text;
}

namespace Roadix {

// Announces a coin reward and offers it once more for a rewarded ad.
class UIRewardWindow : public UIMenuBase {
public:
    Engine::Ref<Engine::UI::Button> adButton;
    Engine::Ref<Engine::UI::Button> noThanksButton;
    Engine::Ref<Engine::UI::Text> rewardAmountText;
    int rewardAmount = 0;

    void Awake() override;
    void Init(int amount);
    void Show(int amount);
    using UIMenuBase::Show;
    // After an earned ad: the announced amount again, then on.
    void AdComplete();

private:
    Engine::Subscriptions clicks_;
};

} // namespace Roadix
