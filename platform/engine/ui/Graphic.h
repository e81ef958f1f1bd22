#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Engine::UI {

class Canvas;
class RectTransform;
class UIPainter;

// Something a canvas draws inside a rect transform: an image, a text label, a raw image.
// Drawn while enabled on an active object under an enabled canvas, in hierarchy order (later
// objects over earlier ones); hit by pointer raycasts when raycastTarget is set.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above; null when the graphic is not under one.
    Canvas* canvas() const;

    // The colour drawn: color times the tint a control gives for its state, with the fade
    // alpha a toggle uses for its checkmark.
    Color drawColor() const;
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    float fadeAlpha() const { return fadeAlpha_; }
    void SetFadeAlpha(float alpha) { fadeAlpha_ = alpha; }

    // Whether a screen point lies on the graphic (inside its rect).
    virtual bool Raycast(Vector2 screenPoint) const;
    virtual void Draw(UIPainter& painter) = 0;

    // What the graphic asks of a layout group that sizes it; negative: nothing.
    virtual float preferredWidth() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    // Sets the rect's size to the preferred size.
    void SetNativeSize();

    void Awake() override;

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

private:
    Color stateTint_ = Color::white;
    float fadeAlpha_ = 1.0f;
};

} // namespace Engine::UI
