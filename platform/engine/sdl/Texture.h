#pragma once

#include "platform/engine/sdl/Image.h"
#include "platform/engine/sdl/RenderContext.h"

#include <SDL.h>

#include <memory>

namespace Engine {

class Window;

// An SDL texture owned by this object. Shared between materials and widgets through
// std::shared_ptr; empty once its window's renderer is gone.
class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;

    // A static texture with the image's pixels, alpha-blended when drawn. Null on failure
    // (empty image, no renderer).
    static std::shared_ptr<Texture> FromImage(Window& window, const Image& image);
    // From any SDL surface (rendered text, for one); the surface stays the caller's.
    static std::shared_ptr<Texture> FromSurface(Window& window, SDL_Surface* surface);
    // A texture cameras can render into (a minimap, for one).
    static std::shared_ptr<Texture> CreateRenderTarget(Window& window, int width, int height);

    // Null when empty or when the renderer it belongs to is gone.
    SDL_Texture* sdl() const;
    bool IsValid() const { return sdl() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return renderTarget_; }
    // The renderer this texture belongs to, null when gone.
    SDL_Renderer* owner() const;

private:
    Texture(SDL_Texture* texture, std::weak_ptr<RenderContext> context, int width, int height, bool target);
    void Release();

    SDL_Texture* texture_ = nullptr;
    std::weak_ptr<RenderContext> context_;
    int width_ = 0;
    int height_ = 0;
    bool renderTarget_ = false;
};

} // namespace Engine
