/*
 * Checks the mapping between world, viewport and screen coordinates for orthographic and
 * perspective cameras. Viewport points run from 0 to 1 and screen points are in pixels with y
 * upwards; both carry the depth along the view direction in z, which is what lets a point be
 * mapped back to the world. Points with known places come first, then round trips through a
 * partial viewport, then input that would divide by zero.
 */
#include "platform/engine/sdl/CameraView.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::CameraView;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector3;

namespace {

// A 4:3 screen, so the centre expected below is (400, 300).
constexpr int W = 800;
constexpr int H = 600;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Both the size and the field of view are filled in; the flag decides which applies. Tests using
// the perspective form depend on 50 degrees, the others on a half height of 7.
CameraView Camera(Vector3 position, Quaternion rotation, bool orthographic)
{
    CameraView camera;
    camera.position = position;
    camera.rotation = rotation;
    camera.orthographic = orthographic;
    camera.orthographicSize = 7.0f;
    camera.fieldOfView = 50.0f;
    return camera;
}

} // namespace

TEST(CameraViewTest, APointStraightAheadLandsAtTheViewportCentre)
{
    const Quaternion rotations[] = {Quaternion::identity, Quaternion::Euler(60, 0, 0), Quaternion::Euler(30, 135, 10),
                                    Quaternion::Euler(-20, -90, 0)};
    for (bool ortho : {false, true})
        for (const Quaternion& rotation : rotations) {
            const CameraView camera = Camera(Vector3(3, 12, -4), rotation, ortho);
            // Going 25 units along the rotated forward axis keeps the point on the view axis, so x
            // and y must be central and z exactly the distance, whatever the rotation.
            const Vector3 ahead = camera.position + rotation * Vector3::forward * 25.0f;
            ExpectNear(camera.WorldToViewportPoint(ahead, W, H), Vector3(0.5f, 0.5f, 25.0f));
            ExpectNear(camera.WorldToScreenPoint(ahead, W, H), Vector3(400, 300, 25.0f));
        }
}

TEST(CameraViewTest, OrthographicSizeIsHalfTheViewHeight)
{
    // A pitch of 90 degrees turns forward to -y, so from a height of 50 the ground lies at depth
    // 50.
    const CameraView camera = Camera(Vector3(0, 50, 0), Quaternion::Euler(90, 0, 0), true); // looking down
    const float aspect = static_cast<float>(W) / H;
    // Looking down with y up on screen = +z in the world; right = +x.
    ExpectNear(camera.WorldToViewportPoint(Vector3(0, 0, 7), W, H), Vector3(0.5f, 1.0f, 50.0f));
    ExpectNear(camera.WorldToViewportPoint(Vector3(0, 0, -7), W, H), Vector3(0.5f, 0.0f, 50.0f));
    // The half width is the half height times the aspect: 7 * 800 / 600 = 9.33.
    ExpectNear(camera.WorldToViewportPoint(Vector3(7 * aspect, 0, 0), W, H), Vector3(1.0f, 0.5f, 50.0f));
    // The same size at any depth.
    ExpectNear(camera.WorldToViewportPoint(Vector3(0, -100, 7), W, H), Vector3(0.5f, 1.0f, 150.0f));
}

TEST(CameraViewTest, PerspectiveEdgesFollowTheFieldOfView)
{
    const CameraView camera = Camera(Vector3::zero, Quaternion::identity, false);
    // Half of the 50 degree vertical field. The tangent is about 0.466, so at depth 10 the top
    // edge is 4.66 above the axis.
    const float half = std::tan(25.0f * 3.14159265f / 180.0f);
    const float aspect = static_cast<float>(W) / H;
    for (float depth : {1.0f, 10.0f, 300.0f}) {
        ExpectNear(camera.WorldToViewportPoint(Vector3(0, half * depth, depth), W, H), Vector3(0.5f, 1.0f, depth));
        ExpectNear(camera.WorldToViewportPoint(Vector3(-half * aspect * depth, 0, depth), W, H),
                   Vector3(0.0f, 0.5f, depth));
    }
    // Left-handed, y up: right and up of the camera are right and up on the screen.
    const Vector3 upRight = camera.WorldToScreenPoint(Vector3(1, 1, 10), W, H);
    EXPECT_GT(upRight.x, 400.0f);
    EXPECT_GT(upRight.y, 300.0f);
    // Behind the camera the point mirrors and its depth is negative.
    const Vector3 behind = camera.WorldToViewportPoint(Vector3(1, 1, -10), W, H);
    // Dividing by a depth of -10 flips the sign, so a point on the right shows up left of centre.
    // Callers have to check z before using x and y.
    EXPECT_LT(behind.x, 0.5f);
    EXPECT_LT(behind.z, 0.0f);
}

TEST(CameraViewTest, ScreenAndWorldRoundTripInsideAPartialViewport)
{
    for (bool ortho : {false, true}) {
        CameraView camera = Camera(Vector3(-5, 20, -30), Quaternion::Euler(35, 20, 0), ortho);
        camera.viewport = Rect(0.5f, 0.25f, 0.5f, 0.5f); // right half, middle band
        // The fractions scale by the screen: x 0.5 * 800 = 400, y 0.25 * 600 = 150, size 400 by
        // 300. The centre is then (600, 300), which the point ahead must hit.
        EXPECT_EQ(camera.PixelRect(W, H), Rect(400, 150, 400, 300));
        const Vector3 ahead = camera.position + camera.rotation * Vector3::forward * 40.0f;
        ExpectNear(camera.WorldToScreenPoint(ahead, W, H), Vector3(600, 300, 40));
        for (const Vector3 p : {Vector3(0, 0, 0), Vector3(12, 3, 8), Vector3(-7, 1, 25)}) {
            const Vector3 screen = camera.WorldToScreenPoint(p, W, H);
            // The depth in screen.z is passed back in; without it a pixel would stand for a whole
            // ray. The tolerance is doubled because rounding from both directions adds up.
            ExpectNear(camera.ScreenToWorldPoint(screen, W, H), p, 2e-3f);
            const Vector3 viewport = camera.WorldToViewportPoint(p, W, H);
            ExpectNear(camera.ViewportToWorldPoint(viewport, W, H), p, 2e-3f);
        }
    }
}

TEST(CameraViewTest, DegenerateInputsStayFinite)
{
    CameraView camera = Camera(Vector3::zero, Quaternion::identity, false);
    // This point lies in the camera's own plane, so its depth is 0 and a plain perspective divide
    // would give infinity.
    const Vector3 onPlane = camera.WorldToViewportPoint(Vector3(1, 0, 0), W, H);
    EXPECT_TRUE(std::isfinite(onPlane.x));
    camera.viewport = Rect(0.2f, 0.2f, 0, 0);
    // A viewport of no size would make the aspect 0 / 0; 1 is the defined fallback and keeps the
    // projection below finite.
    EXPECT_EQ(camera.Aspect(W, H), 1.0f);
    const Vector3 p = camera.WorldToScreenPoint(Vector3(0, 0, 5), W, H);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}
