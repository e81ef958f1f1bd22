/*
 * Checks distances and projections, reading back a transform matrix, and the debug drawing calls.
 * The drawing tests share state: draw calls queue boxes and lines in DebugDraw, a Step of the
 * fixture advances the frame and drops those whose time is over, and the fixture class empties the
 * queues around each test. The last test lets a camera render the queued shapes into a small
 * headless window and reads the pixels back.
 */
#include "HalvornTools/Utils/DebugDraw.h"
#include "HalvornTools/Utils/GeometryUtils.h"
#include "HalvornTools/Utils/GizmosUtils.h"
#include "HalvornTools/Utils/MatrixUtils.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/sdl/Window.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace HalvornTools;
using Engine::Vector2;
using Engine::Vector3;

TEST(GeometryUtils, ProjectionAlongALineAndDistances)
{
    const Vector3 a(0, 0, 0), b(2, 0, 0);
    EXPECT_FLOAT_EQ(GeometryUtils::GetProjectionBarycentric(b, a, b), 1);
    EXPECT_FLOAT_EQ(GeometryUtils::GetProjectionBarycentric(a, a, b), 0);
    // Not clamped, and the sideways offset drops out: the dot product of (3, 5, 0) and (2, 0, 0)
    // is 6, and over the squared length 4 that gives 1.5.
    EXPECT_FLOAT_EQ(GeometryUtils::GetProjectionBarycentric(Vector3(3, 5, 0), a, b), 1.5f);

    const Vector3 beyond(4, 0, 0);
    EXPECT_FLOAT_EQ(GeometryUtils::CalcDistSqrToSegment(beyond, a, b), 4); // to the end b
    EXPECT_FLOAT_EQ(GeometryUtils::CalcDistSqrToLine(beyond, a, b), 0);
    EXPECT_FLOAT_EQ(GeometryUtils::CalcDistSqrToLine(Vector3(1, 3, 0), a, b), 9);

    // With both ends equal the squared length is 0, and 0 / 0 gives NaN instead of an error, so a
    // caller has to rule out a zero-length direction itself.
    EXPECT_TRUE(std::isnan(GeometryUtils::GetProjectionBarycentric(beyond, a, a)));
    EXPECT_TRUE(std::isnan(GeometryUtils::CalcDistSqrToLine(beyond, a, a)));
    EXPECT_TRUE(std::isnan(GeometryUtils::CalcDistSqrToSegment(beyond, a, a)));
    EXPECT_TRUE(std::isnan(GeometryUtils::Project(Vector3(1, 2, 3), Vector3::zero).x));
    EXPECT_EQ(GeometryUtils::Project(Vector3(1, 2, 3), Vector3(0, 2, 0)), Vector3(0, 2, 0));
}

TEST(GeometryUtils, ClosestPointToASquare)
{
    struct Case {
        Vector2 pt, expected;
    };
    // The box spans -1 to 1 on both axes. An outside point slides along the line to the centre,
    // not axis by axis: (4, 2) is divided by 4 to (1, 0.5), where clamping each axis would give
    // (1, 1). Points inside or on the edge come back unchanged.
    for (auto c : {Case{{0.5f, 0.5f}, {0.5f, 0.5f}}, Case{{4, 2}, {1, 0.5f}}, Case{{0, 5}, {0, 1}},
                   Case{{0, 0}, {0, 0}}, Case{{-3, -3}, {-1, -1}}, Case{{1, 1}, {1, 1}}}) {
        Vector2 got = GeometryUtils::GetClosestPtFromPtToSquare(c.pt, Vector2(0, 0), Vector2(2, 2));
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.pt.x << "," << c.pt.y;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.pt.x << "," << c.pt.y;
    }
    Vector2 offCentre = GeometryUtils::GetClosestPtFromPtToSquare(Vector2(10, 3), Vector2(2, 3), Vector2(4, 1));
    EXPECT_FLOAT_EQ(offCentre.x, 4);
    EXPECT_FLOAT_EQ(offCentre.y, 3);
}

TEST(MatrixUtils, ReadsBackPositionRotationAndScale)
{
    const auto rotation = Engine::Quaternion::Euler(30, 45, 60);
    const auto m = Engine::Matrix4x4::TRS(Vector3(1, 2, 3), rotation, Vector3(2, 3, 4));
    EXPECT_EQ(MatrixUtils::ExtractPosition(m), Vector3(1, 2, 3));
    Vector3 scale = MatrixUtils::ExtractScale(m);
    EXPECT_NEAR(scale.x, 2, 1e-5);
    EXPECT_NEAR(scale.y, 3, 1e-5);
    EXPECT_NEAR(scale.z, 4, 1e-5);
    EXPECT_TRUE(MatrixUtils::ExtractRotation(m) == rotation);
}

