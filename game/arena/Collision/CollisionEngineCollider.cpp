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
    if (filed_ && grid_) FileInto(MinAABB, MaxAABB, false);
}

Engine::Vector3 CollisionEngineCollider::Center() const
{
    return center_;
}

void CollisionEngineCollider::SetCenter(Engine::Vector3 center)
{
    center_ = center;
}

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
    if (!other.parent_.IsEmpty() && other.parent_ == parent_) return false;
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

bool CollisionEngineCollider::Touches(const CollisionEngineNode::Entry& other) const
{
    if (other.collider == this || IsRemoved || other.removed) return false;
    if (other.owner && other.owner == parent_.Key()) return false;
    if (layerMask_ != -1 && layerMask_ != other.layer) return false;
    if (!ignoredColliders_.empty() &&
        std::find(ignoredColliders_.begin(), ignoredColliders_.end(), other.collider) != ignoredColliders_.end())
        return false;
    if (shape_ != Shape::Circle) return Touches(*other.collider); // the general path reports the fault
    Engine::Vector3 at(other.x, other.y, other.z);
    float radius = other.radius;
    if (!other.isStatic) {
        at = other.collider->center_;
        radius = other.collider->radius_;
    }
    const float dx = center_.x - at.x, dy = center_.y - at.y, dz = center_.z - at.z;
    const float reach = radius_ + radius;
    if (dx * dx + dy * dy + dz * dz > reach * reach) return false;
    return !other.owner || InteractableHandle::Counts(other.owner);
}

CollisionEngineNode::Entry CollisionEngineCollider::MakeEntry() const
{
    return CollisionEngineNode::Entry{const_cast<CollisionEngineCollider*>(this),
                                      MinAABB,
                                      MaxAABB,
                                      center_.x,
                                      center_.y,
                                      center_.z,
                                      radius_,
                                      layer_,
                                      parent_.Key(),
                                      IsRemoved,
                                      isStatic_};
}

void CollisionEngineCollider::RefreshEntries()
{
    if (!grid_ || !filed_) return;
    const CollisionEngineNode::Entry fresh = MakeEntry();
    for (int x = MinAABB.x; x <= MaxAABB.x; ++x)
        for (int z = MinAABB.y; z <= MaxAABB.y; ++z)
            for (CollisionEngineNode::Entry& entry : grid_->Node(x, z).colliders)
                if (entry.collider == this) {
                    entry = fresh;
                    break;
                }
}

void CollisionEngineCollider::Remove()
{
    IsRemoved = true;
    RefreshEntries();
}

void CollisionEngineCollider::InvokeAction(CollisionEngineCollider& other)
{
    if (action_) action_(other);
}

void CollisionEngineCollider::Tick()
{
    if (!grid_ || !filed_) return;
    const CollisionEngineNode::Index min = MinAABB;
    const CollisionEngineNode::Index max = MaxAABB;
    for (int x = min.x; x <= max.x; ++x) {
        for (int z = min.y; z <= max.y; ++z) {
            grid_->Node(x, z).CheckForIntersect(*this);
            if (IsRemoved) return;
        }
    }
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
    for (int x = min.x; x <= max.x; ++x)
        for (int z = min.y; z <= max.y; ++z) {
            CollisionEngineNode& node = grid_->Node(x, z);
            if (add) node.RegisterCollider(this);
            else node.UnregisterCollider(this);
        }
}

void CollisionEngineCollider::RegisterIntoActiveNodes()
{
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
    const CollisionEngineNode::Index oldMin = MinAABB;
    const CollisionEngineNode::Index oldMax = MaxAABB;
    const bool wasFiled = filed_;
    CalcAABB();
    // Most moves stay within the same cells: only the cells' copies change then.
    if (wasFiled && oldMin == MinAABB && oldMax == MaxAABB) {
        if (isStatic_) RefreshEntries();
        return;
    }
    if (wasFiled) FileInto(oldMin, oldMax, false);
    filed_ = false;
    RegisterIntoActiveNodes();
}

void CollisionEngineCollider::IgnoreCollision(const ICollisionEngineCollider* other, bool ignore)
{
    auto it = std::find(ignoredColliders_.begin(), ignoredColliders_.end(), other);
    if (ignore && it == ignoredColliders_.end()) ignoredColliders_.push_back(other);
    if (!ignore && it != ignoredColliders_.end()) ignoredColliders_.erase(it);
}

void CollisionEngineCollider::Dispose()
{
    UnregisterFromActiveNodes();
}

} // namespace Roadix
