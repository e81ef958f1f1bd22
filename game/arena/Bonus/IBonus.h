#pragma once

#include "game/arena/Bonus/BonusType.h"
#include "platform/engine/math/Vector3.h"

#include <functional>

namespace Roadix {

// A bonus item as the bonus manager sees it.
class IBonus {
public:
    virtual ~IBonus() = default;
    virtual BonusType Type() const = 0;
    virtual void SetPosition(Engine::Vector3 p) = 0;
    virtual void UpdateInitialScale() = 0;
    virtual void ForceUpdateMatrix() = 0;
    virtual void Tick() = 0;

    // Beside the table pointer: a tick reads it.
    float DisappearTime = 0;
    bool FromCar = false;
    // Called once when the item ends.
    std::function<void(IBonus&)> OnDespawn;
    // Called when an item that only waited out its lifetime has work on its ticks again (a
    // magnet took it, or it was told to shrink away): whoever ticks it may have let it rest.
    std::function<void(IBonus&)> OnWake;
};

} // namespace Roadix
