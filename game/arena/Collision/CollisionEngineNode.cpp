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
    static_assert(sizeof(StartCounts::counts) / sizeof(std::int32_t) == kStartsMask + 1, "one count per need");
    static_assert(sizeof(void*) != 8 || sizeof(Entry) == 48, "an entry in 48 bytes");
    Changing();
    if (colliders.capacity() == 0) colliders.reserve(kInitialRoom);
    Entry& filed = colliders.emplace_back(entry);
    filed.starts = StartsOf(entry);
    CountStarts(filed.starts, 1);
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
    CountStarts(colliders[index].starts, -1);
    // What filing out (the last takes its place) and in again (at the end) leaves.
    colliders[index] = colliders.back();
    Entry& filed = colliders.back() = fresh;
    filed.starts = StartsOf(fresh);
    CountStarts(filed.starts, 1);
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
    CountStarts(colliders[index].starts, -1);
    // Swap with the last: the cell's order is free, and this keeps removal cheap.
    if (index + 1 != colliders.size()) colliders[index] = colliders.back();
    colliders.pop_back();
    ++version;
}

void CollisionEngineNode::RefreshEntry(const Entry& fresh)
{
    const std::size_t index = IndexOf(fresh.collider);
    if (index == colliders.size()) return;
    const std::uint8_t was = colliders[index].starts, is = StartsOf(fresh);
    Entry& filed = colliders[index] = fresh;
    filed.starts = is;
    if (was == is) return;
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
    if (!kept_) kept_ = std::make_unique<KeptLists>();
    for (const auto& kept : kept_->lists)
        if (kept.first == version) return;
    auto& list = kept_->lists.emplace_back(version, std::vector<CollisionEngineCollider*>()).second;
    list.reserve(colliders.size());
    for (const Entry& entry : colliders) list.push_back(entry.collider);
}

const std::vector<CollisionEngineCollider*>& CollisionEngineNode::KeptList(std::uint32_t held) const
{
    if (kept_)
        for (const auto& kept : kept_->lists)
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

void CollisionEngineNode::Report(CollisionEngineCollider& collider, std::size_t index, int times, std::uint32_t held,
                                 std::uint64_t& reports)
{
    CollisionEngineCollider* other = colliders[index].collider;
    for (int k = 0; k < times; ++k) {
        if (collider.IsRemoved) return;
        // While the list holds, the cell's copy says whether other was removed (the collider
        // keeps it current), without a read of other itself.
        if (version == held ? colliders[index].removed : other->IsRemoved) return;
        ++reports;
        collider.InvokeAction(*other);
    }
}

[[gnu::always_inline]] inline bool CollisionEngineNode::Walk(CollisionEngineCollider& collider, std::uint64_t& reports)
{
    const Index minA = collider.MinAABB, maxA = collider.MaxAABB;
    const std::uint8_t needs = WalkNeeds(pos.x, pos.y, minA);
    const std::size_t count = colliders.size();
    const Entry* entries = colliders.data();
    // Inside the walker's range every entry whose start fits shares its first cell with the
    // walker here; a walker refiled by a callback may walk cells outside its new range.
    const bool inside = minA.x <= pos.x && pos.x <= maxA.x && minA.y <= pos.y && pos.y <= maxA.y;
    auto sharedWith = [&](const Entry& entry) {
        return inside ? SharedFrom(pos, maxA, entry.max) : SharedHere(pos, minA, maxA, entry.min, entry.max);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries[i];
        if ((entry.starts & needs) != needs) continue;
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
                if (--node.walks_ == 0 && node.kept_) node.kept_->lists.clear();
            }
        } leave{*this};
        Report(collider, i, shared, held, reports);
        for (std::size_t j = i + 1; j < count; ++j) {
            if (collider.IsRemoved) return true;
            if (version == held) {
                const Entry& next = colliders[j];
                if ((next.starts & needs) != needs) continue;
                if (!inside && SharedHere(pos, minA, maxA, next.min, next.max) == 0) continue;
                if (collider.Touches(next)) Report(collider, j, sharedWith(next), held, reports);
            } else {
                CollisionEngineCollider& next = *KeptList(held)[j];
                const int times = SharedHere(pos, minA, maxA, next.MinAABB, next.MaxAABB);
                if (times == 0 || !collider.Touches(next)) continue;
                for (int k = 0; k < times; ++k) {
                    if (collider.IsRemoved || next.IsRemoved) break;
                    ++reports;
                    collider.InvokeAction(next);
                }
            }
        }
        return true;
    }
    return false;
}

void CollisionEngineNode::WalkRange(CollisionGrid& grid, CollisionEngineCollider& collider)
{
    const Index min = collider.MinAABB, max = collider.MaxAABB;
    // Where the walker's range begins now: only its callbacks can refile it.
    Index from = min;
    for (int x = min.x; x <= max.x; ++x) {
        // The counts first, which lie side by side along z; a cell only where they say so.
        const std::size_t first = grid.CellOf(x, min.y);
        const StartCounts* counts = &grid.startCounts[first];
        CollisionEngineNode* node = &grid.nodes[first];
        for (int z = min.y; z <= max.y; ++z, ++counts, ++node) {
            if (!MayReport(*counts, x, z, from)) continue;
            if (!node->Walk(collider, grid.reports)) continue; // no callback ran: nothing changed
            if (collider.IsRemoved) return;
            from = collider.MinAABB;
        }
    }
}

void CollisionEngineNode::DrawDebug(const CollisionGrid& grid) const
{
    bool ownSquare = false;
    for (const Entry& entry : colliders) {
        CollisionEngineCollider* collider = entry.collider;
        collider->DrawDebug();
        if (collider->Layer() != CollisionLayers::kBonus || collider->Parent() == nullptr) ownSquare = true;
    }
    if (!ownSquare) return;
    const float x0 = static_cast<float>(pos.x) * grid.nodeSize - grid.halfWidth;
    const float z0 = static_cast<float>(pos.y) * grid.nodeSize - grid.halfLength;
    DebugUtils::DrawQuad(Engine::Vector3(x0, 0, z0), grid.nodeSize, grid.nodeSize, Engine::Color::green);
}

} // namespace Roadix