class DebugDrawTest : public Tests::EngineFixture {
protected:
    DebugDrawTest() { DebugDraw::Clear(); }
    ~DebugDrawTest() override { DebugDraw::Clear(); }
};

TEST_F(DebugDrawTest, ThickLineIsABoxAlongItsLengthAndLeavesTheGizmoFrameSet)
{
    GizmosUtils::DrawLine(Vector3(0, 0, 0), Vector3(0, 0, 10), 0.1f, Engine::Color::red);
    ASSERT_EQ(DebugDraw::boxes().size(), 1u);
    const auto& box = DebugDraw::boxes()[0];
    EXPECT_FALSE(box.wire);
    EXPECT_NEAR(box.size.x, 0.1f, 1e-6);
    EXPECT_NEAR(box.size.y, 0.1f, 1e-6);
    EXPECT_NEAR(box.size.z, 10, 1e-5);
    EXPECT_EQ(MatrixUtils::ExtractPosition(box.matrix), Vector3(0, 0, 5));

    // Drawn by other code without its own matrix: in the last box's frame.
    Gizmos::DrawWireCube(Vector3(0, 0, 1), Vector3(1, 1, 1));
    // The matrix holds the frame alone: the cube's own centre (0, 0, 1) is not added to it.
    EXPECT_EQ(MatrixUtils::ExtractPosition(DebugDraw::boxes()[1].matrix), Vector3(0, 0, 5));
    EXPECT_EQ(DebugDraw::boxes()[1].color, Engine::Color::red);

    Step();
    EXPECT_TRUE(DebugDraw::boxes().empty()); // gizmos last one frame
}

TEST_F(DebugDrawTest, CrossLinesInAxisOrderLastTheirDuration)
{
    DebugDrawUtils::DrawCross(Vector3(1, 1, 1), 2, Engine::Color::green, 1.0f);
    DebugDrawUtils::DrawCross(Vector3(0, 0, 0), 1, Engine::Color::blue);
    ASSERT_EQ(DebugDraw::lines().size(), 6u);
    // The size is the reach from the centre to each side: from 1 + 2 = 3 down to 1 - 2 = -1.
    EXPECT_EQ(DebugDraw::lines()[0].from, Vector3(3, 1, 1));
    EXPECT_EQ(DebugDraw::lines()[0].to, Vector3(-1, 1, 1));
    EXPECT_EQ(DebugDraw::lines()[1].from, Vector3(1, 3, 1));
    EXPECT_EQ(DebugDraw::lines()[2].to, Vector3(1, 1, -1));

    Step(0.5f);
    EXPECT_EQ(DebugDraw::lines().size(), 3u); // the one-frame cross went
    // 0.5 + 0.6 = 1.1 seconds is past the first cross's duration of 1.
    Step(0.6f);
    EXPECT_TRUE(DebugDraw::lines().empty());
}

TEST_F(DebugDrawTest, LinesAndBoxesAreDrawnOverTheWorld)
{
    // The dummy driver needs no display, and it has to be chosen before the video subsystem
    // starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // This inner block destroys the window before the subsystem it depends on is shut down.
        Engine::WindowOptions options;
        options.headless = true;
        options.width = 64;
        options.height = 64;
        Engine::Window window(options);
        auto* go = Engine::GameObject::Create("camera");
        go->tag = Engine::Camera::kMainCameraTag;
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        // Half the view height, so 10 units fill 64 pixels at 6.4 pixels a unit. The box from 0 to
        // 5 covers pixels 32 to 64, and the cross's arms of 4 reach from about 6 to 58.
        camera->orthographicSize = 5;

        GizmosUtils::DrawCube(Vector3(2.5f, 2.5f, 10), Vector3(5, 5, 1), Engine::Color::green);
        DebugDrawUtils::DrawCross(Vector3(0, 0, 10), 4, Engine::Color::red);
        window.BeginFrame(Engine::Color::black);
        // The shapes queued above are rendered in this step, so it has to fall between BeginFrame
        // and Present.
        Step();
        window.Present();

        Engine::Image frame = window.LastFrame();
        auto rgb = [&](int x, int yFromBottom) {
            // Rows count from the top in the image, so height 10 from the bottom is row 64 - 1 -
            // 10 = 53.
            const std::uint8_t* p = frame.At(x, frame.height - 1 - yFromBottom);
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        EXPECT_EQ(rgb(48, 48), (std::array<int, 3>{0, 255, 0}));  // inside the box, top right
        EXPECT_EQ(rgb(10, 10), (std::array<int, 3>{0, 0, 0}));    // nothing drawn there
        EXPECT_EQ(rgb(16, 32)[0], 255);                          // on the cross's x line
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Engine::Screen::ResetForTests();
}

} // namespace
