#include "game/arena/Collision/CollisionEngineNode.h"

#include "game/arena/Collision/CollisionEngineCollider.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "game/arena/Debug/DebugUtils.h"

#include <algorithm>

namespace Roadix {

void CollisionEngineNode::RegisterCollider(CollisionEngineCollider* collider)
{
    colliders.push_back(collider->MakeEntry());
    ++version;
}

void CollisionEngineNode::UnregisterCollider(CollisionEngineCollider* collider)
{
    auto it = std::find_if(colliders.begin(), colliders.end(), [collider](const Entry& e) { return e.collider == collider; });
    if (it != colliders.end()) {
        // Swap with the last: the cell's order is free, and this keeps removal cheap.
        if (it + 1 != colliders.end()) *it = colliders.back();
        colliders.pop_back();
        ++version;
    }
}

bool CollisionEngineNode::Contains(const CollisionEngineCollider* collider) const
{
    return std::any_of(colliders.begin(), colliders.end(), [collider](const Entry& e) { return e.collider == collider; });
}

namespace {
// The rest of a cell at a walk's first contact, reused across walks; one per nesting level,
// since a callback could in principle start another walk.
std::vector<std::vector<CollisionEngineCollider*>>& RestBuffers()
{
    static std::vector<std::vector<CollisionEngineCollider*>> buffers;
    return buffers;
}
std::size_t restDepth = 0;

// How many cells two ranges share when this cell is the first of them, else 0.
int SharedHere(CollisionEngineNode::Index here, CollisionEngineNode::Index minA, CollisionEngineNode::Index maxA,
               CollisionEngineNode::Index minB, CollisionEngineNode::Index maxB)
{
    const int fromX = std::max(minA.x, minB.x), fromZ = std::max(minA.y, minB.y);
    if (fromX != here.x || fromZ != here.y) return 0;
    return (std::min(maxA.x, maxB.x) - fromX + 1) * (std::min(maxA.y, maxB.y) - fromZ + 1);
}
} // namespace

void CollisionEngineNode::CheckForIntersect(CollisionEngineCollider& collider)
{
    const Index minA = collider.MinAABB, maxA = collider.MaxAABB;
    auto report = [&](CollisionEngineCollider& other, int times) {
        for (int k = 0; k < times; ++k) {
            if (collider.IsRemoved || other.IsRemoved) return;
            collider.InvokeAction(other);
        }
    };
    const std::size_t count = colliders.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = colliders[i];
        const int shared = SharedHere(pos, minA, maxA, entry.min, entry.max);
        if (shared == 0 || !collider.Touches(entry)) continue;
        // The callbacks may change this cell. While its list holds (no collider filed in or
        // out), the walk goes on over it, whose copies the colliders keep current; once it
        // changes, over the colliders that were left at the first contact, read where they
        // are now. Every one of them stays alive until the engine's removal step.
        auto& buffers = RestBuffers();
        if (buffers.size() <= restDepth) buffers.resize(restDepth + 1);
        const std::size_t depth = restDepth++;
        struct Leave {
            ~Leave() { --restDepth; }
        } leave;
        buffers[depth].clear();
        for (std::size_t j = i + 1; j < count; ++j) buffers[depth].push_back(colliders[j].collider);
        const std::uint32_t held = version;
        report(*entry.collider, shared);
        // Index, not iterator: a nested walk may grow the list of buffers.
        for (std::size_t j = 0; j < RestBuffers()[depth].size(); ++j) {
            if (collider.IsRemoved) return;
            if (version == held) {
                const Entry& next = colliders[i + 1 + j];
                const int times = SharedHere(pos, minA, maxA, next.min, next.max);
                if (times > 0 && collider.Touches(next)) report(*next.collider, times);
            } else {
                CollisionEngineCollider& next = *RestBuffers()[depth][j];
                const int times = SharedHere(pos, minA, maxA, next.MinAABB, next.MaxAABB);
                if (times > 0 && collider.Touches(next)) report(next, times);
            }
        }
        return;
    }
}

void CollisionEngineNode::DrawDebug() const
{
    bool ownSquare = false;
    for (const Entry& entry : colliders) {
        CollisionEngineCollider* collider = entry.collider;
        collider->DrawDebug();
        if (collider->Layer() != CollisionLayers::kBonus || collider->Parent() == nullptr) ownSquare = true;
    }
    if (!ownSquare) return;
    const float x0 = static_cast<float>(pos.x) * nodeSize - mapHalfWidth;
    const float z0 = static_cast<float>(pos.y) * nodeSize - mapHalfLength;
    DebugUtils::DrawQuad(Engine::Vector3(x0, 0, z0), nodeSize, nodeSize, Engine::Color::green);
}

} // namespace Roadix
