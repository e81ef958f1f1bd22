#pragma once

// ICarPlayerStats: the player's saved counters that the cars change (the progress facade of
// the meta game implements it).

namespace Roadix {

class ICarPlayerStats {
public:
    virtual ~ICarPlayerStats() = default;
    virtual void AddKill() = 0;
    virtual void AddDeath() = 0;
};

} // namespace Roadix
