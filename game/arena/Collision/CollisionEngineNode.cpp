#include "game/arena/Collision/CollisionEngineNode.h"

#include "game/arena/Collision/CollisionEngineCollider.h"
#include "game/arena/Collision/CollisionGrid.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "game/arena/Debug/DebugUtils.h"

#include <algorithm>

namespace Roadix {

void CollisionEngineNode::RegisterCollider(CollisionEngineCollider* collider)
{
    RegisterEntry(collider->MakeEntry());
}

void CollisionEngineNode::RegisterEntry(const Entry& entry)
{
    static_assert(sizeof(startCounts_) / sizeof(int) == kStartsMask + 1, "one count per need");
    Changing();
    colliders.push_back(entry);
    const std::uint8_t starts = StartsOf(entry);
    starts_.push_back(starts);
    CountStarts(starts, 1);
    ++version;
}

void CollisionEngineNode::RefileEntry(const Entry& fresh)
{
    const std::size_t index = IndexOf(fresh.collider);
    if (index == colliders.size()) {
        RegisterEntry(fresh);
        return;
    }
    Changing();
    CountStarts(starts_[index], -1);
    // What filing out (the last takes its place) and in again (at the end) leaves.
    colliders[index] = colliders.back();
    starts_[index] = starts_.back();
    colliders.back() = fresh;
    const std::uint8_t starts = StartsOf(fresh);
    starts_.back() = starts;
    CountStarts(starts, 1);
    ++version;
}

std::size_t CollisionEngineNode::IndexOf(const CollisionEngineCollider* collider) const
{
    std::size_t i = 0;
    while (i < colliders.size() && colliders[i].collider != collider) ++i;
    return i;
}

void CollisionEngineNode::UnregisterCollider(CollisionEngineCollider* collider)
{
    const std::size_t index = IndexOf(collider);
    if (index == colliders.size()) return;
    Changing();
    CountStarts(starts_[index], -1);
    // Swap with the last: the cell's order is free, and this keeps removal cheap.
    if (index + 1 != colliders.size()) {
        colliders[index] = colliders.back();
        starts_[index] = starts_.back();
    }
    colliders.pop_back();
    starts_.pop_back();
    ++version;
}

void CollisionEngineNode::RefreshEntry(const Entry& fresh)
{
    const std::size_t index = IndexOf(fresh.collider);
    if (index == colliders.size()) return;
    const std::uint8_t was = starts_[index], is = StartsOf(fresh);
    colliders[index] = fresh;
    if (was == is) return;
    starts_[index] = is;
    CountStarts(was, -1);
    CountStarts(is, 1);
}

bool CollisionEngineNode::Contains(const CollisionEngineCollider* collider) const
{
    return IndexOf(collider) != colliders.size();
}

void CollisionEngineNode::Changing()
{
    if (walks_ == 0) return;
    for (const auto& kept : kept_)
        if (kept.first == version) return;
    auto& list = kept_.emplace_back(version, std::vector<CollisionEngineCollider*>()).second;
    list.reserve(colliders.size());
    for (const Entry& entry : colliders) list.push_back(entry.collider);
}

const std::vector<CollisionEngineCollider*>& CollisionEngineNode::KeptList(std::uint32_t held) const
{
    for (const auto& kept : kept_)
        if (kept.first == held) return kept.second;
    // Unreachable: the first change after a walk's contact keeps the list it walks.
    static const std::vector<CollisionEngineCollider*> none;
    return none;
}

namespace {
// How many cells two ranges share when this cell is the first of them, else 0.
inline int SharedHere(CollisionEngineNode::Index here, CollisionEngineNode::Index minA, CollisionEngineNode::Index maxA,
                      CollisionEngineNode::Index minB, CollisionEngineNode::Index maxB)
{
    const int fromX = std::max(minA.x, minB.x), fromZ = std::max(minA.y, minB.y);
    if (fromX != here.x || fromZ != here.y) return 0;
    return (std::min(maxA.x, maxB.x) - fromX + 1) * (std::min(maxA.y, maxB.y) - fromZ + 1);
}
// SharedHere for an entry whose start fits the walk's needs, when this cell lies in the
// walker's range: this cell is then the first they share.
inline int SharedFrom(CollisionEngineNode::Index here, CollisionEngineNode::Index maxA, CollisionEngineNode::Index maxB)
{
    return (std::min(maxA.x, maxB.x) - here.x + 1) * (std::min(maxA.y, maxB.y) - here.y + 1);
}
} // namespace

void CollisionEngineNode::Report(CollisionEngineCollider& collider, std::size_t index, int times, std::uint32_t held)
{
    CollisionEngineCollider* other = colliders[index].collider;
    for (int k = 0; k < times; ++k) {
        if (collider.IsRemoved) return;
        // While the list holds, the cell's copy says whether other was removed (the collider
        // keeps it current), without a read of other itself.
        if (version == held ? colliders[index].removed : other->IsRemoved) return;
        ++reports_;
        collider.InvokeAction(*other);
    }
}

[[gnu::always_inline]] inline bool CollisionEngineNode::Walk(CollisionEngineCollider& collider)
{
    const Index minA = collider.MinAABB, maxA = collider.MaxAABB;
    const std::uint8_t needs = WalkNeeds(minA);
    const std::size_t count = colliders.size();
    const std::uint8_t* starts = starts_.data();
    // Inside the walker's range every entry whose start fits shares its first cell with the
    // walker here; a walker refiled by a callback may walk cells outside its new range.
    const bool inside = minA.x <= pos.x && pos.x <= maxA.x && minA.y <= pos.y && pos.y <= maxA.y;
    auto sharedWith = [&](const Entry& entry) {
        return inside ? SharedFrom(pos, maxA, entry.max) : SharedHere(pos, minA, maxA, entry.min, entry.max);
    };
    for (std::size_t i = 0; i < count; ++i) {
        if ((starts[i] & needs) != needs) continue;
        const Entry& entry = colliders[i];
        if (!inside && SharedHere(pos, minA, maxA, entry.min, entry.max) == 0) continue;
        if (!collider.Touches(entry)) continue;
        const int shared = sharedWith(entry);
        // The callbacks may change this cell. While its list holds (no collider filed in or
        // out), the walk goes on over it, whose copies the colliders keep current; once it
        // changes, over the list as it was at the first contact (kept by the first change),
        // with the colliders read where they are now. Every one of them stays alive until
        // the engine's removal step.
        const std::uint32_t held = version;
        ++walks_;
        struct Leave {
            CollisionEngineNode& node;
            ~Leave()
            {
                if (--node.walks_ == 0) node.kept_.clear();
            }
        } leave{*this};
        Report(collider, i, shared, held);
        for (std::size_t j = i + 1; j < count; ++j) {
            if (collider.IsRemoved) return true;
            if (version == held) {
                if ((starts_[j] & needs) != needs) continue;
                const Entry& next = colliders[j];
                if (!inside && SharedHere(pos, minA, maxA, next.min, next.max) == 0) continue;
                if (collider.Touches(next)) Report(collider, j, sharedWith(next), held);
            } else {
                CollisionEngineCollider& next = *KeptList(held)[j];
                const int times = SharedHere(pos, minA, maxA, next.MinAABB, next.MaxAABB);
                if (times == 0 || !collider.Touches(next)) continue;
                for (int k = 0; k < times; ++k) {
                    if (collider.IsRemoved || next.IsRemoved) break;
                    ++reports_;
                    collider.InvokeAction(next);
                }
            }
        }
        return true;
    }
    return false;
}

void CollisionEngineNode::CheckForIntersect(CollisionEngineCollider& collider)
{
    Walk(collider);
}

void CollisionEngineNode::WalkRange(CollisionGrid& grid, CollisionEngineCollider& collider)
{
    const Index min = collider.MinAABB, max = collider.MaxAABB;
    // Where the walker's range begins now: only its callbacks can refile it.
    Index from = min;
    for (int x = min.x; x <= max.x; ++x) {
        CollisionEngineNode* node = &grid.Node(x, min.y);
        for (int z = min.y; z <= max.y; ++z, ++node) {
            if (!node->MayReport(from)) continue;
            if (!node->Walk(collider)) continue; // no callback ran: nothing changed
            if (collider.IsRemoved) return;
            from = collider.MinAABB;
        }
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
