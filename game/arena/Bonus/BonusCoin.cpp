#include "game/arena/Bonus/BonusCoin.h"

#include "HalvornTools/Haptic/Haptic.h"
#include "game/arena/Car/Car.h"
#include "game/arena/Game/IGameScreens.h"
#include "game/arena/Signals/SignalManager.h"

namespace Roadix {

void BonusCoin::Interact(ICar* car)
{
    BonusBase::Interact(car);
    // The coin's line (entry 0) shows at once, while the coin still flies.
    if (car && car->IsMe() && ctx_.screens) ctx_.screens->ShowInGamePush(0, 2);
}

void BonusCoin::MagnetComplete()
{
    if (Car* car = TargetCar(); car && car->IsMe()) {
        if (ctx_.playerMeta) ctx_.playerMeta->AddCoins(1, true);
        if (ctx_.signalManager) ctx_.signalManager->PlayerCollectCoin();
        HalvornTools::Haptic::Vibrate();
    }
    BonusBase::MagnetComplete();
}

} // namespace Roadix
