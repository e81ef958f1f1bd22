#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
class Text;
}
namespace HalvornTools::UI {
class TweenShake;
}

namespace Roadix {

class ChestController;
class UIChestWindow;

// The free chest's button on the main menu: shakes and says it can be claimed while the chest
// is free, shows the time left otherwise; a tap on a free chest raises eOpenChest.
class UIChestButton : public Engine::Behaviour {
public:
    Engine::Ref<HalvornTools::UI::TweenShake> tweenShake;
    Engine::Ref<Engine::UI::Text> remainingTime;
    Engine::Ref<UIChestWindow> chestWindow;
    Engine::Ref<Engine::UI::Text> claimNowText;
    Engine::Event<> eOpenChest;
    Engine::Ref<Engine::UI::Button> chestButton;

    void Awake() override;
    void Update() override;
    void ChestButtonOnClick();

    static ChestController* controller();

private:
    Engine::Subscription click_;
};

} // namespace Roadix
