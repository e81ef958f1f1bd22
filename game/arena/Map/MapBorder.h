#pragma once

#include "platform/engine/math/Vector3.h"

#include <vector>

namespace Roadix {

// The four walls around the arena and the circles that line them. Circles of radius 2.5 stand
// 5 apart just outside each edge line, touching it and each other; a stretch at the end of a
// wall shorter than 5 gets no circle. Spacing and radius are fixed, whatever the collision
// grid's cell size.
struct MapBorder {
    static constexpr float kCircleRadius = 2.5f;
    static constexpr float kCircleSpacing = 5.0f;
    static constexpr float kWallHeight = 3.0f;

    struct Wall {
        const char* side; // "left", "right", "far", "near"
        Engine::Vector3 position;
        Engine::Vector3 scale;
        std::vector<Engine::Vector3> circles;
    };

    // Left (-x), right (+x), far (+z), near (-z), for half extents mapWidth and mapLength.
    static std::vector<Wall> Walls(float mapWidth, float mapLength);
};

} // namespace Roadix
