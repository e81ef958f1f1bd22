#pragma once

#include "HalvornTools/Haptic/Haptic.h"
#include "game/arena/Bonus/BonusBase.h"
#include "game/arena/Car/Car.h"
#include "game/arena/Signals/SignalManager.h"

namespace Roadix {

// A booster pick-up: on arrival it starts (or restarts) the car's executor of class
// TExecutor with the strength of the row's first variation. PlayerOnly pick-ups give a
// computer-driven car nothing.
template <class TExecutor, BonusType kType, bool PlayerOnly = false> class BonusBoosterBase : public BonusBase {
public:
    BonusType Type() const override { return kType; }
    float scaleMax() const override { return 7; }

    virtual void ApplyBonusBooster()
    {
        Car* car = TargetCar();
        if (!car || (PlayerOnly && !car->IsMe())) return;
        executor = car->template ApplyBonusBooster<TExecutor>();
        if (executor) executor->Execute(*car, info_->materials.front().value);
    }

    void MagnetComplete() override
    {
        ApplyBonusBooster();
        if (Car* car = TargetCar(); car && car->IsMe()) {
            HalvornTools::Haptic::Vibrate();
            if (ctx_.signalManager) ctx_.signalManager->PlayerCollectBooster();
        }
        BonusBase::MagnetComplete();
    }

    IBonusExecutor* executor = nullptr;
};

} // namespace Roadix
