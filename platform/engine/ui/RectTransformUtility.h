#pragma once

#include "platform/engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

class RectTransformUtility {
public:
    // The screen point (pixels, bottom-left origin) in the rect's local space. Canvases draw
    // in screen space, so the camera does not change the answer; false only without a rect.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

} // namespace Engine::UI
