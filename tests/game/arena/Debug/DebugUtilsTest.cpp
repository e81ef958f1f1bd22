/*
 * Calls the debug shape helpers and a car's DrawDebug, then reads back the lines DebugDraw has
 * recorded and compares them with positions worked out by hand. That record is static and outlives
 * a test, so the fixture empties it before and after. Lines are found by index, so the order of
 * the draw calls decides what each check sees.
 */
#include "game/arena/Debug/DebugUtils.h"

#include "HalvornTools/Utils/DebugDraw.h"
#include "game/arena/Car/CarFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Color;
using Engine::Vector3;
using HalvornTools::DebugDraw;
using Roadix::DebugUtils;

void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class DebugUtilsTest : public Tests::CarFixture {
protected:
    DebugUtilsTest() { DebugDraw::Clear(); }
    ~DebugUtilsTest() override { DebugDraw::Clear(); }
};

TEST_F(DebugUtilsTest, ACircleIsTwelveClosedSegmentsInTheGroundPlane)
{
    DebugUtils::DrawCircle(Vector3(10, 5, -4), 2, Color::green);
    const auto& lines = DebugDraw::lines();
    ASSERT_EQ(lines.size(), 12u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float a = Engine::Mathf::Deg2Rad * 30.0f * static_cast<float>(i);
        // The centre's height of 5 gives way to 0. For i = 1 the angle is 30 degrees, so the start
        // is x = 10 + 0.5 * 2 = 11 and z = -4 + 0.866 * 2 = -2.27.
        ExpectNear(lines[i].from, Vector3(10 + std::sin(a) * 2, 0, -4 + std::cos(a) * 2));
        ExpectNear(lines[i].to, lines[(i + 1) % 12].from); // closed, end to start
        EXPECT_EQ(lines[i].color, Color::green);
        EXPECT_TRUE(lines[i].oneFrame);
    }
    ExpectNear(lines[0].from, Vector3(10, 0, -2)); // 0 degrees: straight along +z
    ExpectNear(lines[3].from, Vector3(12, 0, -4)); // 90 degrees: along +x
}

TEST_F(DebugUtilsTest, AQuadIsFourLinesAtTheOutlineHeightAndALineIsOne)
{
    DebugUtils::DrawQuad(Vector3(1, 7, 2), 3, 5, Color::blue);
    DebugUtils::DrawLine(Vector3(0, 1, 0), Vector3(4, 1, 4), Color::red);
    const auto& lines = DebugDraw::lines();
    ASSERT_EQ(lines.size(), 5u);
    // The given point is a corner, not the centre: 3 runs along x and 5 along z, so the opposite
    // corner is (4, 7), and the height 7 is replaced by 0.2.
    const Vector3 corners[] = {{1, 0.2f, 2}, {1, 0.2f, 7}, {4, 0.2f, 7}, {4, 0.2f, 2}};
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectNear(lines[i].from, corners[i]);
        ExpectNear(lines[i].to, corners[(i + 1) % 4]);
    }
    EXPECT_EQ(lines[4].from, Vector3(0, 1, 0));
    EXPECT_EQ(lines[4].to, Vector3(4, 1, 4));
    EXPECT_EQ(lines[4].color, Color::red);
}

TEST_F(DebugUtilsTest, ACarOutlinesItsPathAndItsLinkPointsWhenAsked)
{
    Roadix::Car* car = Spawn(false, {0, 0, 0}, 20);
    car->CheckForAddPoint(car->GetPosition() + car->moveVector * 7);
    const auto& path = car->GetPath();
    // On an empty path, path.size() - 1 would wrap round, as the size is unsigned, and a very
    // short one would leave the loop little to compare.
    ASSERT_GE(path.size(), 4u);

    car->DrawDebug();
    EXPECT_TRUE(DebugDraw::lines().empty()); // both switches off

    settings->debugSettings->showPathLine = true;
    car->DrawDebug();
    ASSERT_EQ(DebugDraw::lines().size(), path.size() - 1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(DebugDraw::lines()[i - 1].from, Vector3(path[i - 1].x, path[i - 1].y, path[i - 1].z));
        EXPECT_EQ(DebugDraw::lines()[i - 1].to, Vector3(path[i].x, path[i].y, path[i].z));
        EXPECT_EQ(DebugDraw::lines()[i - 1].color, Color::red);
    }

    // Without this the red path lines would still be in the list and spoil the count below.
    DebugDraw::Clear();
    settings->debugSettings->showPathLine = false;
    settings->debugSettings->showPartsLinkPoint = true;
    car->DrawDebug();
    ASSERT_EQ(DebugDraw::lines().size(), 12 * path.size());
    ExpectNear(DebugDraw::lines()[0].from, Vector3(path[0].x, 0, path[0].z + 0.3f));
    EXPECT_EQ(DebugDraw::lines()[0].color, Color::green);
}

} // namespace
