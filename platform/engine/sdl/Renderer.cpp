/*
 * Turns submitted meshes into sorted, clipped triangles for SDL, and draws screen quads directly.
 * The draw methods append to three parallel stores: vertices, triangles that index them, and items
 * holding the texture, queue and layer of one draw. Render only reads those stores, so several
 * cameras can draw the same submissions, and EndFrame empties them. Screen drawing bypasses the
 * stores and goes straight to SDL, limited by a stack of clip rectangles. Render replaces SDL's
 * target and clip while it works and puts the window's back at the end, so screen drawing can
 * follow it.
 */
#include "platform/engine/sdl/Renderer.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Out-of-range values are clamped before scaling, so an overbright 1.5 gives 255 instead of
// wrapping; 0.5 becomes 127.5 and rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdlColor(Color c) { return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// A vertex in camera space during clipping; colour kept as floats so cuts interpolate it.
struct ClipVertex {
    Vector3 c;
    float u, v;
    float r, g, b, a;
};

// The position, texture coordinates and colour all use the same t, so a cut corner looks just as
// that point did on the uncut edge.
ClipVertex Lerp(const ClipVertex& p, const ClipVertex& q, float t)
{
    return {Vector3::LerpUnclamped(p.c, q.c, t), p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t,
            p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

// The six planes of a camera's view volume, each as a signed distance (>= 0 inside).
struct Frustum {
    // For a perspective view hx and hy are the half extents at depth 1 and grow with z; for an
    // orthographic one they are the same at every depth.
    bool orthographic;
    float hx, hy, nearClip, farClip;

    // With hx = 0.5 in perspective, a point at z = 10 is inside for x from -5 to 5. The side
    // values are not true lengths, but they are linear in position, so their sign and the ratio
    // between two of them are exact, which is all the clipper uses.
    float Distance(int plane, const Vector3& c) const
    {
        const float sx = orthographic ? hx : hx * c.z;
        const float sy = orthographic ? hy : hy * c.z;
        switch (plane) {
        case 0: return c.z - nearClip;
        case 1: return farClip - c.z;
        case 2: return sx - c.x;
        case 3: return sx + c.x;
        case 4: return sy - c.y;
        default: return sy + c.y;
        }
    }
    // A NaN distance compares false with zero and so counts as inside; Render therefore tests for
    // finite positions separately.
    bool Inside(const Vector3& c) const
    {
        for (int p = 0; p < 6; ++p)
            if (Distance(p, c) < 0.0f) return false;
        return true;
    }
};

// Sutherland-Hodgman against every plane; a triangle becomes a convex polygon of at most
// nine corners.
int ClipPolygon(const Frustum& f, ClipVertex* poly, int count)
{
    ClipVertex scratch[12];
    ClipVertex* in = poly;
    ClipVertex* out = scratch;
    for (int plane = 0; plane < 6 && count > 0; ++plane) {
        int n = 0;
        for (int i = 0; i < count; ++i) {
            const ClipVertex& cur = in[i];
            // Adding count before the modulo makes corner 0 look back at the last corner, which
            // closes the polygon.
            const ClipVertex& prev = in[(i + count - 1) % count];
            const float dc = f.Distance(plane, cur.c);
            const float dp = f.Distance(plane, prev.c);
            if (dc >= 0.0f) {
                // The edge enters the volume here, so the crossing point goes out before the
                // corner itself. With dp = -1 and dc = 3, t is -1 / -4 = 0.25, a quarter of the
                // way from prev to cur. The two signs differ, so the divisor cannot be zero.
                if (dp < 0.0f) out[n++] = Lerp(prev, cur, dp / (dp - dc));
                out[n++] = cur;
            } else if (dp >= 0.0f) {
                // The edge leaves the volume: only the crossing is kept and the outside corner is
                // dropped.
                out[n++] = Lerp(prev, cur, dp / (dp - dc));
            }
        }
        count = n;
        // The output of this plane is the input of the next, so the two buffers trade places
        // instead of being copied.
        std::swap(in, out);
    }
    if (in != poly) std::copy(in, in + count, poly);
    return count;
}

} // namespace

Renderer::Renderer(Window& window) : window_(window) {}

int Renderer::WindowHeight() const { return window_.height(); }

// Screen callers measure y upwards from the bottom and SDL measures it down from the top: in a
// window 600 high, y = 100 becomes 500.
SDL_FPoint Renderer::ToSdl(Vector2 p) const
{
    return SDL_FPoint{p.x, static_cast<float>(WindowHeight()) - p.y};
}

void Renderer::BeginFrame()
{
    // The draw list is kept: scene code submits during the frame's updates, before the
    // frame's drawing begins.
    clipStack_.clear();
    frameStats_ = Stats{};
}

void Renderer::EndFrame()
{
    ClearDrawList();
    clipStack_.clear();
    ApplyClip();
}

// The lists must be emptied together, because triangles hold indices into both vertices_ and
// items_.
void Renderer::ClearDrawList()
{
    vertices_.clear();
    triangles_.clear();
    items_.clear();
    submittedDraws_ = 0;
}

// Each call counts as one submitted draw, however many instances later share the item. A null
// texture falls back to the material's own. The returned index stays valid until ClearDrawList.
std::uint32_t Renderer::AddItem(const Material& material, int layer, std::shared_ptr<const Texture> texture)
{
    ++submittedDraws_;
    items_.push_back(Item{texture ? std::move(texture) : material.texture, material.renderQueue, layer});
    return static_cast<std::uint32_t>(items_.size() - 1);
}

// Places the vertices in the world now, so mesh and matrix may change after the call. The mesh
// must have passed IsValid, since uv and colors are indexed by vertex without a bounds check.
void Renderer::Submit(const Mesh& mesh, const Matrix4x4& m, Color color, std::uint32_t item)
{
    // Mesh indices start at 0 for each copy; base shifts them to where this copy begins in the
    // shared list.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const bool hasUv = !mesh.uv.empty();
    const bool hasColors = !mesh.colors.empty();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Color c = hasColors ? color * mesh.colors[i] : color;
        vertices_.push_back(WorldVertex{m.MultiplyPoint3x4(mesh.vertices[i]), hasUv ? mesh.uv[i] : Vector2(),
                                        SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}});
    }
    SubmitTriangles(mesh, base, item);
}

