#pragma once

#include "game/arena/Bonus/BonusBase.h"

namespace Roadix {

// A coin: the player banks it and sees its notice line; a computer-driven car gains nothing.
class BonusCoin : public BonusBase {
public:
    BonusType Type() const override { return BonusType::Coin; }
    float scaleMax() const override { return 4.9f; }
    void Interact(ICar* car) override;
    void MagnetComplete() override;
};

} // namespace Roadix
