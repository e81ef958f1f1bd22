/*
 * Wraps an SDL texture together with a weak link to the render context of its window, since SDL
 * frees textures along with their renderer. The factory functions build the SDL texture, turn on
 * alpha blending and hand it to a shared Texture, or return null. Later access goes through
 * owner(), so a texture that outlives its window reads as empty instead of giving out a dangling
 * pointer.
 */
#include "platform/engine/sdl/Texture.h"

#include "platform/engine/sdl/Window.h"

#include <utility>

namespace Engine {

Texture::Texture(SDL_Texture* texture, std::weak_ptr<RenderContext> context, int width, int height, bool target)
    : texture_(texture), context_(std::move(context)), width_(width), height_(height), renderTarget_(target)
{
}

Texture::~Texture() { Release(); }

// The source is left empty with size 0, so its destructor has nothing to destroy.
Texture::Texture(Texture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), context_(std::move(other.context_)),
      width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      renderTarget_(std::exchange(other.renderTarget_, false))
{
}

Texture& Texture::operator=(Texture&& other) noexcept
{
    if (this != &other) {
        // The old texture must go before its pointer and context are overwritten, or it would leak
        // until its renderer is destroyed.
        Release();
        texture_ = std::exchange(other.texture_, nullptr);
        context_ = std::move(other.context_);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        renderTarget_ = std::exchange(other.renderTarget_, false);
    }
    return *this;
}

void Texture::Release()
{
    // SDL frees a renderer's textures with it; destroying one again would be a double free.
    if (texture_ && owner()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    context_.reset();
}

SDL_Renderer* Texture::owner() const
{
    // The lock lasts only for this call, so the returned pointer is not kept alive by it. Fetch it
    // anew rather than storing it.
    auto context = context_.lock();
    return context ? context->renderer : nullptr;
}

SDL_Texture* Texture::sdl() const { return owner() ? texture_ : nullptr; }

std::shared_ptr<Texture> Texture::FromImage(Window& window, const Image& image)
{
    SDL_Renderer* renderer = window.sdl();
    if (!renderer || image.empty()) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    // The pitch is bytes per row at four bytes a pixel: 100 pixels wide gives 400. On failure no
    // Texture owns the handle yet, so it is destroyed by hand.
    if (SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(texture, window.context(), image.width, image.height, false));
}

std::shared_ptr<Texture> Texture::FromSurface(Window& window, SDL_Surface* surface)
{
    SDL_Renderer* renderer = window.sdl();
    if (!renderer || !surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // SDL has copied the pixels by now, so the caller may free the surface afterwards.
    return std::shared_ptr<Texture>(new Texture(texture, window.context(), surface->w, surface->h, false));
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(Window& window, int width, int height)
{
    SDL_Renderer* renderer = window.sdl();
    if (!renderer || width <= 0 || height <= 0) return nullptr;
    // SDL leaves the contents of a new target undefined, so clear or fully draw it before showing
    // it.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(texture, window.context(), width, height, true));
}

} // namespace Engine
