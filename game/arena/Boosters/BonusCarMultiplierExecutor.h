#pragma once

#include "game/arena/Boosters/BonusBaseExecutor.h"

namespace Roadix {

// A booster that sets one multiplier of the car to the pick-up's value while it runs and
// back to 1 at its end.
class BonusCarMultiplierExecutor : public BonusBaseExecutor {
public:
    BonusCarMultiplierExecutor(float Car::*multiplier, int SkinTuning::*tuningLevel, PowerUpIcon icon);

    void Execute(Car& car, float value) override;
    void Dispose() override;

private:
    float Car::*multiplier_;
};

} // namespace Roadix
