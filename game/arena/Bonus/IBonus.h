#pragma once

#include "game/arena/Bonus/BonusType.h"
#include "platform/engine/math/Vector3.h"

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

    // Next to the item's own fields: a tick reads it.
    float DisappearTime = 0;
    bool FromCar = false;
};

} // namespace Roadix