void Renderer::SubmitTriangles(const Mesh& mesh, std::uint32_t base, std::uint32_t item)
{
    // Comparing t + 2 with the size ignores one or two leftover indices and avoids the unsigned
    // underflow that size() - 2 would give on an empty list.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        triangles_.push_back(Triangle{{base + static_cast<std::uint32_t>(mesh.triangles[t]),
                                       base + static_cast<std::uint32_t>(mesh.triangles[t + 1]),
                                       base + static_cast<std::uint32_t>(mesh.triangles[t + 2])},
                                      item});
    }
}

// The shader does the placing: it receives the matrices and fills shaded_, and its positions are
// then used as world positions with no further transform.
void Renderer::SubmitShaded(const Mesh& mesh, const Material& material, std::span<const Matrix4x4> matrices,
                            const MaterialPropertyBlock& properties, std::uint32_t item)
{
    const std::size_t perInstance = mesh.vertices.size();
    // One slot per vertex per instance, laid out instance after instance: with 4 vertices,
    // instance 2 starts at slot 8. Assigning also wipes what the previous draw left in this reused
    // buffer.
    shaded_.assign(perInstance * matrices.size(), ShadedVertex{});
    material.shader->Shade(ShaderDraw{mesh, material, properties, matrices}, shaded_);
    vertices_.reserve(vertices_.size() + shaded_.size());
    triangles_.reserve(triangles_.size() + mesh.triangles.size() / 3 * matrices.size());
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        const ShadedVertex* instance = shaded_.data() + i * perInstance;
        for (std::size_t v = 0; v < perInstance; ++v)
            vertices_.push_back(WorldVertex{instance[v].position, instance[v].uv, ToSdlColor(instance[v].color)});
        // A shader drops a triangle by folding it flat (collapsing corners onto each other or
        // onto a line); those draw nothing and are not kept.
        for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            const auto a = static_cast<std::uint32_t>(mesh.triangles[t]);
            const auto b = static_cast<std::uint32_t>(mesh.triangles[t + 1]);
            const auto c = static_cast<std::uint32_t>(mesh.triangles[t + 2]);
            const Vector3 ab = instance[b].position - instance[a].position;
            const Vector3 ac = instance[c].position - instance[a].position;
            // The cross product's length is twice the triangle's area, so this drops areas up to
            // about 5e-7. The vertices of a dropped triangle stay in the list, which keeps the
            // base offsets of the others right.
            if (Vector3::Cross(ab, ac).sqrMagnitude() <= 1e-12f) continue;
            triangles_.push_back(Triangle{{base + a, base + b, base + c}, item});
        }
    }
}

