/*
 * Keeps the parent-child tree and converts placements between local and world space. The local
 * values are what is stored: world setters convert through the parent and end in the local
 * setters, which mark the built world matrix outdated. RefreshWorld rebuilds it on reading,
 * comparing stamps up the chain, so a moved parent reaches its descendants without visiting them.
 * Sibling order lives in the parent's child list or, for a root, in the current scene graph's root
 * list, so reparenting has to change that list and parent_ together.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneGraph.h"

#include <algorithm>

namespace Engine {

namespace {

// Component-wise a / b, keeping a where b is 0 (a zero parent scale has no inverse).
Vector3 DivideScale(Vector3 a, Vector3 b)
{
    return {b.x != 0 ? a.x / b.x : a.x, b.y != 0 ? a.y / b.y : a.y, b.z != 0 ? a.z / b.z : a.z};
}

// Stamps of built world placements, unique across all transforms (0 is none).
std::uint64_t g_lastWorldStamp = 0;

} // namespace

// The list is chosen by parent_ at the time of the call, so callers that change parent_ must ask
// again.
std::vector<Transform*>& Transform::Siblings() const
{
    return parent_ ? parent_->children_ : SceneGraph::Current().roots();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == parent_) return;
    // A cycle would leave the walks up the parents, such as root() and RefreshWorld, without an
    // end.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError(Format("Cannot parent '{0}' under '{1}': it is inside its own hierarchy", name(),
                               parent->name()));
        return;
    }
    if (parent && (!parent->IsAlive() || parent->gameObject()->destroying_)) {
        Debug::LogError(Format("Cannot parent '{0}' under a destroyed object", name()));
        return;
    }

    // Read before parent_ changes, because all three are computed through the old chain.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    // Removes from the old parent's list; the push after parent_ is set goes to the end of the new
    // one.
    std::erase(Siblings(), this);
    parent_ = parent;
    localChanged_ = true;
    Siblings().push_back(this);

    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        // A world scale of (4, 5, 3) under a parent scale of (2, 0, 1) becomes the local scale (2,
        // 5, 3).
        SetLocalScale(parent_ ? DivideScale(worldScale, parent_->lossyScale()) : worldScale);
    }
    if (parent_) {
        // The whole subtree takes over the new parent's flag; an object that becomes a root keeps
        // the flag it had.
        bool keep = parent_->gameObject()->dontDestroyOnLoad_;
        gameObject()->VisitHierarchy(true, [keep](GameObject& each) { each.dontDestroyOnLoad_ = keep; });
    }
    SceneGraph::Current().RefreshActive(*gameObject());
}

Transform* Transform::root() const
{
    const Transform* top = this;
    while (top->parent_) top = top->parent_;
    return const_cast<Transform*>(top);
}

// The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* each = this; each; each = each->parent_)
        if (each == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) {
        Debug::LogError(Format("Child index {0} out of range on '{1}' ({2} children)", index, name(), childCount()));
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const
{
    const auto& siblings = Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    // Removed before clamping, so the index counts positions among the others: moving A to 2 in
    // [A, B, C] leaves [B, C] and gives [B, C, A]. The list size passed by SetAsLastSibling is
    // clamped to the end the same way.
    std::erase(siblings, const_cast<Transform*>(this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

// Takes one name per round and descends to the first child that bears it, with no backtracking to
// a later child of the same name. "a/" finds the same child as "a", and an empty path gives
// nullptr.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// Refreshes the parents first, then compares the parent's stamp with the one this placement was
// built on. If a root of stamp 1 moves and is rebuilt as stamp 3, a child with builtOn_ 1 sees the
// difference and rebuilds too. A const read can therefore write the cached members here and above.
std::uint64_t Transform::RefreshWorld() const
{
    const std::uint64_t on = parent_ ? parent_->RefreshWorld() : 0;
    if (localChanged_ || worldStamp_ == 0 || builtOn_ != on) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->world_ * local : local;
        // Kept beside the matrix, so rotation() needn't be extracted from a matrix that also holds
        // scale.
        worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
        builtOn_ = on;
        localChanged_ = false;
        worldStamp_ = ++g_lastWorldStamp;
    }
    return worldStamp_;
}

// Uses only the parent's matrix, so a change to this transform's own local values needs no rebuild
// of its own matrix here.
Vector3 Transform::position() const
{
    if (!parent_) return localPosition_;
    parent_->RefreshWorld();
    return parent_->world_.MultiplyPoint3x4(localPosition_);
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::rotation() const
{
    if (!parent_) return localRotation_;
    parent_->RefreshWorld();
    return parent_->worldRotation_ * localRotation_;
}

void Transform::SetRotation(Quaternion rotation)
{
    // World rotation is parent * local, so the parent's inverse has to stand on the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const
{
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const
{
    RefreshWorld();
    return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const
{
    const std::uint64_t stamp = RefreshWorld();
    // The inverse is computed on demand, once per rebuilt world matrix, however often it is read.
    if (inverseStamp_ != stamp) {
        worldToLocal_ = world_.inverse();
        inverseStamp_ = stamp;
    }
    return worldToLocal_;
}

Vector3 Transform::TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(Vector3 direction) const
{
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(Vector3 vector) const
{
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(Vector3 translation, Space relativeTo)
{
    // Self turns the translation but doesn't scale it, so a length of 2 moves 2 world units even
    // under a scaled parent.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo)
{
    Quaternion turn = Quaternion::Euler(eulerAngles);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp)
{
    Vector3 direction = worldPosition - position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() == 0) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp)
{
    if (target) LookAt(target->position(), worldUp);
}

} // namespace Engine
