#pragma once

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace Roadix {

// The player's lifetime statistics, on one entity of the game world. The type and field
// names are save keys; the declaration order is the save order.
struct CarStats {
    std::int32_t TotalKills = 0;
    std::int32_t TotalDeaths = 0;
    std::int32_t GamesPlayed = 0;
    // Kept in the layout; nothing writes it.
    float TotalTime = 0;
    float TotalFood = 0;
    float MaxInSessionFood = 0;
    float SessionFood = 0;
    float CarLength = 0;
    float MaxInSessionCarLength = 0;
    float CarLengthTotal = 0;
    std::int32_t PlayerPlace = 0;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace Roadix
