#pragma once

#include "platform/engine/math/Vector3.h"

namespace Roadix {

class IBonusExecutor;

// A snake car as the rest of the arena sees it (bonus items, the map, the drivers, signals).
class ICar {
public:
    virtual ~ICar() = default;
    virtual bool IsMe() const = 0;
    virtual void SetIsMe(bool isMe) = 0;
    // Food eaten: the target length grows in steps.
    virtual void IncLength(float value) = 0;
    // Kills the car; killerCar may be none (a death without killer ignores immortality).
    virtual void Die(ICar* killerCar) = 0;
    virtual Engine::Vector3 GetPosition() const = 0;
    // Undoes a running booster effect and drops it.
    virtual void CancelBonusBooster(IBonusExecutor* booster) = 0;
};

} // namespace Roadix
