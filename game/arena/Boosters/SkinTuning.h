#pragma once

#include <cstdint>

namespace Roadix {

// Booster tuning levels (0 = untuned) of one (skin, colour) pair: the meta game saves one per
// pair and answers the active pair's; each level lengthens that booster on the player's car.
// Field order is save order.
struct SkinTuning {
    std::int32_t skinIndex = 0;
    std::int32_t colorIndex = 0;
    std::int32_t magnet = 0;
    std::int32_t x5 = 0;
    std::int32_t radar = 0;
    std::int32_t speed = 0;
    std::int32_t rotation = 0;
    std::int32_t zoom = 0;

    bool operator==(const SkinTuning&) const = default;
};

} // namespace Roadix
