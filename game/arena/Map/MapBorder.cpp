/*
 * Computes the border walls and their circles from the two half extents alone, keeping no state.
 * The loops fill the walls by index, so the order left, right, far, near must stay in step with
 * them.
 */
#include "game/arena/Map/MapBorder.h"

#include <cmath>

namespace Roadix {

using Engine::Vector3;

std::vector<MapBorder::Wall> MapBorder::Walls(float mapWidth, float mapLength)
{
    // The extents are halves, hence the doubling: mapWidth 101 gives floor(202 / 5) = 40 circles,
    // which leaves 2 units bare at the +x end.
    const int nw = static_cast<int>(std::floor(2.0f * mapWidth / kCircleSpacing));
    const int nl = static_cast<int>(std::floor(2.0f * mapLength / kCircleSpacing));
    const float r = kCircleRadius;
    const float y = kWallHeight / 2.0f;
    std::vector<Wall> walls = {
        {"left", Vector3(-mapWidth, y, 0), Vector3(1, kWallHeight, 2 * mapLength), {}},
        {"right", Vector3(mapWidth, y, 0), Vector3(1, kWallHeight, 2 * mapLength), {}},
        {"far", Vector3(0, y, mapLength), Vector3(2 * mapWidth, kWallHeight, 1), {}},
        {"near", Vector3(0, y, -mapLength), Vector3(2 * mapWidth, kWallHeight, 1), {}},
    };
    for (int i = 0; i < nl; ++i) {
        // Adding r sets the first circle fully inside the edge's length: for mapLength 100 the
        // centres run from -97.5 to 97.5.
        const float z = kCircleSpacing * static_cast<float>(i) - mapLength + r;
        walls[0].circles.emplace_back(-mapWidth - r, 0.0f, z);
        walls[1].circles.emplace_back(mapWidth + r, 0.0f, z);
    }
    for (int i = 0; i < nw; ++i) {
        const float x = kCircleSpacing * static_cast<float>(i) - mapWidth + r;
        walls[2].circles.emplace_back(x, 0.0f, mapLength + r);
        walls[3].circles.emplace_back(x, 0.0f, -mapLength - r);
    }
    return walls;
}

} // namespace Roadix
