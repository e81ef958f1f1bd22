#pragma once

#include "game/arena/Boosters/SkinTuning.h"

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

// `SkinTuning`, the third saved skin record, stands with the arena that reads it.

void RegisterSkinRecords(Reflect::Registry& registry);

} // namespace Roadix
