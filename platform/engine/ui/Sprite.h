#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/sdl/Image.h"

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace Engine::UI {

// A picture for images and sprite renderers: a part of a texture. A sprite made from pixels
// keeps them and makes its texture when first drawn in a window (and again for a new window),
// so sprites can be built before any window exists.
class Sprite {
public:
    // (The pixels' type is named in full: the UI::Image component may be declared before this.)
    // rect: the part shown, in pixels with (0, 0) the bottom-left of the picture; an empty
    // rect means all of it. border: left, bottom, right, top pixels kept unscaled when sliced.
    static std::shared_ptr<Sprite> FromImage(std::string name, ::Engine::Image pixels, Rect rect = Rect::zero,
                                             Vector4 border = Vector4());
    static std::shared_ptr<Sprite> FromTexture(std::string name, std::shared_ptr<Texture> texture,
                                               Rect rect = Rect::zero, Vector4 border = Vector4());

    const std::string& name() const { return name_; }
    Rect rect() const { return rect_; }
    Vector4 border() const { return border_; }
    // Pixels of the picture the sprite is cut from.
    Vector2 textureSize() const;
    // Pixels per world unit for sprite renderers.
    float pixelsPerUnit = 100.0f;

    // The texture for the current window; null without a window or picture.
    std::shared_ptr<Texture> texture() const;
    // The sprite's rect as a part of its texture, (0, 0) to (1, 1).
    Rect uv() const;

private:
    std::string name_;
    std::shared_ptr<const Image> pixels_;
    mutable std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector4 border_;
};

// Sprites drawn in code, made once and shared: white shapes that an image's colour tints.
class BuiltInSprites {
public:
    // A rounded rectangle with its corners kept when sliced to any size.
    static std::shared_ptr<Sprite> RoundedRect();
    static std::shared_ptr<Sprite> Circle();
    static std::shared_ptr<Sprite> Ring();
    // A plain white square: a sliced background without rounded corners.
    static std::shared_ptr<Sprite> White();
};

} // namespace Engine::UI
