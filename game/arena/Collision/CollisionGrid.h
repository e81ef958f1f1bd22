#pragma once

#include "game/arena/Collision/CollisionEngineNode.h"

#include <cmath>
#include <vector>

namespace Roadix {

// The grid of square cells laid over the map with one cell of margin beyond each edge. Built
// once; its size does not follow later changes of the map settings.
struct CollisionGrid {
    // halfWidth and halfLength are the map's half extents; the grid adds one cell to each.
    CollisionGrid(float nodeSize, float mapHalfWidth, float mapHalfLength)
        : nodeSize(nodeSize), halfWidth(mapHalfWidth + nodeSize), halfLength(mapHalfLength + nodeSize),
          nodeSizeScaler(1 / nodeSize), widthCount(CountFor(2 * halfWidth, nodeSize)),
          heightCount(CountFor(2 * halfLength, nodeSize))
    {
        nodes.reserve(static_cast<std::size_t>(widthCount) * static_cast<std::size_t>(heightCount));
        for (int i = 0; i < widthCount; ++i)
            for (int j = 0; j < heightCount; ++j) {
                CollisionEngineNode& node = nodes.emplace_back(i, j, nodeSize);
                node.mapHalfWidth = halfWidth;
                node.mapHalfLength = halfLength;
            }
    }

    // Cell (x, z): x along the map's x axis, z along its z axis.
    CollisionEngineNode& Node(int x, int z) { return nodes[static_cast<std::size_t>(x) * heightCount + z]; }
    const CollisionEngineNode& Node(int x, int z) const { return nodes[static_cast<std::size_t>(x) * heightCount + z]; }

    // floor(extent / size), plus one when something is left over.
    static int CountFor(float extent, float size)
    {
        int count = static_cast<int>(std::floor(extent / size));
        if (std::fmod(extent, size) > 0) ++count;
        return count;
    }

    float nodeSize;
    float halfWidth;  // W: the map's half width plus one cell
    float halfLength; // L: the map's half length plus one cell
    float nodeSizeScaler;
    int widthCount;
    int heightCount;
    std::vector<CollisionEngineNode> nodes;
};

} // namespace Roadix
