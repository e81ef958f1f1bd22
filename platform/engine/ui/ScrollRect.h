#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventInterfaces.h"

namespace Engine::UI {

class RectTransform;

// A vertical scroll view. Its own rect is the viewport (put a RectMask on the same object to
// clip what lies outside it); content is a child rect laid along the viewport's top edge at
// the viewport's width. When the content has a layout group, its height follows the group's
// preferred height, so every row keeps its own height however many there are. A drag over
// the view or the mouse wheel over it moves the content, never past either end.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    // Canvas units moved per step of the wheel.
    float scrollSensitivity = 60.0f;

    // How far the content is scrolled down from its top, in canvas units (0: at the top).
    float scrollOffset() const { return offset_; }
    // The largest offset: the content's overhang below the viewport (0 when it fits).
    float maxScrollOffset() const;
    // Clamped to [0, maxScrollOffset].
    void SetScrollOffset(float offset);
    // 1 at the top, 0 at the end.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    // Sizes the content to its preferred height and places it at the current offset; part of
    // every layout pass (LayoutRebuilder), before the content's own layout.
    void FitContent();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    // Pixels of the screen per canvas unit.
    float PixelsPerUnit() const;
    float ViewportHeight() const;
    float ContentHeight() const;

    float offset_ = 0.0f;
};

} // namespace Engine::UI
