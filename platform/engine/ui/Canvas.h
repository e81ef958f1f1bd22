#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

// The root of a UI tree, or a nested group inside one. A root canvas covers the screen: its
// rect is the screen's size in canvas units, and one canvas unit is scaleFactor() pixels, so
// a layout made for the reference resolution fits any screen. UI is drawn in screen space over
// the world, root canvases by sortingOrder (then in the order they were enabled); a camera
// given to a canvas is the camera its events report, the drawing stays in screen space.
//
// A nested canvas draws with its parent canvas; switching it off hides what is under it.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    // Pixels per canvas unit with ConstantPixelSize.
    float constantScaleFactor = 1.0f;
    // With ScaleWithScreenSize: the screen the layout was made for, and how the scale follows
    // the real one (0 = width, 1 = height, between = a logarithmic blend).
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    bool isRootCanvas() const;
    // The topmost canvas at or above this one.
    Canvas* rootCanvas() const;
    // Pixels per canvas unit (the root's).
    float scaleFactor() const;
    // The screen rectangle in pixels the canvas draws into.
    Rect pixelRect() const;
    RectTransform* rectTransform() const;

    // A root canvas places its rect over the screen; nothing for a nested one.
    void UpdatePlacement();

    // Enabled root canvases on active objects in drawing order (back to front).
    static std::vector<Canvas*> RootCanvases();

    // Nearest canvas at or above the object (inactive ones count).
    static Canvas* Of(const Component* component);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    int ExecutionOrder() const override { return -2000; }
};

} // namespace Engine::UI
