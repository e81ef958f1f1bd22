#pragma once

#include "game/arena/Boosters/BonusCarMultiplierExecutor.h"
#include "game/arena/Car/Car.h"

namespace Roadix {

// Speed booster: the car's move speed times the booster's value while it runs.
class BonusSpeedExecutor : public BonusCarMultiplierExecutor {
public:
    BonusSpeedExecutor() : BonusCarMultiplierExecutor(&Car::SpeedMultiplier, &SkinTuning::speed, PowerUpIcon::Speed) {}
};

} // namespace Roadix
