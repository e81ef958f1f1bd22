/*
 * Runs the clock shared by the timed boosters. Execute records the car and start time and works
 * out the duration; Tick compares the elapsed time with it and calls the virtual Dispose, where
 * subclasses undo their effect.
 */
#include "game/arena/Boosters/BonusBaseExecutor.h"

#include "game/arena/Car/Car.h"
#include "game/arena/Game/IGameScreens.h"
#include "platform/di/Container.h"
#include "game/arena/Settings/BonusSettings.h"
#include "platform/engine/Time.h"

namespace Roadix {

void BonusBaseExecutor::Inject(Di::Container& container) { screens = container.TryResolve<IGameScreens>(); }

void BonusBaseExecutor::Execute(Car& target, float value)
{
    bonusValue = value;
    car = &target;
    // Order matters: the level is read through car, and the duration and then the icon depend on
    // it.
    upgradeLevel = SetUpgradeLevel();
    CalcDuration();
    startTime = Engine::Time::time();
    if (icon_ && screens && target.IsMe()) screens->ShowPowerUpIcon(*icon_, duration_);
}

int BonusBaseExecutor::SetUpgradeLevel()
{
    // The active skin's tuning as the car's player record answers it.
    const ICarPlayerStats* stats = car ? car->PlayerStats() : nullptr;
    const std::optional<SkinTuning> tuning = stats ? stats->GetActiveSkinTuning() : std::nullopt;
    return tuning && tuningLevel_ ? (*tuning).*tuningLevel_ : 0;
}

void BonusBaseExecutor::CalcDuration()
{
    const BonusSettings* bonus = BonusSettings::instance().Get();
    const float start = bonus ? bonus->boosterStartDuration : 10.0f;
    const float inc = bonus ? bonus->boosterUpgradeInc : 25.0f;
    // With start 10, inc 25 and level 2 the player's car gets 10 + 0.25 * 10 * 2 = 15.
    duration_ = start;
    if (car && car->IsMe()) duration_ += inc * 0.01f * start * static_cast<float>(upgradeLevel);
}

void BonusBaseExecutor::Tick()
{
    // The IsDone check keeps Tick from undoing the effect twice.
    if (!IsDone() && Engine::Time::time() - startTime >= duration_) Dispose();
}

} // namespace Roadix
