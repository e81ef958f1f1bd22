#pragma once

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Sprite.h"

#include <memory>

namespace Engine::UI {

// A sprite (or, without one, a flat colour) filling its rect. Sliced images keep the sprite's
// border unscaled (rounded corners stay round at any size); filled images show fillAmount of
// the picture, from one side or as a sweep around the centre.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left.
    using FillOrigin = int;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    // 0 .. 1 (clamped when drawn).
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    // Simple and filled images keep the sprite's aspect inside the rect.
    bool preserveAspect = false;

    void Draw(UIPainter& painter) override;
    float preferredWidth() const override;
    float preferredHeight() const override;
};

} // namespace Engine::UI
