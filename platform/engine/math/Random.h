#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>

namespace Engine {

// Seedable pseudo-random source (xoshiro128**): the same seed gives the same sequence on
// every machine. Not for cryptography.
class Random {
public:
    // Seeded from the operating system's entropy.
    Random();
    explicit Random(uint32_t seed);

    void SetSeed(uint32_t seed);

    // Next raw 32 bits.
    uint32_t NextUInt();
    // Integer in [min, maxExclusive); min itself when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Float between min and max, both ends possible (either order).
    float Range(float min, float max);
    // Float in [0, 1], both ends possible.
    float value();
    // Uniform point in the disc / ball of radius 1, and on the sphere's surface.
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

    // The engine's one generator for the whole app; tests reseed it with SetSeed.
    static Random& Shared();

private:
    uint32_t state[4]{};
};

} // namespace Engine
