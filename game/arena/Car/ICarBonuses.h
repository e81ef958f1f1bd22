#pragma once

#include "platform/engine/math/Vector4.h"

#include <vector>

namespace Roadix {

// What a car asks of the bonus manager: every item takes the current item size (when the
// player's car is made), and a dead car's body becomes a trail of food.
class ICarBonuses {
public:
    virtual ~ICarBonuses() = default;
    virtual void ForceUpdateScale() = 0;
    virtual void SpawnFoodBonusesFromCar(const std::vector<Engine::Vector4>& carPath, float carWidth) = 0;
};

} // namespace Roadix
