/*
 * Applies the magnet factor through the car's setter and resets it to 1 on Dispose.
 */
#include "game/arena/Boosters/BonusMagnetExecutor.h"

#include "game/arena/Car/Car.h"
#include "game/arena/Settings/BonusSettings.h"

namespace Roadix {

void BonusMagnetExecutor::Execute(Car& target, [[maybe_unused]] float value)
{
    BonusBaseExecutor::Execute(target, value);
    // Settings given at construction win over the live ones; with neither, the factor is 3.
    const BonusSettings* bonus = bonusSettings ? bonusSettings : BonusSettings::instance().Get();
    // SetMagnetMultiplier rescales the magnet circle.
    target.SetMagnetMultiplier(bonus ? bonus->magnetBonusRadiusMultiplier : 3.0f);
}

void BonusMagnetExecutor::Dispose()
{
    if (car) car->SetMagnetMultiplier(1);
    BonusBaseExecutor::Dispose();
}

} // namespace Roadix
