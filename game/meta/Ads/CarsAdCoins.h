#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"

#include <functional>

namespace Roadix {

// Coins for a watched rewarded video.
class CarsAdCoins : public HalvornTools::ComponentHasInstance<CarsAdCoins> {
public:
    // Shows a rewarded ad of the coins placement; once it is earned the configured coins are
    // added. onResult (may be empty) then hears whether it was.
    void WatchAdForCoins(std::function<void(bool)> onResult);
    // Adds coins in total, paid out with the soak animation: half is added, and the game's money
    // doubles every credit.
    static void GiveCoins(int coins);
    // The configured coins for one ad: the live balance settings, else their default.
    static int coinsForAd();
};

} // namespace Roadix
