#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/TextAnchor.h"

#include <vector>

namespace Engine::UI {

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its object (those not ignoring layout) one after another,
// left to right or top to bottom, with padding, spacing and an alignment of the whole run.
// Sizes along the axes are the children's own unless the group controls them; then each
// child gets its preferred size (from its layout element, its own layout group or its
// graphic; its own size when it has none of them), shrunk towards its minimum when space is
// short and grown by its flexible share (1 at least with force-expand) when space is left.
//
// Layouts are brought up to date every frame before drawing and before pointer events, and
// at once by LayoutRebuilder::ForceRebuildLayoutImmediate.
class HorizontalOrVerticalLayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    bool isVertical() const { return vertical_; }
    // The children the group places, in order.
    std::vector<RectTransform*> rectChildren() const;
    // The group's own sizes along an axis (0 horizontal, 1 vertical), padding included.
    float GetMinSize(int axis) const;
    float GetPreferredSize(int axis) const;
    float GetFlexibleSize(int axis) const;

    // Sizes and places the children (horizontal axis first).
    void SetLayout();

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

private:
    struct Totals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    Totals Calculate(int axis) const;
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    void SetChildrenAlongAxis(int axis);
    float StartOffset(int axis, float requiredWithoutPadding) const;

    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Sizes a rect takes part in layouts with: its layout element first, then its own layout
// group, then its graphic's preferred size.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
};

class LayoutRebuilder {
public:
    // Every enabled layout group in the rect's tree, parents before their children.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The same; what the canvases run every frame.
    static void RebuildTree(RectTransform* rect);
};

} // namespace Engine::UI
