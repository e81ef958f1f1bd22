#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <SDL.h>

#include <vector>

namespace Engine {
class Renderer;
class Texture;
}

namespace Engine::UI {

// What graphics draw with: quads and triangle lists given in a rect's local space and placed
// on screen through its local-to-world matrix (screen pixels, bottom-left origin), inside the
// clip rectangles the canvas pushes for its masks.
class UIPainter {
public:
    UIPainter(Renderer& renderer, SDL_Renderer* sdl, int windowHeight);

    // A local rectangle as a quad; uv is the part of the texture shown ((0, 0) bottom-left).
    void Quad(const Matrix4x4& toWorld, const Rect& local, const Texture* texture, Color color,
              const Rect& uv = Rect(0.0f, 0.0f, 1.0f, 1.0f));
    // Triangles (three points each) with a texture coordinate per point.
    void Triangles(const Matrix4x4& toWorld, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                   const Texture* texture, Color color);

    void PushClip(const Rect& screenRect);
    void PopClip();

    Renderer& renderer() { return renderer_; }

private:
    Renderer& renderer_;
    SDL_Renderer* sdl_;
    int windowHeight_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace Engine::UI
