#pragma once

#include "game/arena/Bonus/IBonusExecutor.h"
#include "game/arena/Boosters/SkinTuning.h"
#include "game/arena/Game/PowerUpIcon.h"
#include "platform/di/Lifecycle.h"

#include <optional>

namespace Roadix {

class IGameScreens;

// A timed booster effect: Execute (again) starts a full duration from now, the tick ends it
// when the time is up, and Dispose undoes it. Durations come from the live bonus settings:
// the start duration, lengthened by the player's tuning level on the player's car only. On the
// player's car every (re)start shows the booster's countdown icon for the whole duration.
class BonusBaseExecutor : public IBonusExecutor, public Di::IInjectable {
public:
    // tuningLevel: this booster's field of the skin tuning record (none: always level 0);
    // icon: the booster's icon in the HUD (none: no icon).
    explicit BonusBaseExecutor(int SkinTuning::*tuningLevel = nullptr, std::optional<PowerUpIcon> icon = std::nullopt)
        : tuningLevel_(tuningLevel), icon_(icon)
    {
    }

    // The screens that show the icon, when the scene has them.
    void Inject(Di::Container& container) override;
    IGameScreens* screens = nullptr;

    void Execute(Car& car, float value) override;
    void Tick() override;
    bool IsDone() const override { return isDone_; }
    void Dispose() override { isDone_ = true; }

    float Duration() const { return duration_; }
    int UpgradeLevel() const { return upgradeLevel; }
    float StartTime() const { return startTime; }
    float BonusValue() const { return bonusValue; }

protected:
    // The tuning level of this executor's booster; 0 without a tuning record.
    virtual int SetUpgradeLevel();
    void CalcDuration();

    Car* car = nullptr;
    float startTime = 0;
    int upgradeLevel = 0;
    float bonusValue = 0;

private:
    int SkinTuning::*tuningLevel_;
    std::optional<PowerUpIcon> icon_;
    float duration_ = 0;
    bool isDone_ = false;
};

} // namespace Roadix
