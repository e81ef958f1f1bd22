#pragma once

#include "game/arena/Collision/IInteractable.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Roadix {

class CollisionEngineCollider;
struct CollisionGrid;

// One square cell of the collision grid: the colliders whose cell range contains it, in the
// order they were filed. What a walk reads comes first, so that it fills the cell's first cache
// line.
class alignas(64) CollisionEngineNode {
public:
    struct Index {
        int x = 0;
        int y = 0;
        friend bool operator==(Index a, Index b) { return a.x == b.x && a.y == b.y; }
    };

    // A filed collider with the cell range it was filed with (stable until it is refiled) and
    // copies of what the contact test reads, so that a walk reads the cell, not every
    // collider in it; the collider keeps the copies current. The position and radius are
    // copied for static colliders only (most of them, and rarely moved); an active one is
    // read where it is.
    // One cache line each.
    struct alignas(64) Entry {
        CollisionEngineCollider* collider;
        Index min;
        Index max;
        Engine::Vector3 at;
        float radius;
        int layer;
        const IInteractable::Life* owner;
        bool removed;
        bool isStatic;
    };

    CollisionEngineNode(int x, int y, float nodeSize) : pos{x, y}, nodeSize(nodeSize)
    {
        // Room for a typical cell, so that filing rarely allocates once a match runs.
        colliders.reserve(kInitialRoom);
        starts_.reserve(kInitialRoom);
    }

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

    // Whether a collider whose range begins at min may have a contact reported in this cell.
    // A pair is reported in the first cell it shares; beyond the first column of the
    // walker's range that can only be a cell where the other's range begins along x, beyond
    // its first row one where it begins along z. A false answer is exact; a true one only
    // says the cell is worth a walk.
    bool MayReport(Index min) const { return startCounts_[WalkNeeds(min)] > 0; }
    // Tests collider against every other collider of the cell, calling its callback for each
    // contact; stops once collider is removed. A pair sharing several cells is reported once
    // for each of them, all in the first cell they share (lowest x, then lowest z), so the
    // distance is tested once per pair. Callbacks may move, add or remove colliders of this
    // cell: from the first contact on, the walk goes over a copy of the rest.
    void CheckForIntersect(CollisionEngineCollider& collider);
    // CheckForIntersect in every cell of the collider's range, x outer, z inner, until the
    // collider is removed.
    static void WalkRange(CollisionGrid& grid, CollisionEngineCollider& collider);

    void DrawDebug() const;
    // Contacts this cell's walks have reported so far (each callback call counts).
    std::uint64_t ContactsReported() const { return reports_; }

private:
    // Per need (see WalkNeeds), how many entries meet it, so walks skip cells without
    // reading them.
    int startCounts_[4] = {};
    int walks_ = 0;

public:
    // Bumped whenever a collider is filed in or out, so a walk knows whether its list held.
    std::uint32_t version = 0;
    Index pos;

    std::vector<Entry> colliders;

private:
    // StartsOf of each entry, in the same order: the walk looks for the entries it may pair
    // with in these bytes, and reads an entry only when its start fits.
    std::vector<std::uint8_t> starts_;

public:
    bool IsRemoved = false;
    float nodeSize = 5;
    float mapHalfLength = 0;
    float mapHalfWidth = 0;

private:
    // Before the list changes while walks are past their first contact: keeps the list of
    // this version for them (once per version), so walks copy nothing while nothing changes.
    void Changing();
    const std::vector<CollisionEngineCollider*>& KeptList(std::uint32_t held) const;
    // CheckForIntersect, inlined into the walk over a range; true when a contact was found
    // (callbacks may have run).
    bool Walk(CollisionEngineCollider& collider);
    // Reports the collider at index times, while neither side is removed.
    void Report(CollisionEngineCollider& collider, std::size_t index, int times, std::uint32_t held);

    // What the walker's place in its range asks of an entry's start: kStartsX beyond the
    // first column, kStartsZ beyond the first row.
    static constexpr std::uint8_t kStartsX = 1, kStartsZ = 2, kStartsMask = 3;
    static constexpr std::size_t kInitialRoom = 4;
    std::uint8_t WalkNeeds(Index min) const
    {
        return static_cast<std::uint8_t>((pos.x != min.x ? kStartsX : 0) | (pos.y != min.y ? kStartsZ : 0));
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
            if ((starts & needs) == needs) startCounts_[needs] += delta;
    }

    std::uint64_t reports_ = 0;
    std::vector<std::pair<std::uint32_t, std::vector<CollisionEngineCollider*>>> kept_;
};

} // namespace Roadix
