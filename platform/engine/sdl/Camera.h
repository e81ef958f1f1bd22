#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/CameraView.h"
#include "platform/engine/sdl/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// A scene camera: looks along its transform's forward from its position. Enabled cameras
// on active objects render each frame, lowest depth first.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    std::shared_ptr<Texture> targetTexture; // null: the window
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};       // normalized viewport
    std::optional<Color> clearColor;         // fills the camera's rectangle first when set

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    CameraView view() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Keep the camera list; final so a subclass cannot forget to.
    void OnEnable() final;
    void OnDisable() final;

private:
    // Size of what the camera draws into: its texture, else the screen.
    int TargetWidth() const;
    int TargetHeight() const;
};

} // namespace Engine
