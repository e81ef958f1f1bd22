#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Button;
class Text;
}

namespace Roadix {

// Announces a coin reward (the chests'); AdComplete credits it once more after an earned ad.
class UIRewardWindow : public UIMenuBase {
public:
    static constexpr const char* kRewardFormat = "You got a reward {0} coins!";

    Engine::Ref<Engine::UI::Button> adButton;
    Engine::Ref<Engine::UI::Button> noThanksButton;
    Engine::Ref<Engine::UI::Text> rewardAmountText;
    int rewardAmount = 0;

    void Wire();
    void Init(int amount);
    // Opened directly, not by the screen manager.
    void Show(int amount);
    using UIMenuBase::Show;
    void AdComplete();

    static UIRewardWindow* Create(Engine::Transform* parent);

private:
    Engine::Subscriptions buttons_;
};

} // namespace Roadix
