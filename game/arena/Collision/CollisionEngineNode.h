#pragma once

#include "game/arena/Collision/IInteractable.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Roadix {

class CollisionEngineCollider;
struct CollisionGrid;

// One square cell of the collision grid: the colliders whose cell range contains it, in the
// order they were filed. Only what a walk reads lives here, in one cache line; how many of
// its entries each walk may pair with is kept by the grid in one dense array, so that a walk
// skips the cells it has nothing to do in without reading them.
class alignas(64) CollisionEngineNode {
public:
    struct Index {
        int x = 0;
        int y = 0;
        friend bool operator==(Index a, Index b) { return a.x == b.x && a.y == b.y; }
    };

    // Per need (see WalkNeeds), how many entries of a cell meet it.
    struct StartCounts {
        std::int32_t counts[4] = {};
    };

    // A filed collider with the cell range it was filed with (stable until it is refiled) and
    // copies of what the contact test reads, so that a walk reads the cell, not every
    // collider in it; the collider keeps the copies current. The position and radius are
    // copied for static colliders only (most of them, and rarely moved); an active one is
    // read where it is.
    // 48 bytes: a cell's usual four fill three cache lines.
    struct Entry {
        // A cell index in half the room; the grid has fewer cells a side than it holds.
        struct Cell {
            std::int16_t x = 0;
            std::int16_t y = 0;
            Cell() = default;
            Cell(Index index) : x(static_cast<std::int16_t>(index.x)), y(static_cast<std::int16_t>(index.y)) {}
            operator Index() const { return {x, y}; }
        };

        CollisionEngineCollider* collider;
        const IInteractable::Life* owner;
        Cell min;
        Cell max;
        Engine::Vector3 at;
        float radius;
        int layer;
        bool removed;
        bool isStatic;
        // Where min lies relative to the cell that holds the entry (StartsOf); set by the cell.
        std::uint8_t starts = 0;
    };

    // counts is the cell's slot in the grid's dense array; it outlives the cell.
    CollisionEngineNode(int x, int y, StartCounts* counts) : counts_(counts), pos{x, y} {}

    void RegisterCollider(CollisionEngineCollider* collider);
    // Files the collider of entry with that copy of it.
    void RegisterEntry(const Entry& entry);
    // Files fresh.collider, which is filed here already, anew with its new cell range: what
    // UnregisterCollider and then RegisterEntry do, in one step.
    void RefileEntry(const Entry& fresh);
    void UnregisterCollider(CollisionEngineCollider* collider);
    // Replaces the copy of fresh.collider, which is filed here with the same cell range.
    void RefreshEntry(const Entry& fresh);
    bool IsEmpty() const { return colliders.empty(); }
    bool Contains(const CollisionEngineCollider* collider) const;

    // Whether a collider whose range begins at min may have a contact reported in cell (x, z)
    // whose counts are these: a pair is reported in the first cell it shares; beyond the
    // first column of the walker's range that can only be a cell where the other's range
    // begins along x, beyond its first row one where it begins along z. A false answer is
    // exact; a true one only says the cell is worth a walk.
    static bool MayReport(const StartCounts& counts, int x, int z, Index min)
    {
        return counts.counts[WalkNeeds(x, z, min)] > 0;
    }
    // Tests collider against every other collider in each cell of its range, x outer, z
    // inner, calling its callback for each contact, until the collider is removed. A pair
    // sharing several cells is reported once for each of them, all in the first cell they
    // share (lowest x, then lowest z), so the distance is tested once per pair. Callbacks may
    // move, add or remove colliders of a cell: from the first contact on, the walk of that
    // cell goes over a copy of the rest.
    static void WalkRange(CollisionGrid& grid, CollisionEngineCollider& collider);

    // Draws the cell's colliders and, unless it holds only bonus items, its square.
    void DrawDebug(const CollisionGrid& grid) const;

    std::vector<Entry> colliders;

private:
    StartCounts* counts_;

public:
    Index pos;
    // Bumped whenever a collider is filed in or out, so a walk knows whether its list held.
    std::uint32_t version = 0;

private:
    int walks_ = 0;
    // The lists kept for walks past their first contact (see Changing), made on first need.
    struct KeptLists {
        std::vector<std::pair<std::uint32_t, std::vector<CollisionEngineCollider*>>> lists;
    };
    std::unique_ptr<KeptLists> kept_;

    // Before the list changes while walks are past their first contact: keeps the list of
    // this version for them (once per version), so walks copy nothing while nothing changes.
    void Changing();
    const std::vector<CollisionEngineCollider*>& KeptList(std::uint32_t held) const;
    // The walk of this cell; true when a contact was found (callbacks may have run). Counts
    // every report in reports.
    bool Walk(CollisionEngineCollider& collider, std::uint64_t& reports);
    // Reports the collider at index times, while neither side is removed.
    void Report(CollisionEngineCollider& collider, std::size_t index, int times, std::uint32_t held,
                std::uint64_t& reports);

    // What the walker's place in its range asks of an entry's start: kStartsX beyond the
    // first column, kStartsZ beyond the first row.
    static constexpr std::uint8_t kStartsX = 1, kStartsZ = 2, kStartsMask = 3;
    // Room made on the first filing, so that filing rarely allocates once a match runs.
    static constexpr std::size_t kInitialRoom = 4;
    static std::uint8_t WalkNeeds(int x, int z, Index min)
    {
        return static_cast<std::uint8_t>((x != min.x ? kStartsX : 0) | (z != min.y ? kStartsZ : 0));
    }
    // Where the entry's range begins relative to this cell.
    std::uint8_t StartsOf(const Entry& entry) const
    {
        return static_cast<std::uint8_t>((entry.min.x == pos.x ? kStartsX : 0) | (entry.min.y == pos.y ? kStartsZ : 0));
    }
    std::size_t IndexOf(const CollisionEngineCollider* collider) const;
    // Adds delta to the count of every need the starts meet.
    void CountStarts(std::uint8_t starts, int delta)
    {
        for (std::uint8_t needs = 0; needs <= kStartsMask; ++needs)
            if ((starts & needs) == needs) counts_->counts[needs] += delta;
    }
};

} // namespace Roadix
