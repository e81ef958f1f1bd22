#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/CameraView.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Texture;
class Window;

// Draws a window's frame.
//
// World drawing: meshes submitted during the frame are kept as world-space triangles; each
// Render(camera) projects them through that camera, clips them to its view, sorts them far
// to near (lower render queues first) and draws them with as few SDL_RenderGeometry calls
// as that order allows: consecutive triangles with the same texture share one call, so an
// instanced batch of one material is one call unless other textures lie between its parts.
// The list is emptied when the window presents.
//
// Screen drawing, for the UI: pixel coordinates with the origin at the bottom left of the
// window, drawn at once over whatever is there, inside the current clip rectangle.
class Renderer {
public:
    struct Stats {
        int triangles = 0;     // triangles drawn by the last Render, after clipping
        int geometryCalls = 0; // SDL_RenderGeometry calls it made
    };

    explicit Renderer(Window& window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- world ---
    void DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material& material, int layer = 0,
                  Color tint = Color::white);
    // Many placements of one mesh with one material; colors, when given, tint the instance
    // of the same index.
    void DrawMeshInstanced(const Mesh& mesh, const Material& material, std::span<const Matrix4x4> matrices,
                           std::span<const Color> colors = {}, int layer = 0);
    // An instanced draw with named values for the material's shader (Shader.h). Without a
    // shader the matrices place the instances and "_Color", when set, tints them. "_MainTex",
    // when set, is drawn in place of the material's texture. Nothing here casts shadows; the
    // flag is kept for the callers' sake.
    void DrawMeshInstanced(const Mesh& mesh, const Material& material, std::span<const Matrix4x4> matrices,
                           const MaterialPropertyBlock& properties, int layer = 0, bool castShadows = true);
    // Draw calls submitted since the draw list was last emptied.
    int submittedDrawCalls() const { return submittedDraws_; }
    void Render(const CameraView& camera);
    void ClearDrawList();
    int submittedTriangles() const { return static_cast<int>(triangles_.size()); }
    const Stats& lastStats() const { return stats_; }
    // What every Render of the frame drew together, kept until the next frame begins: a pass
    // that runs twice shows as twice the triangles.
    const Stats& frameStats() const { return frameStats_; }

    // Size in pixels of what the camera draws into: its target texture, else the window.
    int TargetWidth(const CameraView& camera) const;
    int TargetHeight(const CameraView& camera) const;
    Vector3 WorldToScreenPoint(const CameraView& camera, Vector3 world) const;
    Vector3 ScreenToWorldPoint(const CameraView& camera, Vector3 screen) const;
    Vector3 WorldToViewportPoint(const CameraView& camera, Vector3 world) const;
    Vector3 ViewportToWorldPoint(const CameraView& camera, Vector3 viewport) const;

    // --- screen (bottom-left pixels of the window) ---
    void FillRect(const Rect& rect, Color color);
    // uv: the part of the texture shown, (0, 0) its bottom-left corner.
    void DrawTexture(const Texture& texture, const Rect& rect, Color tint = Color::white,
                     const Rect& uv = Rect(0.0f, 0.0f, 1.0f, 1.0f));
    // Any four corners in the order bottom-left, top-left, top-right, bottom-right (a
    // rotated or skewed widget); texture may be null for a flat colour.
    void DrawQuad(const std::array<Vector2, 4>& corners, const Texture* texture, Color tint = Color::white,
                  const Rect& uv = Rect(0.0f, 0.0f, 1.0f, 1.0f));
    // A rendered text texture at its own size, its bottom-left corner at position.
    void DrawText(const Texture& text, Vector2 position, Color tint = Color::white);
    // Clip rectangles nest: each push keeps the intersection with the one before.
    void PushClipRect(const Rect& rect);
    void PopClipRect();
    int clipDepth() const { return static_cast<int>(clipStack_.size()); }
    // The current clip rectangle (the whole window when none is pushed).
    Rect currentClipRect() const;

    // Called by the window.
    void BeginFrame();
    void EndFrame();

private:
    struct WorldVertex {
        Vector3 position;
        Vector2 uv;
        SDL_Color color;
    };
    struct Item {
        std::shared_ptr<const Texture> texture;
        int renderQueue = 0;
        int layer = 0;
    };
    struct Triangle {
        std::uint32_t v[3];
        std::uint32_t item;
    };
    struct Projected {
        SDL_Vertex v[3];
        SDL_Texture* texture;
        int renderQueue;
        float depth;
        std::uint32_t order;
    };

    void Submit(const Mesh& mesh, const Matrix4x4& localToWorld, Color color, std::uint32_t item);
    void SubmitShaded(const Mesh& mesh, const Material& material, std::span<const Matrix4x4> matrices,
                      const MaterialPropertyBlock& properties, std::uint32_t item);
    void SubmitTriangles(const Mesh& mesh, std::uint32_t base, std::uint32_t item);
    std::uint32_t AddItem(const Material& material, int layer, std::shared_ptr<const Texture> texture = nullptr);
    void ApplyClip();
    int WindowHeight() const;
    SDL_FPoint ToSdl(Vector2 bottomLeft) const;

    Window& window_;
    std::vector<WorldVertex> vertices_;
    std::vector<Triangle> triangles_;
    std::vector<Item> items_;
    // Reused between renders so a frame allocates nothing once warmed up.
    std::vector<Vector3> cameraSpace_;
    std::vector<Projected> projected_;
    std::vector<std::uint32_t> sorted_;
    std::vector<SDL_Vertex> batch_;
    std::vector<SDL_Rect> clipStack_;
    std::vector<ShadedVertex> shaded_;
    int submittedDraws_ = 0;
    Stats stats_;
    Stats frameStats_;
};

} // namespace Engine
