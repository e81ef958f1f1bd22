#pragma once

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace Roadix {

// The rate-us prompt's state, on one entity of the game world. The type and field names are
// save keys; the declaration order is the save order.
struct RateUsData {
    // How many times the prompt was closed; 3 or more: never again.
    std::int32_t showTimes = 0;
    // The game time controller's total time (online and offline) when it was last closed.
    float lastShownTime = 0;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace Roadix
