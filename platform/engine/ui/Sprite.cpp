/*
 * Describes a cut-out of a picture held as pixels, as a ready texture, or both once the pixels
 * have been uploaded. Size and uv queries work from the pixels, so they need no window; texture()
 * does the upload on demand and caches it in a mutable field. The built-in shapes go through the
 * same path as other pixel sprites.
 */
#include "platform/engine/ui/Sprite.h"

#include "platform/engine/sdl/ProceduralSprite.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

namespace Engine::UI {

std::shared_ptr<Sprite> Sprite::FromImage(std::string name, Image pixels, Rect rect, Vector4 border)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name_ = std::move(name);
    // Measured before the move below, which may empty the image.
    const Rect whole(0.0f, 0.0f, static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    sprite->pixels_ = std::make_shared<const Image>(std::move(pixels));
    sprite->rect_ = rect.width > 0.0f && rect.height > 0.0f ? rect : whole;
    sprite->border_ = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<Texture> texture, Rect rect,
                                            Vector4 border)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name_ = std::move(name);
    // Read while the parameter still holds the texture; it is moved from just after.
    const Rect whole = texture ? Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                      static_cast<float>(texture->height()))
                               : Rect::zero;
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect.width > 0.0f && rect.height > 0.0f ? rect : whole;
    sprite->border_ = border;
    return sprite;
}

Vector2 Sprite::textureSize() const
{
    if (pixels_) return Vector2(static_cast<float>(pixels_->width), static_cast<float>(pixels_->height));
    if (texture_) return Vector2(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
    return Vector2::zero;
}

std::shared_ptr<Texture> Sprite::texture() const
{
    if (texture_ && texture_->IsValid()) {
        Window* window = Window::Current();
        // A texture given without pixels cannot be remade, so it is returned whatever window owns
        // it. One backed by pixels is reused only for the window that owns it.
        if (!pixels_ || (window && texture_->owner() == window->sdl())) return texture_;
    }
    if (!pixels_) return nullptr;
    Window* window = Window::Current();
    if (!window) return nullptr;
    // Replaces the cached texture; holders of the old one keep their own reference.
    texture_ = Texture::FromImage(*window, *pixels_);
    return texture_;
}

Rect Sprite::uv() const
{
    const Vector2 size = textureSize();
    // Without a picture size the full range is returned, which avoids dividing by zero.
    if (size.x <= 0.0f || size.y <= 0.0f) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    // In a 64 pixel wide picture, a rect at x 16 with width 32 gives u 0.25 and width 0.5.
    return Rect(rect_.x / size.x, rect_.y / size.y, rect_.width / size.x, rect_.height / size.y);
}

namespace {

constexpr int kRoundedSize = 64;
constexpr float kRoundedRadius = 16.0f;

} // namespace

std::shared_ptr<Sprite> BuiltInSprites::RoundedRect()
{
    // The radius serves as the border too, so slicing keeps the corners whole and stretches the
    // middle 32 of 64 pixels. The static is built on the first call and shared, so a change to its
    // pixelsPerUnit reaches all its users.
    static const auto sprite =
        Sprite::FromImage("RoundedRect", ProceduralSprite::RoundedRect(kRoundedSize, kRoundedSize, kRoundedRadius),
                          Rect::zero, Vector4(kRoundedRadius, kRoundedRadius, kRoundedRadius, kRoundedRadius));
    return sprite;
}

std::shared_ptr<Sprite> BuiltInSprites::Circle()
{
    static const auto sprite = Sprite::FromImage("Circle", ProceduralSprite::Circle(128));
    return sprite;
}

std::shared_ptr<Sprite> BuiltInSprites::Ring()
{
    static const auto sprite = Sprite::FromImage("Ring", ProceduralSprite::Ring(128, 10.0f));
    return sprite;
}

std::shared_ptr<Sprite> BuiltInSprites::White()
{
    static const auto sprite = Sprite::FromImage("White", ProceduralSprite::Solid(4, 4));
    return sprite;
}

} // namespace Engine::UI
