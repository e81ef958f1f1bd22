/*
 * Keeps the list of enabled cameras and turns a camera's fields and transform into a CameraView,
 * which does the projection arithmetic. OnEnable and OnDisable maintain the list that main and the
 * listing calls read. Each conversion builds a new view and asks for the target's size again, so a
 * moved transform or resized target counts from the next call.
 */
#include "platform/engine/sdl/Camera.h"

#include "platform/engine/InstanceList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Screen.h"

#include <algorithm>

namespace Engine {

namespace {

// Enabled cameras. A camera leaves the list in OnDisable, which runs before it is destroyed,
// so the list never holds a dead one.
InstanceList<Camera>& Enabled()
{
    static InstanceList<Camera> cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable()
{
    Enabled().Add(this);
}

void Camera::OnDisable()
{
    Enabled().Remove(this);
}

// Searches the list on each call and keeps no result, so the answer can change between frames and
// callers must expect null.
Camera* Camera::main()
{
    for (Camera* camera : Enabled().Live())
        if (camera->gameObject() && camera->gameObject()->CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return Enabled().Live(); }

int Camera::allCamerasCount() { return static_cast<int>(Enabled().Count()); }

CameraView Camera::view() const
{
    CameraView v;
    // Without a transform the view keeps CameraView's own default position and rotation.
    if (const Transform* t = transform()) {
        v.position = t->position();
        v.rotation = t->rotation();
    }
    v.fieldOfView = fieldOfView;
    v.orthographic = orthographic;
    v.orthographicSize = orthographicSize;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.viewport = rect;
    v.cullingMask = cullingMask;
    // The view shares ownership, so the texture outlives a camera that drops it while the view is
    // in use.
    v.targetTexture = targetTexture;
    v.clearColor = clearColor;
    return v;
}

int Camera::TargetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }

int Camera::TargetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Rect Camera::pixelRect() const { return view().PixelRect(TargetWidth(), TargetHeight()); }

// The cast drops the fraction: half of a target 1281 pixels wide is 640.5 and reports 640.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }

int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

// Uses the unrounded rectangle, so it can differ slightly from pixelWidth over pixelHeight.
float Camera::aspect() const { return view().Aspect(TargetWidth(), TargetHeight()); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return view().WorldToScreenPoint(world, TargetWidth(), TargetHeight());
}

// screen.z is the depth in front of the camera; in perspective, a depth of 0 gives the camera's
// own position.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return view().ScreenToWorldPoint(screen, TargetWidth(), TargetHeight());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    return view().WorldToViewportPoint(world, TargetWidth(), TargetHeight());
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    return view().ViewportToWorldPoint(viewport, TargetWidth(), TargetHeight());
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    return view().ScreenToViewportPoint(screen, TargetWidth(), TargetHeight());
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    return view().ViewportToScreenPoint(viewport, TargetWidth(), TargetHeight());
}

} // namespace Engine