void Renderer::DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material& material, int layer,
                        Color tint)
{
    if (!mesh.IsValid()) {
        Debug::LogError("Renderer: mesh with out-of-range indices or mismatched attributes skipped");
        return;
    }
    if (material.shader) {
        // The single matrix is viewed as a span of one, so this path shares the instanced code;
        // SubmitShaded reads it only during the call.
        SubmitShaded(mesh, material, std::span<const Matrix4x4>(&localToWorld, 1), material.properties,
                     AddItem(material, layer, material.properties.GetTexture("_MainTex")));
        return;
    }
    Submit(mesh, localToWorld, material.color * tint, AddItem(material, layer));
}

void Renderer::DrawMeshInstanced(const Mesh& mesh, const Material& material, std::span<const Matrix4x4> matrices,
                                 std::span<const Color> colors, int layer)
{
    // No instances means no item, so an empty call is not counted as a submitted draw.
    if (matrices.empty()) return;
    if (!mesh.IsValid()) {
        Debug::LogError("Renderer: mesh with out-of-range indices or mismatched attributes skipped");
        return;
    }
    const std::uint32_t item = AddItem(material, layer);
    vertices_.reserve(vertices_.size() + mesh.vertices.size() * matrices.size());
    triangles_.reserve(triangles_.size() + mesh.triangles.size() / 3 * matrices.size());
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        // A colour list shorter than the matrices is allowed: with 3 colours and 5 matrices,
        // instances 3 and 4 are drawn without a tint.
        const Color tint = i < colors.size() ? colors[i] : Color::white;
        Submit(mesh, matrices[i], material.color * tint, item);
    }
}

void Renderer::DrawMeshInstanced(const Mesh& mesh, const Material& material, std::span<const Matrix4x4> matrices,
                                 const MaterialPropertyBlock& properties, int layer, bool /*castShadows*/)
{
    if (matrices.empty()) return;
    if (!mesh.IsValid()) {
        Debug::LogError("Renderer: mesh with out-of-range indices or mismatched attributes skipped");
        return;
    }
    // One item serves the whole batch on both paths, so all its instances share a texture, queue
    // and layer.
    const std::uint32_t item = AddItem(material, layer, properties.GetTexture("_MainTex"));
    if (material.shader) {
        SubmitShaded(mesh, material, matrices, properties, item);
        return;
    }
    const Color color = material.color * properties.GetColor("_Color", Color::white);
    vertices_.reserve(vertices_.size() + mesh.vertices.size() * matrices.size());
    triangles_.reserve(triangles_.size() + mesh.triangles.size() / 3 * matrices.size());
    for (const Matrix4x4& matrix : matrices) Submit(mesh, matrix, color, item);
}

// Render and the point conversions take their size from here, so a converted point matches what
// the camera draws even into a texture.
int Renderer::TargetWidth(const CameraView& camera) const
{
    return camera.targetTexture ? camera.targetTexture->width() : window_.width();
}

int Renderer::TargetHeight(const CameraView& camera) const
{
    return camera.targetTexture ? camera.targetTexture->height() : window_.height();
}

Vector3 Renderer::WorldToScreenPoint(const CameraView& camera, Vector3 world) const
{
    return camera.WorldToScreenPoint(world, TargetWidth(camera), TargetHeight(camera));
}

Vector3 Renderer::ScreenToWorldPoint(const CameraView& camera, Vector3 screen) const
{
    return camera.ScreenToWorldPoint(screen, TargetWidth(camera), TargetHeight(camera));
}

