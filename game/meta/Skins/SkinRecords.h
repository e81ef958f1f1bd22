#pragma once

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace Roadix {

// The saved skin records, on one entity of the game world; field order is save order.
struct ActiveSkinData {
    std::int32_t ind = 0;
    std::int32_t selectedcColor = 0;
};

// A skin that owns at least one colour; colour c is owned when bit c is set.
struct AvailableSkin {
    std::int32_t ind = 0;
    std::int32_t unlockedColors = 0;
};

// Booster tuning levels (0 = untuned) of one (skin, colour) pair.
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

void RegisterSkinRecords(Reflect::Registry& registry);

} // namespace Roadix
