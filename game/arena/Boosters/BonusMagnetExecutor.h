#pragma once

#include "game/arena/Boosters/BonusBaseExecutor.h"
#include "platform/di/Container.h"

namespace Roadix {

class BonusSettings;

// Magnet booster: the car's magnet circle grows by the settings' radius factor (the pick-up's
// own value is not used) and shrinks back at the end.
class BonusMagnetExecutor : public BonusBaseExecutor {
public:
    // Without settings the live bonus settings are read at Execute.
    explicit BonusMagnetExecutor(BonusSettings* bonusSettings = nullptr)
        : BonusBaseExecutor(&SkinTuning::magnet, PowerUpIcon::Magnet), bonusSettings(bonusSettings)
    {
    }
    using InjectConstructor = Di::InjectConstructor<BonusSettings*>;

    void Execute(Car& car, float value) override;
    void Dispose() override;

private:
    BonusSettings* bonusSettings;
};

} // namespace Roadix
