#pragma once

#include "game/arena/Game/PowerUpIcon.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Roadix {

// The row of the six booster icons at the bottom of the match's HUD: the shown ones side by
// side in the middle.
class PowerUpIconRow {
public:
    static Engine::GameObject* Create(Engine::Transform* parent);
    // The icon of that kind, through its instance, full for duration seconds.
    static void Show(PowerUpIcon icon, float duration);
};

} // namespace Roadix
