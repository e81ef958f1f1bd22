#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine {

// Everything the renderer needs to know of a camera, as a value. Left-handed, y up: the
// camera looks along its rotation's +z. Viewport points are (0, 0) at the bottom left of
// the camera's rectangle and (1, 1) at its top right; screen points are pixels of the
// target, bottom-left origin; z of either is the depth along the view direction.
struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f}; // normalized part of the target drawn to
    std::uint32_t cullingMask = 0xFFFFFFFFu; // bit n set: layer n is drawn
    std::shared_ptr<Texture> targetTexture;  // null: the window
    std::optional<Color> clearColor;          // fills the camera's rectangle first when set

    // The camera's rectangle in pixels of a target of the given size (bottom-left origin),
    // the viewport clamped to the target.
    Rect PixelRect(int targetWidth, int targetHeight) const;
    // Width over height of that rectangle (1 when it is empty).
    float Aspect(int targetWidth, int targetHeight) const;

    // World to camera space: +z forward, +y up, +x right.
    Vector3 WorldToCameraPoint(Vector3 world) const;
    Vector3 CameraToWorldPoint(Vector3 camera) const;

    Vector3 WorldToViewportPoint(Vector3 world, int targetWidth, int targetHeight) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint, int targetWidth, int targetHeight) const;
    Vector3 WorldToScreenPoint(Vector3 world, int targetWidth, int targetHeight) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint, int targetWidth, int targetHeight) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint, int targetWidth, int targetHeight) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint, int targetWidth, int targetHeight) const;

    // Camera-space half extents of the view at depth 1 (perspective) or of the whole view
    // (orthographic): x = half width, y = half height.
    Vector2 HalfExtents(float aspect) const;
};

} // namespace Engine
