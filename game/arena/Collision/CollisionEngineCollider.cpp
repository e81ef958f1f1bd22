/*
 * Keeps a collider's copies in the grid's cells in step with its state, and decides whether two
 * colliders touch. Moving a circle runs UpdateNodes, which has CalcAABB work out the new cell
 * range and then files, refiles or merely refreshes the copies. While filed_ is set, MinAABB and
 * MaxAABB must name the cells that hold the collider, since unfiling, refreshing and the
 * destructor go by them. Tick hands the collider to the cell walk, while CheckForIntersect tests a
 * single pair. The shape operations throw here and need a derived class.
 */
#include "game/arena/Collision/CollisionEngineCollider.h"

#include "game/arena/Collision/CollisionGrid.h"

#include <algorithm>
#include <stdexcept>

namespace Roadix {

CollisionEngineCollider::CollisionEngineCollider(bool isStatic, CollisionCallback action)
    : isStatic_(isStatic), action_(std::move(action))
{
}

CollisionEngineCollider::~CollisionEngineCollider()
{
    // The cells keep raw pointers to the collider, so it must leave them before its memory goes.
    if (filed_ && grid_) FileInto(MinAABB, MaxAABB, false);
}

Engine::Vector3 CollisionEngineCollider::Center() const
{
    return center_;
}

// Only stores the point; a shape that covers cells overrides this to refile as well.
void CollisionEngineCollider::SetCenter(Engine::Vector3 center)
{
    center_ = center;
}

// One-sided: on a contact this collider's callback runs, the other's does not.
bool CollisionEngineCollider::CheckForIntersect(ICollisionEngineCollider& other)
{
    auto* collider = dynamic_cast<CollisionEngineCollider*>(&other);
    if (!collider) throw std::logic_error("Unknow collider");
    if (!Touches(*collider)) return false;
    InvokeAction(*collider);
    return true;
}

bool CollisionEngineCollider::Touches(const CollisionEngineCollider& other) const
{
    if (&other == this || IsRemoved) return false;
    // Removed during this walk: not touched again, although still filed until the removal step.
    if (other.IsRemoved) return false;
    // Two colliders without an owner do not count as having the same one, so they can touch.
    if (!other.parent_.IsEmpty() && other.parent_ == parent_) return false;
    // The test goes one way: this collider's mask against the other's layer. A may therefore touch
    // B while B does not touch A.
    if (!CompareLayers(other)) return false;
    if (!ignoredColliders_.empty() &&
        std::find(ignoredColliders_.begin(), ignoredColliders_.end(), &other) != ignoredColliders_.end())
        return false;
    if (other.shape_ != shape_ || shape_ == Shape::None) {
        if (shape_ == Shape::None) throw std::logic_error("CheckForIntersect is not implemented for a collider without a shape");
        throw std::logic_error("Unknow collider");
    }
    if (!ShapeTouches(other)) return false;
    // An owner that has been destroyed, or no longer counts (a dead car), is not reported.
    if (!other.parent_.IsEmpty() && !other.parent_.Counts()) return false;
    return true;
}

bool CollisionEngineCollider::TouchesUnshaped(const CollisionEngineNode::Entry& other) const
{
    return Touches(*other.collider); // the general path reports the fault
}

CollisionEngineNode::Entry CollisionEngineCollider::MakeEntry() const
{
    // The copy lets a cell test owner, layer, removal and, for static colliders, position and
    // radius without reading the collider itself.
    return CollisionEngineNode::Entry{.collider = const_cast<CollisionEngineCollider*>(this),
                                      .owner = parent_.Key(),
                                      .min = MinAABB,
                                      .max = MaxAABB,
                                      .at = center_,
                                      .radius = radius_,
                                      .layer = layer_,
                                      .removed = IsRemoved,
                                      .isStatic = isStatic_};
}

void CollisionEngineCollider::RefreshEntries()
{
    if (!grid_ || !filed_) return;
    const CollisionEngineNode::Entry fresh = MakeEntry();
    for (int x = MinAABB.x; x <= MaxAABB.x; ++x)
        for (int z = MinAABB.y; z <= MaxAABB.y; ++z) grid_->Node(x, z).RefreshEntry(fresh);
}

// The flag is set before the refresh because MakeEntry copies it. The collider stays filed, so a
// walk over its cells can go on.
void CollisionEngineCollider::Remove()
{
    IsRemoved = true;
    RefreshEntries();
}

void CollisionEngineCollider::Tick()
{
    // A collider that is in no grid has no valid range to walk.
    if (!grid_ || !filed_) return;
    CollisionEngineNode::WalkRange(*grid_, *this);
}

void CollisionEngineCollider::DrawDebug()
{
    throw std::logic_error("DrawDebug is not implemented for a collider without a shape");
}

void CollisionEngineCollider::CalcAABB()
{
    throw std::logic_error("CalcAABB is not implemented for a collider without a shape");
}

bool CollisionEngineCollider::ShapeTouches(const CollisionEngineCollider&) const
{
    throw std::logic_error("CheckForIntersect is not implemented for a collider without a shape");
}

void CollisionEngineCollider::FileInto(CollisionEngineNode::Index min, CollisionEngineNode::Index max, bool add)
{
    // An empty range, such as 0 to -1, runs neither loop, so it files and unfiles nothing.
    if (add) {
        const CollisionEngineNode::Entry entry = MakeEntry();
        for (int x = min.x; x <= max.x; ++x)
            for (int z = min.y; z <= max.y; ++z) grid_->Node(x, z).RegisterEntry(entry);
        return;
    }
    for (int x = min.x; x <= max.x; ++x)
        for (int z = min.y; z <= max.y; ++z) grid_->Node(x, z).UnregisterCollider(this);
}

namespace {
bool InRange(int x, int z, CollisionEngineNode::Index min, CollisionEngineNode::Index max)
{
    // Both ends count as inside, and the y of an Index holds the cell's z.
    return min.x <= x && x <= max.x && min.y <= z && z <= max.y;
}
} // namespace

// Expects the new range in MinAABB and MaxAABB already. Going from x cells 3..4 to 4..5 in one
// row, it leaves cell 3, refiles the entry in cell 4 and registers a new one in cell 5.
void CollisionEngineCollider::Refile(CollisionEngineNode::Index oldMin, CollisionEngineNode::Index oldMax)
{
    for (int x = oldMin.x; x <= oldMax.x; ++x)
        for (int z = oldMin.y; z <= oldMax.y; ++z)
            if (!InRange(x, z, MinAABB, MaxAABB)) grid_->Node(x, z).UnregisterCollider(this);
    const CollisionEngineNode::Entry entry = MakeEntry();
    for (int x = MinAABB.x; x <= MaxAABB.x; ++x)
        for (int z = MinAABB.y; z <= MaxAABB.y; ++z) {
            CollisionEngineNode& node = grid_->Node(x, z);
            if (InRange(x, z, oldMin, oldMax)) node.RefileEntry(entry);
            else node.RegisterEntry(entry);
        }
    filed_ = true;
}

void CollisionEngineCollider::RegisterIntoActiveNodes()
{
    // The filed_ test prevents a second entry in the same cells. The flag is set even for an empty
    // range, so the next change of range goes through Refile.
    if (!grid_ || filed_ || retired_) return;
    FileInto(MinAABB, MaxAABB, true);
    filed_ = true;
}

void CollisionEngineCollider::UnregisterFromActiveNodes()
{
    if (!grid_ || !filed_) return;
    FileInto(MinAABB, MaxAABB, false);
    filed_ = false;
}

void CollisionEngineCollider::UpdateNodes()
{
    if (!grid_ || retired_) return;
    // Saved before CalcAABB overwrites them, since Refile needs the old range to find the cells to
    // leave.
    const CollisionEngineNode::Index oldMin = MinAABB;
    const CollisionEngineNode::Index oldMax = MaxAABB;
    const bool wasFiled = filed_;
    CalcAABB();
    // Most moves stay within the same cells: only the cells' copies change then.
    if (wasFiled && oldMin == MinAABB && oldMax == MaxAABB) {
        // Contact tests read an active collider's centre and radius in place, so only a static one
        // needs fresh copies here.
        if (isStatic_) RefreshEntries();
        return;
    }
    if (wasFiled) Refile(oldMin, oldMax);
    else RegisterIntoActiveNodes();
}

void CollisionEngineCollider::IgnoreCollision(const ICollisionEngineCollider* other, bool ignore)
{
    // Searching first keeps each pointer in the list at most once and makes lifting an ignore that
    // was never set harmless. The pointer is only compared, and the ignore works for this
    // collider's own tests alone.
    auto it = std::find(ignoredColliders_.begin(), ignoredColliders_.end(), other);
    if (ignore && it == ignoredColliders_.end()) ignoredColliders_.push_back(other);
    if (!ignore && it != ignoredColliders_.end()) ignoredColliders_.erase(it);
}

void CollisionEngineCollider::Dispose()
{
    // IsRemoved stays as it was, so a later UpdateNodes files the collider again unless it has
    // been retired.
    UnregisterFromActiveNodes();
}

} // namespace Roadix
