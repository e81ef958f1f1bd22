#include "game/arena/Collision/CollisionEngineNode.h"

#include "HalvornTools/Utils/DebugDraw.h"
#include "game/arena/Collision/CollisionEngineCollider.h"
#include "game/arena/Collision/CollisionLayers.h"

#include <algorithm>

namespace Roadix {

void CollisionEngineNode::UnregisterCollider(CollisionEngineCollider* collider)
{
    auto it = std::find(colliders.begin(), colliders.end(), collider);
    if (it != colliders.end()) colliders.erase(it);
}

void CollisionEngineNode::CheckForIntersect(CollisionEngineCollider& collider)
{
    const std::size_t count = colliders.size();
    for (std::size_t i = 0; i < count; ++i) {
        CollisionEngineCollider* other = colliders[i];
        if (!collider.Touches(*other)) continue;
        // The callbacks may change this cell: the rest of the walk goes over a copy. Every
        // collider in it stays alive until the engine's removal step, after the walk.
        const std::vector<CollisionEngineCollider*> rest(colliders.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                                         colliders.end());
        collider.InvokeAction(*other);
        for (CollisionEngineCollider* next : rest) {
            if (collider.IsRemoved) return;
            if (collider.Touches(*next)) collider.InvokeAction(*next);
        }
        return;
    }
}

void CollisionEngineNode::DrawDebug() const
{
    bool ownSquare = false;
    for (CollisionEngineCollider* collider : colliders) {
        collider->DrawDebug();
        if (collider->Layer() != CollisionLayers::kBonus || collider->Parent() == nullptr) ownSquare = true;
    }
    if (!ownSquare) return;
    const float x0 = static_cast<float>(pos.x) * nodeSize - mapHalfWidth;
    const float z0 = static_cast<float>(pos.y) * nodeSize - mapHalfLength;
    const Engine::Vector3 a(x0, 0.2f, z0), b(x0 + nodeSize, 0.2f, z0), c(x0 + nodeSize, 0.2f, z0 + nodeSize),
        d(x0, 0.2f, z0 + nodeSize);
    HalvornTools::DrawDebugLine(a, b, Engine::Color::green);
    HalvornTools::DrawDebugLine(b, c, Engine::Color::green);
    HalvornTools::DrawDebugLine(c, d, Engine::Color::green);
    HalvornTools::DrawDebugLine(d, a, Engine::Color::green);
}

} // namespace Roadix
