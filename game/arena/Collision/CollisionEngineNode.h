#pragma once

#include "platform/engine/math/Color.h"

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

    CollisionEngineNode(int x, int y, float nodeSize) : pos{x, y}, nodeSize(nodeSize) {}

    void RegisterCollider(CollisionEngineCollider* collider) { colliders.push_back(collider); }
    void UnregisterCollider(CollisionEngineCollider* collider);
    bool IsEmpty() const { return colliders.empty(); }

    // Tests collider against every other collider of the cell, calling its callback for each
    // contact; stops once collider is removed. Callbacks may move, add or remove colliders of
    // this cell: from the first contact on, the walk goes over a copy of the rest.
    void CheckForIntersect(CollisionEngineCollider& collider);

    void DrawDebug() const;

    bool IsRemoved = false;
    std::vector<CollisionEngineCollider*> colliders;
    Index pos;
    float nodeSize = 5;
    float mapHalfLength = 0;
    float mapHalfWidth = 0;
};

} // namespace Roadix
