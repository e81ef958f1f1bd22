/*
 * Converts points between world, camera, viewport and screen space using only the view's fields
 * and the target size passed in. A world point goes through camera space to the viewport and is
 * then scaled into the pixel rectangle; the way back inverts those steps. Depth travels along in z
 * because the perspective inverse needs it, and both directions must be given the same target size
 * for a point to return to its start.
 */
#include "platform/engine/sdl/CameraView.h"

#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A point on the camera plane has no perspective; dividing by a tiny depth of the same
// sign keeps the result finite and on the right side.
float SafeDepth(float z)
{
    constexpr float tiny = 1e-6f;
    if (std::abs(z) >= tiny) return z;
    // A depth of exactly 0 takes the positive side, as if just in front of the camera.
    return z < 0.0f ? -tiny : tiny;
}

} // namespace

Rect CameraView::PixelRect(int targetWidth, int targetHeight) const
{
    const float w = static_cast<float>(std::max(targetWidth, 0));
    const float h = static_cast<float>(std::max(targetHeight, 0));
    // Each edge is clamped by itself, so an overhanging viewport is cut and not shifted: x from
    // -0.25 to 0.5 on a target 800 wide becomes pixels 0 to 400.
    const float x0 = Mathf::Clamp01(viewport.xMin()), x1 = Mathf::Clamp01(viewport.xMax());
    const float y0 = Mathf::Clamp01(viewport.yMin()), y1 = Mathf::Clamp01(viewport.yMax());
    return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

float CameraView::Aspect(int targetWidth, int targetHeight) const
{
    const Rect r = PixelRect(targetWidth, targetHeight);
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector2 CameraView::HalfExtents(float aspect) const
{
    // A 60 degree field of view gives tan(30°), about 0.577; with an aspect of 2 the half width is
    // about 1.155.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return Vector2(halfHeight * aspect, halfHeight);
}

Vector3 CameraView::WorldToCameraPoint(Vector3 world) const
{
    // The position comes off before the inverse turn, the exact reverse of CameraToWorldPoint.
    return Quaternion::Inverse(rotation) * (world - position);
}

Vector3 CameraView::CameraToWorldPoint(Vector3 camera) const { return position + rotation * camera; }

Vector3 CameraView::WorldToViewportPoint(Vector3 world, int targetWidth, int targetHeight) const
{
    const Vector3 c = WorldToCameraPoint(world);
    const Vector2 half = HalfExtents(Aspect(targetWidth, targetHeight));
    // With a 90 degree view and aspect 1, both half extents are 1, so camera point (1, 0, 2) gives
    // ndcX 1 / 2 = 0.5 and viewport x 0.75.
    const float divisor = orthographic ? 1.0f : SafeDepth(c.z);
    // A view with no extent on an axis puts points at that axis's centre, 0.5, instead of dividing
    // by zero.
    const float ndcX = half.x != 0.0f ? c.x / (divisor * half.x) : 0.0f;
    const float ndcY = half.y != 0.0f ? c.y / (divisor * half.y) : 0.0f;
    // z is the true depth, not the adjusted divisor, so a negative value tells callers that the
    // point lies behind the camera.
    return Vector3((ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, c.z);
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 v, int targetWidth, int targetHeight) const
{
    const Vector2 half = HalfExtents(Aspect(targetWidth, targetHeight));
    // Undoes the perspective divide: viewport x 0.75 at depth 2 gives ndcX 0.5, and 0.5 * 1 * 2
    // returns camera x 1.
    const float scale = orthographic ? 1.0f : v.z;
    const float ndcX = v.x * 2.0f - 1.0f;
    const float ndcY = v.y * 2.0f - 1.0f;
    return CameraToWorldPoint(Vector3(ndcX * half.x * scale, ndcY * half.y * scale, v.z));
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 v, int targetWidth, int targetHeight) const
{
    const Rect r = PixelRect(targetWidth, targetHeight);
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 s, int targetWidth, int targetHeight) const
{
    const Rect r = PixelRect(targetWidth, targetHeight);
    // An empty rectangle yields 0 on its axis, again avoiding a division by zero.
    return Vector3(r.width > 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (s.y - r.y) / r.height : 0.0f,
                   s.z);
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world, int targetWidth, int targetHeight) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world, targetWidth, targetHeight), targetWidth, targetHeight);
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 s, int targetWidth, int targetHeight) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(s, targetWidth, targetHeight), targetWidth, targetHeight);
}

} // namespace Engine
