#pragma once

#include "game/arena/Bonus/BonusBase.h"

namespace Roadix {

// Food: makes the car that takes it longer; the player's food also feeds the statistics, the
// experience and a floating text.
class BonusFood : public BonusBase {
public:
    BonusType Type() const override { return BonusType::Food; }
    float scaleMax() const override { return 4.2f; }
    bool minimapVisible() const override { return false; }
    bool IsGlowing() const override { return false; }
    void MagnetComplete() override;

    // The food value for a car: g for a computer-driven car scaled by its multiplier and the
    // bots' factor; for the player doubled in the timed mode and scaled by its multiplier.
    static float FoodValue(float g, bool isMe, float foodMultiplier);
    int variation() const { return variation_; }
    float amount = 0;

protected:
    void RegisterWorkers() override;

private:
    int variation_ = 0;
};

} // namespace Roadix
