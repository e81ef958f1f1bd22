#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Text;
}

namespace HalvornTools::ECSGame::Player::Money {

// Shows the live income multiplier and the time it has left; hidden while none is live.
class IncomeMultiplierView : public Engine::Behaviour {
public:
    // All optional.
    Engine::Ref<Engine::GameObject> activeParent;
    Engine::Ref<Engine::UI::Text> multiplierLabel;
    Engine::Ref<Engine::UI::Text> remainingTime;

    void FixedUpdate() override;
};

} // namespace HalvornTools::ECSGame::Player::Money
