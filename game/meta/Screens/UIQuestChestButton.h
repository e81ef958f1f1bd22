#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
}
namespace HalvornTools::UI {
class TweenShake;
}

namespace Roadix {

class UIQuestChestWindow;

// The quest chest's button, present while a quest chest is pending: opens its window.
class UIQuestChestButton : public Engine::Behaviour {
public:
    Engine::Ref<HalvornTools::UI::TweenShake> tweenShake;
    Engine::Ref<UIQuestChestWindow> chestWindow;
    Engine::Ref<Engine::UI::Button> chestButton;

    void Awake() override;
    void Update() override;
    void ChestButtonOnClick();

private:
    Engine::Subscription click_;
};

} // namespace Roadix
