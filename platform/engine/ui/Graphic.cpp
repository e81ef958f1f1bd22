/*
 * Gives drawable UI elements their shared parts: finding rect and canvas, mixing the drawn colour,
 * hit testing and sizing to the preferred size.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::Of(this); }

Color Graphic::drawColor() const
{
    Color c = color * stateTint_;
    c.a *= fadeAlpha_;
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const
{
    RectTransform* rect = rectTransform();
    // The transform must match the rects above it before the point is converted. Testing in local
    // space makes the hit right for rotated and scaled graphics too; the edges count as inside.
    rect->SyncChain();
    const Vector3 local = transform()->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    const Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Graphic::SetNativeSize()
{
    const float w = preferredWidth();
    const float h = preferredHeight();
    // One negative size is enough to leave both axes as they are.
    if (w < 0.0f || h < 0.0f) return;
    RectTransform* rect = rectTransform();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

} // namespace Engine::UI
