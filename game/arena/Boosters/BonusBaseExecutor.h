#pragma once

#include "game/arena/Bonus/IBonusExecutor.h"
#include "game/arena/Boosters/SkinTuning.h"

#include <optional>

namespace Roadix {

// A timed booster effect: Execute (again) starts a full duration from now, the tick ends it
// when the time is up, and Dispose undoes it. Durations come from the live bonus settings:
// the start duration, lengthened by the player's tuning level on the player's car only.
class BonusBaseExecutor : public IBonusExecutor {
public:
    // tuningLevel: this booster's field of the skin tuning record (none: always level 0).
    explicit BonusBaseExecutor(int SkinTuning::*tuningLevel = nullptr) : tuningLevel_(tuningLevel) {}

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
    float duration_ = 0;
    bool isDone_ = false;
};

} // namespace Roadix
