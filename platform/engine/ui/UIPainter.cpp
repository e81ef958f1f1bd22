/*
 * Turns shapes given in a rect's local space into draw calls. Both paths place points with the
 * same matrix step, but quads go through the engine's renderer, while triangle lists go straight
 * to SDL and so do the clip test and the y flip themselves. Clips are held by the renderer, so
 * each push needs its pop.
 */
#include "platform/engine/ui/UIPainter.h"

#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

// Clamps before scaling, so an out-of-range channel cannot wrap: 0.5 gives 128, 1.7 gives 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Vector2 ToScreen(const Matrix4x4& toWorld, Vector2 local)
{
    const Vector3 world = toWorld.MultiplyPoint3x4(Vector3(local.x, local.y, 0.0f));
    return Vector2(world.x, world.y);
}

} // namespace

UIPainter::UIPainter(Renderer& renderer, SDL_Renderer* sdl, int windowHeight)
    : renderer_(renderer), sdl_(sdl), windowHeight_(windowHeight)
{
}

void UIPainter::Quad(const Matrix4x4& toWorld, const Rect& local, const Texture* texture, Color color, const Rect& uv)
{
    if (color.a <= 0.0f || local.width == 0.0f || local.height == 0.0f) return;
    renderer_.DrawQuad({ToScreen(toWorld, Vector2(local.xMin(), local.yMin())),
                        ToScreen(toWorld, Vector2(local.xMin(), local.yMax())),
                        ToScreen(toWorld, Vector2(local.xMax(), local.yMax())),
                        ToScreen(toWorld, Vector2(local.xMax(), local.yMin()))},
                       texture, color, uv);
}

void UIPainter::Triangles(const Matrix4x4& toWorld, const std::vector<Vector2>& points,
                          const std::vector<Vector2>& uvs, const Texture* texture, Color color)
{
    // Every point needs its own uv; lists of different lengths draw nothing.
    if (!sdl_ || color.a <= 0.0f || points.size() < 3 || uvs.size() != points.size()) return;
    const Rect clip = renderer_.currentClipRect();
    if (clip.width <= 0.0f || clip.height <= 0.0f) return;
    SDL_Texture* sdlTexture = texture ? texture->sdl() : nullptr;
    const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    vertices_.clear();
    // Points after the last full triangle are dropped: 8 points draw 6.
    const std::size_t count = points.size() - points.size() % 3;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 p = ToScreen(toWorld, points[i]);
        // SDL counts y and v downward from the top, so both are flipped: in a 600-pixel window y =
        // 100 becomes 500.
        vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, static_cast<float>(windowHeight_) - p.y}, c,
                                       SDL_FPoint{uvs[i].x, 1.0f - uvs[i].y}});
    }
    SDL_RenderGeometry(sdl_, sdlTexture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void UIPainter::PushClip(const Rect& screenRect) { renderer_.PushClipRect(screenRect); }

void UIPainter::PopClip() { renderer_.PopClipRect(); }

} // namespace Engine::UI
