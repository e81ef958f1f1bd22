#pragma once

#include "platform/engine/math/Rect.h"

#include <functional>
#include <optional>

namespace Engine {
class Renderer;
}

namespace Engine::UI {

class Canvas;
class Graphic;

// Brings the canvases' layouts up to date and draws them over the world, as a render hook of
// the running engine after the cameras (SceneRendering::kUiHookOrder), into the current
// window (layout only while there is none). Also walks a canvas's graphics in drawing order
// for the drawing and the pointer raycasts alike.
class UIRendering {
public:
    // Adds the render hook to the running engine once; canvases call it when enabled.
    static void EnsureRegistered();
    // Every enabled root canvas, back to front: placement and layout, then drawing when a
    // renderer is given.
    static void UpdateAndDraw(Renderer* renderer);

    struct Visitor {
        // A graphic to draw or test, with the intersection of the masks above it (none: no mask).
        std::function<void(Graphic&, const std::optional<Rect>& clip)> graphic;
        std::function<void(const Rect& screenRect)> enterMask;
        std::function<void()> exitMask;
    };
    // Graphics of the canvas's tree in drawing order (back to front): objects active in
    // hierarchy, graphics enabled, nothing below a switched-off nested canvas.
    static void Walk(Canvas& root, const Visitor& visitor);
};

} // namespace Engine::UI
