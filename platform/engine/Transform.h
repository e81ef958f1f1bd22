#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

enum class Space { World, Self };

// Placement of a scene object: a parent, children in order, and a local position, rotation
// and scale relative to the parent (to the world for a root). World values are computed from
// the chain of parents when read and kept until a local value up the chain changes.
// Out-of-range child indexes answer nullptr with an error.
class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world placement (local values change); false keeps the
    // local values (the world placement moves with the new parent). A parent inside this
    // transform's own subtree is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Position among the parent's children (or among the scene roots).
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name; "a/b" walks down by names. nullptr when none.
    Transform* Find(std::string_view path) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position)
    {
        localPosition_ = position;
        localChanged_ = true;
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation)
    {
        localRotation_ = rotation;
        localChanged_ = true;
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale)
    {
        localScale_ = scale;
        localChanged_ = true;
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    // World scale as the product of the local scales up the chain (exact without rotated,
    // non-uniformly scaled parents).
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }
    void SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::up, up)); }
    void SetRight(Vector3 right) { SetRotation(Quaternion::FromToRotation(Vector3::right, right)); }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
    // Turns forward toward the target's world position.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);

    // Every scene object has exactly one transform, made with it; cloning copies placements.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    friend class GameObject;
    friend class SceneGraph;
    Transform() = default;

    std::vector<Transform*>& Siblings() const;
    // Brings world_ and worldRotation_ up to date with the chain of parents and answers the
    // stamp of their values, which changes whenever they are rebuilt.
    std::uint64_t RefreshWorld() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;

    // The world placement as last built from the chain: built on the parent's placement of
    // stamp builtOn_ (0 for a root) and this transform's local values, unless localChanged_.
    mutable bool localChanged_ = true;
    mutable std::uint64_t worldStamp_ = 0;
    mutable std::uint64_t builtOn_ = 0;
    mutable Quaternion worldRotation_ = Quaternion::identity;
    mutable Matrix4x4 world_;
    // worldToLocal_ is world_'s inverse while inverseStamp_ equals worldStamp_.
    mutable std::uint64_t inverseStamp_ = 0;
    mutable Matrix4x4 worldToLocal_;
};

} // namespace Engine
