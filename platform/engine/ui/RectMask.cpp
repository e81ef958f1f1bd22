#include "platform/engine/ui/RectMask.h"

#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

Rect RectMask::screenRect() const
{
    const auto corners = RectTransform::Of(gameObject())->GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const auto& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

} // namespace Engine::UI
