#include "game/arena/Bonus/BonusCoin.h"

#include "game/arena/Car/Car.h"
#include "game/arena/Signals/SignalManager.h"

namespace Roadix {

void BonusCoin::Interact(ICar* car)
{
    BonusBase::Interact(car);
    if (car && car->IsMe() && playerCatchedCoin) playerCatchedCoin(2);
}

void BonusCoin::MagnetComplete()
{
    if (Car* car = TargetCar(); car && car->IsMe()) {
        if (ctx_.playerMeta) ctx_.playerMeta->AddCoins(1);
        if (ctx_.signalManager) ctx_.signalManager->PlayerCollectCoin();
    }
    BonusBase::MagnetComplete();
}

} // namespace Roadix