Vector3 Renderer::WorldToViewportPoint(const CameraView& camera, Vector3 world) const
{
    return camera.WorldToViewportPoint(world, TargetWidth(camera), TargetHeight(camera));
}

Vector3 Renderer::ViewportToWorldPoint(const CameraView& camera, Vector3 viewport) const
{
    return camera.ViewportToWorldPoint(viewport, TargetWidth(camera), TargetHeight(camera));
}

// Draws the kept triangles as this camera sees them, in stages: set up the target, transform
// vertices, clip and project, sort, then batch. The draw list itself is left untouched for the
// next camera.
void Renderer::Render(const CameraView& camera)
{
    // Reset before the early returns, so a camera that draws nothing reports zeros and not the
    // numbers of the one before.
    stats_ = Stats{};
    SDL_Renderer* r = window_.sdl();
    SDL_Texture* target = nullptr;
    if (camera.targetTexture) {
        target = camera.targetTexture->sdl();
        // A target that is gone, or not one, has nothing to draw into.
        if (!target || !camera.targetTexture->isRenderTarget() || camera.targetTexture->owner() != r) return;
    }
    const int targetW = TargetWidth(camera);
    const int targetH = TargetHeight(camera);
    const Rect pixels = camera.PixelRect(targetW, targetH);
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return;

    SDL_SetRenderTarget(r, target);
    SDL_RenderSetViewport(r, nullptr);
    // The camera's rectangle is measured from the bottom, so its top edge gives SDL's y. On a
    // target 600 high, a rectangle covering y 0 to 300 gets a clip y of 300, the lower half.
    const SDL_Rect clip{static_cast<int>(std::lround(pixels.x)),
                        static_cast<int>(std::lround(static_cast<float>(targetH) - pixels.yMax())),
                        static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
    SDL_RenderSetClipRect(r, &clip);
    if (camera.clearColor) {
        const Color c = *camera.clearColor;
        // Blending is off so the clear colour replaces the old pixels, alpha included. A filled
        // rectangle is used because SDL_RenderClear would ignore the clip and wipe the areas of
        // other cameras too.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        SDL_RenderFillRect(r, &clip);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }

    // The aspect ratio comes from the camera's own pixel rectangle, not the whole target, so a
    // split view is not stretched. The height was checked above and cannot be zero here.
    const Vector2 half = camera.HalfExtents(pixels.width / pixels.height);
    const Frustum frustum{camera.orthographic, half.x, half.y, camera.nearClip, camera.farClip};

    // Each vertex is transformed once per camera, at the same index as in vertices_, so triangles
    // that share a corner share the work.
    cameraSpace_.resize(vertices_.size());
    const Quaternion toCamera = Quaternion::Inverse(camera.rotation);
    for (std::size_t i = 0; i < vertices_.size(); ++i) cameraSpace_[i] = toCamera * (vertices_[i].position - camera.position);

    auto toScreen = [&](const ClipVertex& cv) {
        const float w = camera.orthographic ? 1.0f : cv.c.z; // > near > 0 after clipping
        // Dividing by depth gives the perspective. With half.x = 1, x = 5 and z = 10, ndcX is 0.5,
        // which in a rectangle 800 wide starting at 0 lands on pixel 600.
        const float ndcX = cv.c.x / (half.x * w);
        const float ndcY = cv.c.y / (half.y * w);
        const float sx = pixels.x + (ndcX + 1.0f) * 0.5f * pixels.width;
        const float sy = pixels.y + (ndcY + 1.0f) * 0.5f * pixels.height;
        SDL_Vertex v;
        v.position = SDL_FPoint{sx, static_cast<float>(targetH) - sy};
        v.color = SDL_Color{ToByte(cv.r), ToByte(cv.g), ToByte(cv.b), ToByte(cv.a)};
        v.tex_coord = SDL_FPoint{cv.u, 1.0f - cv.v}; // SDL's texture origin is its top-left
        return v;
    };

    projected_.clear();
    for (const Triangle& t : triangles_) {
        const Item& item = items_[t.item];
        // The range test comes first because shifting a 32-bit value by a negative amount or by 32
        // and more is undefined. Layer 3 is drawn when the mask has bit 8 set.
        if (item.layer < 0 || item.layer > 31 || (camera.cullingMask & (1u << item.layer)) == 0) continue;
        SDL_Texture* texture = nullptr;
        // A texture belonging to another renderer leaves this null, and the triangle is still
        // drawn in its plain vertex colours.
        if (item.texture && item.texture->owner() == r) texture = item.texture->sdl();

        ClipVertex poly[12];
        bool allInside = true;
        float depth = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const WorldVertex& wv = vertices_[t.v[k]];
            const Vector3& c = cameraSpace_[t.v[k]];
            poly[k] = ClipVertex{c, wv.uv.x, wv.uv.y, wv.color.r / 255.0f, wv.color.g / 255.0f, wv.color.b / 255.0f,
                                 wv.color.a / 255.0f};
            allInside = allInside && frustum.Inside(c);
            depth += c.z;
        }
        // The mean of the three camera-space z values: distance along the view direction, not
        // straight-line distance from the camera.
        depth /= 3.0f;
        // A broken transform (NaN or infinite) would poison the depth sort: leave it out.
        if (!std::isfinite(depth) || !std::isfinite(poly[0].c.x + poly[1].c.x + poly[2].c.x)
            || !std::isfinite(poly[0].c.y + poly[1].c.y + poly[2].c.y))
            continue;
        // Most of the clipping cost is avoided for a triangle wholly in view. After clipping, z is
        // at least nearClip, which toScreen relies on for its division.
        const int count = allInside ? 3 : ClipPolygon(frustum, poly, 3);
        // The pieces of a cut triangle keep the whole triangle's depth, so they stay together.
        for (int k = 1; k + 1 < count; ++k) {
            Projected p;
            p.v[0] = toScreen(poly[0]);
            p.v[1] = toScreen(poly[k]);
            p.v[2] = toScreen(poly[k + 1]);
            p.texture = texture;
            p.renderQueue = item.renderQueue;
            p.depth = depth;
            p.order = static_cast<std::uint32_t>(projected_.size());
            projected_.push_back(p);
        }
    }

    // Indices are sorted in place of the triangles, which are much larger to move.
    sorted_.resize(projected_.size());
    for (std::size_t i = 0; i < sorted_.size(); ++i) sorted_[i] = static_cast<std::uint32_t>(i);
    std::sort(sorted_.begin(), sorted_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Projected& pa = projected_[a];
        const Projected& pb = projected_[b];
        if (pa.renderQueue != pb.renderQueue) return pa.renderQueue < pb.renderQueue;
        if (pa.depth != pb.depth) return pa.depth > pb.depth; // far first
        // std::sort does not keep equal elements in order, so submission order settles ties;
        // without it, triangles of equal depth could swap between frames and flicker.
        return pa.order < pb.order;
    });

    batch_.clear();
    SDL_Texture* batchTexture = nullptr;
    auto flush = [&] {
        if (batch_.empty()) return;
        SDL_RenderGeometry(r, batchTexture, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
        ++stats_.geometryCalls;
        batch_.clear();
    };
    // A call ends only where the texture changes: the order A, A, B, A takes three calls. The
    // texture is switched after flush, since flush draws with the old one.
    for (std::uint32_t index : sorted_) {
        const Projected& p = projected_[index];
        if (p.texture != batchTexture) {
            flush();
            batchTexture = p.texture;
        }
        batch_.insert(batch_.end(), p.v, p.v + 3);
    }
    // The last run has no texture change after it to trigger its drawing.
    flush();
    stats_.triangles = static_cast<int>(projected_.size());
    frameStats_.triangles += stats_.triangles;
    frameStats_.geometryCalls += stats_.geometryCalls;

    SDL_SetRenderTarget(r, nullptr);
    // The camera's clip is still set in SDL at this point; screen drawing needs the top of the
    // stack again.
    ApplyClip();
}

// --- screen drawing ---

void Renderer::ApplyClip()
{
    SDL_Renderer* r = window_.sdl();
    if (clipStack_.empty()) SDL_RenderSetClipRect(r, nullptr);
    else SDL_RenderSetClipRect(r, &clipStack_.back());
}

// Converts back to bottom-left coordinates: in a window 600 high, a stored y of 100 and height of
// 200 give a bottom edge of 300.
Rect Renderer::currentClipRect() const
{
    const int h = WindowHeight();
    if (clipStack_.empty()) return Rect(0.0f, 0.0f, static_cast<float>(window_.width()), static_cast<float>(h));
    const SDL_Rect& c = clipStack_.back();
    return Rect(static_cast<float>(c.x), static_cast<float>(h - c.y - c.h), static_cast<float>(c.w),
                static_cast<float>(c.h));
}

void Renderer::PushClipRect(const Rect& rect)
{
    const int h = WindowHeight();
    // Whole pixels: the edges round outward-in consistently with how the rect is drawn.
    const int x0 = static_cast<int>(std::lround(rect.xMin()));
    // Edges are rounded, not the width, so neighbours meet exactly: 0 to 10.4 and 10.4 to 20
    // become 0 to 10 and 10 to 20.
    const int x1 = static_cast<int>(std::lround(rect.xMax()));
    const int top = static_cast<int>(std::lround(static_cast<float>(h) - rect.yMax()));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(h) - rect.yMin()));
    SDL_Rect wanted{std::min(x0, x1), std::min(top, bottom), std::abs(x1 - x0), std::abs(bottom - top)};
    const SDL_Rect outer = clipStack_.empty() ? SDL_Rect{0, 0, window_.width(), h} : clipStack_.back();
    SDL_Rect result{};
    // An empty intersection is still pushed, with zero size, so that each push keeps its matching
    // pop; DrawQuad draws nothing while it is on top.
    if (!SDL_IntersectRect(&wanted, &outer, &result)) result = SDL_Rect{outer.x, outer.y, 0, 0};
    clipStack_.push_back(result);
    ApplyClip();
}

