#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Graphic.h"

#include <memory>

namespace Engine {
class Texture;
}

namespace Engine::UI {

// A texture as it is, such as a camera's render target (a minimap), filling its rect.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, (0, 0) its bottom-left corner.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Draw(UIPainter& painter) override;
    float preferredWidth() const override;
    float preferredHeight() const override;
};

} // namespace Engine::UI
