/*
 * Writes the booster's value into the car field chosen at construction, and restores the neutral 1
 * on Dispose.
 */
#include "game/arena/Boosters/BonusCarMultiplierExecutor.h"

#include "game/arena/Car/Car.h"

namespace Roadix {

BonusCarMultiplierExecutor::BonusCarMultiplierExecutor(float Car::*multiplier, int SkinTuning::*tuningLevel,
                                                       PowerUpIcon icon)
    : BonusBaseExecutor(tuningLevel, icon), multiplier_(multiplier)
{
}

void BonusCarMultiplierExecutor::Execute(Car& target, float value)
{
    BonusBaseExecutor::Execute(target, value);
    // Assigned, not multiplied, so a repeated pick-up does not stack.
    target.*multiplier_ = value;
}

void BonusCarMultiplierExecutor::Dispose()
{
    // car is null until Execute has run.
    if (car) car->*multiplier_ = 1;
    BonusBaseExecutor::Dispose();
}

} // namespace Roadix
