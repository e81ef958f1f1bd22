#pragma once

#include "game/arena/Collision/IInteractable.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Roadix {

class CollisionEngineCollider;

// One square cell of the collision grid: the colliders whose cell range contains it, in the
// order they were filed.
class CollisionEngineNode {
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
    struct Entry {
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

    CollisionEngineNode(int x, int y, float nodeSize) : pos{x, y}, nodeSize(nodeSize) {}

    void RegisterCollider(CollisionEngineCollider* collider);
    void UnregisterCollider(CollisionEngineCollider* collider);
    bool IsEmpty() const { return colliders.empty(); }
    bool Contains(const CollisionEngineCollider* collider) const;

    // Tests collider against every other collider of the cell, calling its callback for each
    // contact; stops once collider is removed. A pair sharing several cells is reported once
    // for each of them, all in the first cell they share (lowest x, then lowest z), so the
    // distance is tested once per pair. Callbacks may move, add or remove colliders of this
    // cell: from the first contact on, the walk goes over a copy of the rest.
    void CheckForIntersect(CollisionEngineCollider& collider);

    void DrawDebug() const;

    bool IsRemoved = false;
    std::vector<Entry> colliders;
    // Bumped whenever a collider is filed in or out, so a walk knows whether its list held.
    std::uint32_t version = 0;
    Index pos;
    float nodeSize = 5;
    float mapHalfLength = 0;
    float mapHalfWidth = 0;

private:
    // Before the list changes while walks are past their first contact: keeps the list of
    // this version for them (once per version), so walks copy nothing while nothing changes.
    void Changing();
    const std::vector<CollisionEngineCollider*>& KeptList(std::uint32_t held) const;
    // Reports the collider at index times, while neither side is removed.
    void Report(CollisionEngineCollider& collider, std::size_t index, int times, std::uint32_t held);

    int walks_ = 0;
    std::vector<std::pair<std::uint32_t, std::vector<CollisionEngineCollider*>>> kept_;
};

} // namespace Roadix
