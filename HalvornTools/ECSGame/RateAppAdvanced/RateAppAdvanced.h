#pragma once

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace HalvornTools::RateApp {

// The staged rate prompt's state, saved with the world on one entity. The type and field
// names are save keys; the declaration order is the save order.
struct RateAppAdvanced {
    // Seconds until the prompt may show; counts down and may go below 0.
    float remainingTime = 0;
    // How many more times the prompt may show.
    std::int32_t remainingAttempts = 0;

    static void RegisterType(Reflect::Registry& registry);
};

// The record, the settings and the abstract controller (a game derives the concrete one).
void RegisterRateAppAdvancedTypes(Reflect::Registry& registry);

} // namespace HalvornTools::RateApp
