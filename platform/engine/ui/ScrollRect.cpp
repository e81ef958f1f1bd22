#include "platform/engine/ui/ScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventData.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

float ScrollRect::PixelsPerUnit() const
{
    const Canvas* canvas = Canvas::Of(this);
    const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

float ScrollRect::ViewportHeight() const
{
    const RectTransform* viewport = RectTransform::Of(gameObject());
    return viewport ? viewport->rect().height : 0.0f;
}

float ScrollRect::ContentHeight() const
{
    const RectTransform* rect = content.Get();
    return rect ? rect->rect().height : 0.0f;
}

float ScrollRect::maxScrollOffset() const { return std::max(0.0f, ContentHeight() - ViewportHeight()); }

void ScrollRect::SetScrollOffset(float offset)
{
    offset_ = Mathf::Clamp(offset, 0.0f, maxScrollOffset());
    if (RectTransform* rect = content.Get()) rect->SetAnchoredPosition(Vector2(0.0f, offset_));
}

float ScrollRect::verticalNormalizedPosition() const
{
    const float max = maxScrollOffset();
    return max > 0.0f ? 1.0f - offset_ / max : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float position)
{
    SetScrollOffset((1.0f - Mathf::Clamp01(position)) * maxScrollOffset());
}

void ScrollRect::FitContent()
{
    RectTransform* rect = content.Get();
    if (!rect) return;
    rect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    rect->SetPivot(Vector2(0.5f, 1.0f));
    // The content's own preferred height, or, for content that only holds stretched children
    // (a page filling its tab), the tallest child's; never less than the viewport, so what
    // fitted before still fills it.
    float height = LayoutUtility::GetPreferredSize(rect, 1);
    Transform* t = rect->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (!child->activeInHierarchy()) continue;
        if (const RectTransform* childRect = child->GetComponent<RectTransform>())
            height = std::max(height, LayoutUtility::GetPreferredSize(childRect, 1));
    }
    rect->SetSizeDelta(Vector2(0.0f, std::max(height, ViewportHeight())));
    // Content that shrank (rows removed, a page switched) never leaves the view scrolled past it.
    SetScrollOffset(offset_);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    // Pointer y grows upwards; dragging up shows what lies further down.
    SetScrollOffset(offset_ + eventData.delta.y / PixelsPerUnit());
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    // Turning the wheel towards the user (negative y) moves on down the content.
    SetScrollOffset(offset_ - eventData.scrollDelta.y * scrollSensitivity);
}

} // namespace Engine::UI
