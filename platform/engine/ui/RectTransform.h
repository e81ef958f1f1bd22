#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <memory>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// The rectangle of a UI object, kept next to its scene object's transform.
//
// The rectangle is placed inside the parent's rectangle: the anchors are fractions of the
// parent's rectangle, the pivot a fraction of this one, anchoredPosition the pivot's offset
// from the anchors' reference point and sizeDelta what the size adds to the anchors' span.
// The transform's local x and y follow from these (its z, rotation and scale are its own).
//
// Code that moves the transform directly (a new parent with the world position kept, a world
// position set) is taken in on the next read or write here: the anchored position absorbs the
// move. Under a screen-space canvas world units are screen pixels, bottom-left origin.
class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The object's rect transform, added when it has none.
    static RectTransform* Of(GameObject* object);
    static RectTransform* Of(Component* component);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space: (0, 0) is the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to one parent edge, inset from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // World position of the pivot, with every rect above brought up to date first.
    Vector3 position() const;
    void SetPosition(Vector3 world);

    // The parent's rect transform; null when the parent has none (or there is no parent).
    RectTransform* parentRect() const;

    // Writes the transform's local x, y from the rect values (taking in a direct move first),
    // for this rect and every rect above it.
    void SyncChain() const;
    // The same for this rect and every rect below it.
    void SyncTree() const;

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    Rect ParentRect() const;
    void Sync() const;
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    // The local x, y last written to the transform; a difference is a move made there.
    mutable Vector2 written_;
    mutable bool synced_ = false;
};

} // namespace Engine::UI
