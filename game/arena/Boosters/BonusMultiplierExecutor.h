#pragma once

#include "game/arena/Boosters/BonusCarMultiplierExecutor.h"
#include "game/arena/Car/Car.h"

namespace Roadix {

// Food multiplier booster: the player's gain from each food item times the booster's value.
class BonusMultiplierExecutor : public BonusCarMultiplierExecutor {
public:
    BonusMultiplierExecutor() : BonusCarMultiplierExecutor(&Car::FoodMultiplier, &SkinTuning::x5, PowerUpIcon::X5) {}
};

} // namespace Roadix
