/*
 * Converts screen points to a rectangle's local space and tests them against it; the containment
 * test uses the conversion, so both treat a bad point alike.
 */
#include "platform/engine/ui/RectTransformUtility.h"

#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

#include <cmath>

namespace Engine::UI {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera*, Vector2& localPoint)
{
    if (!rect) return false;
    // The inverse below reads the transforms, so pending rect changes up the chain must be written
    // first.
    rect->SyncChain();
    const Vector3 local = rect->transform()->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    // On a non-finite result localPoint keeps the caller's value.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect->rect();
    // Points exactly on an edge count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

} // namespace Engine::UI
