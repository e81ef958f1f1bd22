#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/sdl/ScreenOrientation.h"

namespace Engine::UI {
class RectTransform;
}

namespace HalvornTools::UI {

// A full-screen rect inset by the notch height on the side where the notch is for the screen's
// orientation: the top in portrait, the left in landscape left, the right in landscape right,
// the bottom in portrait upside down. Pixels become canvas units by canvas height / screen
// height. Applied again whenever the notch, the screen height, the canvas or the orientation
// changes.
class SafeRect : public Engine::Behaviour {
public:
    float additionalNotchHeight = 0.0f;
    float notchHeightCoef = 1.0f;
    float shownNotchHeight = -1.0f;
    float shownScreenHeight = -1.0f;
    float shownCanvasHeight = -1.0f;
    float shownCanvasWidth = -1.0f;
    Engine::ScreenOrientation shownOrientation = Engine::ScreenOrientation::Unknown;
    Engine::Ref<Engine::UI::RectTransform> canvasRect;
    Engine::Ref<Engine::UI::RectTransform> rect;

    // Pixels.
    float notchHeight() const;
    void ApplySafeArea();

    void Awake() override;
    void Update() override;

private:
    Engine::Vector2 CanvasSize() const;
};

// A strip as tall as the notch along the top of its parent (which must carry a canvas), for a
// background that fills the notch area.
class NotchRect : public Engine::Behaviour {
public:
    float additionalHeight = 0.0f;
    float notchHeightCoef = 1.0f;
    float shownNotchHeight = -1.0f;
    Engine::Ref<Engine::UI::RectTransform> canvasRect;
    Engine::Ref<Engine::UI::RectTransform> rect;

    float notchHeight() const;
    void ApplySafeArea();

    // Throws std::logic_error when the parent has no canvas.
    void Awake() override;
    void Update() override;
};

// A rect over its parent (which must carry a canvas) whose top edge is moved down by the notch
// height, checked every frame.
class TopShiftForNotch : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> rect;
    Engine::Ref<Engine::UI::RectTransform> canvasRect;
    Engine::Vector2 startSize;
    float shownNotchHeight = 0.0f;

    static Engine::Rect safeArea();
    void ApplySafeArea();

    // Throws std::logic_error when the parent has no canvas.
    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace HalvornTools::UI
