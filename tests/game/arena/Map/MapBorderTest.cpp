/*
 * Checks how MapBorder::Walls turns a map's half extents into four walls, in the order left,
 * right, far, near, each with a box to draw and a row of circles to collide with.
 */
#include "game/arena/Map/MapBorder.h"

#include <gtest/gtest.h>

using Roadix::MapBorder;

TEST(MapBorderTest, DefaultWallsHaveFortyCirclesEachJustOutsideTheEdge)
{
    const auto walls = MapBorder::Walls(100, 100);
    ASSERT_EQ(walls.size(), 4u);
    int total = 0;
    for (const auto& wall : walls) total += static_cast<int>(wall.circles.size());
    EXPECT_EQ(total, 160);

    const auto& left = walls[0];
    EXPECT_STREQ(left.side, "left");
    ASSERT_EQ(left.circles.size(), 40u);
    for (std::size_t i = 0; i < left.circles.size(); ++i) {
        // The centre lies 2.5 beyond the edge at -100, which is one circle radius, so the circle
        // just touches the edge line.
        EXPECT_FLOAT_EQ(left.circles[i].x, -102.5f);
        EXPECT_FLOAT_EQ(left.circles[i].y, 0.0f);
        EXPECT_FLOAT_EQ(left.circles[i].z, -97.5f + 5.0f * static_cast<float>(i));
    }
    EXPECT_FLOAT_EQ(left.circles.back().z, 97.5f);
    EXPECT_EQ(left.position, Engine::Vector3(-100, 1.5f, 0));
    EXPECT_EQ(left.scale, Engine::Vector3(1, 3, 200));

    EXPECT_FLOAT_EQ(walls[1].circles[3].x, 102.5f);
    EXPECT_EQ(walls[2].circles[0], Engine::Vector3(-97.5f, 0, 102.5f));
    EXPECT_EQ(walls[3].circles[39], Engine::Vector3(97.5f, 0, -102.5f));
    EXPECT_EQ(walls[2].scale, Engine::Vector3(200, 3, 1));
}

TEST(MapBorderTest, CountsFollowEachAxisAndAShortLastStretchHasNoCircle)
{
    struct Case {
        float width, length;
        std::size_t leftRight, farNear;
    };
    // Each side is twice its half extent and only whole 5-unit stretches get a circle: 2 * 60 / 5
    // = 24, 2 * 102 / 5 = 40.8 gives 40, and a side of 4 units gets none.
    for (const Case c : {Case{100, 60, 24, 40}, Case{102, 100, 40, 40}, Case{100, 102, 40, 40}, Case{2, 2, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.length);
        const auto walls = MapBorder::Walls(c.width, c.length);
        EXPECT_EQ(walls[0].circles.size(), c.leftRight);
        EXPECT_EQ(walls[1].circles.size(), c.leftRight);
        EXPECT_EQ(walls[2].circles.size(), c.farNear);
        EXPECT_EQ(walls[3].circles.size(), c.farNear);
    }
    // 204 units along x: 40 circles cover -102 .. 98, the last 4 units have none.
    const auto walls = MapBorder::Walls(102, 100);
    EXPECT_FLOAT_EQ(walls[2].circles.back().x, 95.5f);
}
