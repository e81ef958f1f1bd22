#pragma once

#include <SDL.h>

namespace Engine {

// The renderer a window owns. Textures keep a weak reference to it, so a texture that
// outlives its window (or a renderer rebuilt under it) is simply empty, never dangling.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
};

} // namespace Engine
