#pragma once

#include "game/arena/Collision/CollisionEngineNode.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Roadix {

// The grid of square cells laid over the map with one cell of margin beyond each edge. Built
// once; its size does not follow later changes of the map settings. The cells point into
// the grid's arrays, so it is neither copied nor moved.
struct CollisionGrid {
    // halfWidth and halfLength are the map's half extents; the grid adds one cell to each.
    CollisionGrid(float nodeSize, float mapHalfWidth, float mapHalfLength)
        : nodeSize(nodeSize), halfWidth(mapHalfWidth + nodeSize), halfLength(mapHalfLength + nodeSize),
          nodeSizeScaler(1 / nodeSize), widthCount(SideFor(2 * halfWidth, nodeSize)),
          heightCount(SideFor(2 * halfLength, nodeSize)),
          startCounts(static_cast<std::size_t>(widthCount) * static_cast<std::size_t>(heightCount))
    {
        nodes.reserve(startCounts.size());
        for (int i = 0; i < widthCount; ++i)
            for (int j = 0; j < heightCount; ++j) nodes.emplace_back(i, j, &startCounts[CellOf(i, j)]);
    }
    CollisionGrid(const CollisionGrid&) = delete;
    CollisionGrid& operator=(const CollisionGrid&) = delete;

    // Where cell (x, z) lies in nodes and startCounts: x along the map's x axis, z along its
    // z axis.
    std::size_t CellOf(int x, int z) const
    {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(heightCount) + static_cast<std::size_t>(z);
    }
    CollisionEngineNode& Node(int x, int z) { return nodes[CellOf(x, z)]; }
    const CollisionEngineNode& Node(int x, int z) const { return nodes[CellOf(x, z)]; }

    // CountFor a side of the grid; more cells than an entry can name fail.
    static int SideFor(float extent, float size)
    {
        const int count = CountFor(extent, size);
        if (count > std::numeric_limits<std::int16_t>::max())
            throw std::length_error("CollisionGrid: too many cells along a side");
        return count;
    }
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
    // Every cell's start counts, in one array that walks read before a cell.
    std::vector<CollisionEngineNode::StartCounts> startCounts;
    std::vector<CollisionEngineNode> nodes;
    // Contacts the walks have reported so far (each callback call counts).
    std::uint64_t reports = 0;
};

} // namespace Roadix