void Renderer::PopClipRect()
{
    if (clipStack_.empty()) return;
    clipStack_.pop_back();
    ApplyClip();
}

void Renderer::FillRect(const Rect& rect, Color color)
{
    DrawQuad({Vector2(rect.xMin(), rect.yMin()), Vector2(rect.xMin(), rect.yMax()), Vector2(rect.xMax(), rect.yMax()),
              Vector2(rect.xMax(), rect.yMin())},
             nullptr, color);
}

void Renderer::DrawTexture(const Texture& texture, const Rect& rect, Color tint, const Rect& uv)
{
    DrawQuad({Vector2(rect.xMin(), rect.yMin()), Vector2(rect.xMin(), rect.yMax()), Vector2(rect.xMax(), rect.yMax()),
              Vector2(rect.xMax(), rect.yMin())},
             &texture, tint, uv);
}

void Renderer::DrawText(const Texture& text, Vector2 position, Color tint)
{
    DrawTexture(text, Rect(position.x, position.y, static_cast<float>(text.width()), static_cast<float>(text.height())),
                tint);
}

// The base of the other screen drawing methods. It calls SDL at once, so later calls cover earlier
// ones, and it adds nothing to the stats.
void Renderer::DrawQuad(const std::array<Vector2, 4>& corners, const Texture* texture, Color tint, const Rect& uv)
{
    if (!clipStack_.empty() && (clipStack_.back().w <= 0 || clipStack_.back().h <= 0)) return;
    SDL_Renderer* r = window_.sdl();
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        // A texture of another (or a gone) renderer cannot be drawn here.
        if (texture->owner() != r || !texture->sdl()) return;
        sdlTexture = texture->sdl();
    }
    const SDL_Color c = ToSdlColor(tint);
    const float u0 = uv.xMin(), u1 = uv.xMax();
    // Texture v grows upwards for callers and downwards in SDL, so the default uv gives 1 at the
    // bottom corners and 0 at the top ones.
    const float v0 = 1.0f - uv.yMin(), v1 = 1.0f - uv.yMax();
    const SDL_FPoint tex[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{ToSdl(corners[static_cast<std::size_t>(i)]), c, tex[i]};
    // Two triangles that share the diagonal from bottom-left to top-right.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, sdlTexture, v, 4, indices, 6);
}

} // namespace Engine
