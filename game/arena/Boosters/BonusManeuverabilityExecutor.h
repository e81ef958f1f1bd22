#pragma once

#include "game/arena/Boosters/BonusCarMultiplierExecutor.h"
#include "game/arena/Car/Car.h"

namespace Roadix {

// Maneuverability booster: the car's head and tail turn rates times the booster's value.
class BonusManeuverabilityExecutor : public BonusCarMultiplierExecutor {
public:
    BonusManeuverabilityExecutor()
        : BonusCarMultiplierExecutor(&Car::ManeuverabilityMultiplier, &SkinTuning::rotation, PowerUpIcon::Rotation)
    {
    }
};

} // namespace Roadix
