#pragma once

#include "game/arena/Bonus/BonusBase.h"

#include <functional>

namespace Roadix {

// A coin: the player banks it; a computer-driven car gains nothing.
class BonusCoin : public BonusBase {
public:
    BonusType Type() const override { return BonusType::Coin; }
    float scaleMax() const override { return 4.9f; }
    void Interact(ICar* car) override;
    void MagnetComplete() override;

    // Shows the coin push line with a count (the in-game push manager listens here).
    static inline std::function<void(int count)> playerCatchedCoin;
};

} // namespace Roadix
