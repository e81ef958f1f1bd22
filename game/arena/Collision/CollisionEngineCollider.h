#pragma once

#include "game/arena/Collision/CollisionEngineNode.h"
#include "game/arena/Collision/ICollisionEngineCollider.h"
#include "game/arena/Collision/IDebuggable.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Roadix {

struct CollisionGrid;
class CollisionEngineCollider;

// Called with the collider that was touched.
using CollisionCallback = std::function<void(CollisionEngineCollider& other)>;

// A collider filed in the cells its shape covers. A static one can be touched but never
// ticks. The base has no shape: its shape operations fail.
class CollisionEngineCollider : public ICollisionEngineCollider, public IDebuggable {
public:
    CollisionEngineCollider(bool isStatic, CollisionCallback action);
    // Leaves the cells it is still filed in.
    ~CollisionEngineCollider() override;
    CollisionEngineCollider(const CollisionEngineCollider&) = delete;
    CollisionEngineCollider& operator=(const CollisionEngineCollider&) = delete;

    bool IsStatic() const override { return isStatic_; }
    IInteractable* Parent() const override { return parent_.Get(); }
    void SetParent(IInteractable* parent) override
    {
        parent_ = InteractableHandle(parent);
        RefreshEntries();
    }
    const InteractableHandle& ParentHandle() const { return parent_; }
    int Layer() const override { return layer_; }
    void SetLayer(int layer) override
    {
        layer_ = layer;
        RefreshEntries();
    }
    int LayerMask() const { return layerMask_; }
    void SetActiveLayer(int layer) { layerMask_ = layer; }
    Engine::Vector3 Center() const override;
    void SetCenter(Engine::Vector3 center) override;
    bool IsHead() const override { return isHead_; }
    void SetIsHead(bool isHead) override { isHead_ = isHead; }
    bool CheckForIntersect(ICollisionEngineCollider& other) override;

    // Contact test without the callback: the filters of the engine (same collider, removed,
    // same owner, an owner that is gone or no longer counts, layer, ignore set), then the
    // shape's test.
    bool Touches(const CollisionEngineCollider& other) const;
    // The same test against a cell's copy of another collider. Inline: cells run it for every
    // collider they hold.
    bool Touches(const CollisionEngineNode::Entry& other) const
    {
        if (other.collider == this || IsRemoved || other.removed) return false;
        if (layerMask_ != -1 && layerMask_ != other.layer) return false;
        if (other.owner && other.owner == parent_.Key()) return false;
        if (!ignoredColliders_.empty() && Ignores(other.collider)) return false;
        if (shape_ != Shape::Circle) [[unlikely]]
            return TouchesUnshaped(other);
        // An active collider is read where it is; a static one from the cell's copy.
        const Engine::Vector3& at = other.isStatic ? other.at : other.collider->center_;
        const float radius = other.isStatic ? other.radius : other.collider->radius_;
        const float dx = center_.x - at.x, dy = center_.y - at.y, dz = center_.z - at.z;
        const float reach = radius_ + radius;
        if (dx * dx + dy * dy + dz * dz > reach * reach) return false;
        return !other.owner || InteractableHandle::Counts(other.owner);
    }
    CollisionEngineNode::Entry MakeEntry() const;
    // Calls the callback with other when there is a callback.
    void InvokeAction(CollisionEngineCollider& other)
    {
        if (action_) action_(other);
    }

    // Walks the cells of its range, testing the colliders filed there.
    virtual void Tick();
    void DrawDebug() override;
    // Recomputes the cell range from the shape.
    virtual void CalcAABB();
    virtual void RegisterIntoActiveNodes();
    virtual void UnregisterFromActiveNodes();
    // Refiles the collider: out of its current cells, new range, into the new cells.
    virtual void UpdateNodes();
    // Files or unfiles the collider in every cell of [min, max].
    void FileInto(CollisionEngineNode::Index min, CollisionEngineNode::Index max, bool add);
    // From the cells of [oldMin, oldMax] into those of the current range; every cell of
    // both ends up as if filed out and in again.
    void Refile(CollisionEngineNode::Index oldMin, CollisionEngineNode::Index oldMax);
    // Brings the cells' copies up to date after a change that kept the cells.
    void RefreshEntries();

    bool CompareLayers(const CollisionEngineCollider& other) const
    {
        return layerMask_ == -1 || layerMask_ == other.layer_;
    }
    void IgnoreCollision(const ICollisionEngineCollider* other, bool ignore = true);
    // Marks the collider removed; nothing is queued (the engine's RemoveCollider queues).
    void Remove();
    // The owner as T; nullptr when none; an owner of another type is a std::bad_cast.
    template <class T> T* GetParent() const
    {
        IInteractable* parent = Parent();
        if (!parent) return nullptr;
        return &dynamic_cast<T&>(*parent);
    }
    // Takes the collider out of every cell of its range; nothing is queued.
    void Dispose();

    std::string Tag;
    std::optional<Engine::Color> DebugColor;
    CollisionEngineNode::Index MinAABB;
    CollisionEngineNode::Index MaxAABB;
    bool IsRemoved = false;

protected:
    enum class Shape { None, Circle };
    friend class CollisionEngine;

    // The shape's test, after the filters; other has the same shape.
    virtual bool ShapeTouches(const CollisionEngineCollider& other) const;
    bool TouchesUnshaped(const CollisionEngineNode::Entry& other) const;
    bool Ignores(const ICollisionEngineCollider* other) const
    {
        return std::find(ignoredColliders_.begin(), ignoredColliders_.end(), other) != ignoredColliders_.end();
    }

    Shape shape_ = Shape::None;
    float radius_ = 0;
    // Shared with the engine, so a collider kept after its engine is gone stays safe.
    std::shared_ptr<CollisionGrid> grid_;
    Engine::Vector3 center_;

private:
    bool isStatic_;
    InteractableHandle parent_;
    int layer_ = 0;
    int layerMask_ = -1;
    bool isHead_ = false;
    CollisionCallback action_;
    std::vector<const ICollisionEngineCollider*> ignoredColliders_;
    // Filed in the cells of [MinAABB, MaxAABB].
    bool filed_ = false;
    // Queued for the engine's removal step.
    bool queued_ = false;
    // Gone through the removal step: never filed again.
    bool retired_ = false;
    // Place in the engine's list of registered colliders; -1 when not registered.
    int registryIndex_ = -1;
};

} // namespace Roadix
