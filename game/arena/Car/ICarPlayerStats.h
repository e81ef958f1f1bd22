#pragma once

// ICarPlayerStats: the player's saved counters that the cars change (the progress facade of
// the meta game implements it), and the tuning levels of the player's active skin, which
// lengthen the player's boosters.

#include "game/arena/Boosters/SkinTuning.h"

#include <optional>

namespace Roadix {

class ICarPlayerStats {
public:
    virtual ~ICarPlayerStats() = default;
    virtual void AddKill() = 0;
    virtual void AddDeath() = 0;
    // None without a tuning record (the boosters then run at level 0).
    virtual std::optional<SkinTuning> GetActiveSkinTuning() const { return std::nullopt; }
};

} // namespace Roadix
