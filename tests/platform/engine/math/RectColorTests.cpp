/*
 * Checks rectangle edges, setters and coordinate mapping, then colour blending and comparison,
 * against values worked out by hand. A Rect is given as x, y, width and height, so a negative size
 * describes an area that extends towards lower coordinates. The setter checks run on one rectangle
 * in sequence, each starting from the result of the one before.
 */
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

#include "platform/engine/math/MathExpect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::ExpectNear;

TEST(RectTest, ContainsIncludesMinimumEdgesOnly)
{
    const Rect rect(10, 20, 30, 40);
    struct Case { Vector2 point; bool inside; };
    // The rectangle covers x 10 to 40 and y 20 to 60. Points on x = 40 or y = 60 are outside, so
    // adjoining rectangles never both claim a shared edge.
    const Case cases[] = {
        {{10, 20}, true}, {{25, 40}, true}, {{39.99f, 59.99f}, true},
        {{40, 30}, false}, {{20, 60}, false}, {{9.99f, 30}, false}, {{20, 19.99f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;

    const Rect inverted(10, 10, -5, -5);
    // The area is 5 to 10 on both axes, but the plain test asks for x >= 10 and x < 5 at once,
    // which no point meets. The flag admits negative sizes.
    EXPECT_FALSE(inverted.Contains(Vector3(7, 7, 0)));
    EXPECT_TRUE(inverted.Contains(Vector3(7, 7, 0), true));
}

TEST(RectTest, EdgesCentreAndSetters)
{
    Rect rect = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(rect, Rect(1, 2, 4, 8));
    EXPECT_EQ(rect.xMax(), 5.0f);
    EXPECT_EQ(rect.yMax(), 10.0f);
    ExpectNear(rect.center(), {3, 6});

    rect.SetXMin(0);  // keeps the right edge
    EXPECT_EQ(rect, Rect(0, 2, 5, 8));
    rect.SetYMax(4);
    EXPECT_EQ(rect, Rect(0, 2, 5, 2));
    // Moving the centre keeps the size: x becomes 0 - 5 / 2 = -2.5 and y becomes 0 - 2 / 2 = -1.
    rect.SetCenter({0, 0});
    EXPECT_EQ(rect, Rect(-2.5f, -1, 5, 2));
    EXPECT_EQ(rect.ToString(), "(x:-2.50, y:-1.00, width:5.00, height:2.00)");
}

TEST(RectTest, OverlapsAndNormalizedPoints)
{
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
    EXPECT_FALSE(a.Overlaps(Rect(20, 20, 1, 1)));
    EXPECT_TRUE(a.Overlaps(Rect(15, 15, -10, -10), true));

    const Rect viewport(100, 50, 200, 100);
    ExpectNear(Rect::NormalizedToPoint(viewport, {0.5f, 0.25f}), {200, 75});
    ExpectNear(Rect::PointToNormalized(viewport, {200, 75}), {0.5f, 0.25f});
    // Unclamped this would be (-0.5, 9.5); the result is held to 0..1.
    ExpectNear(Rect::PointToNormalized(viewport, {0, 1000}), {0, 1});
}

TEST(ColorTest, LerpArithmeticAndEquality)
{
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    // Alpha is extrapolated like the other channels: 0 + 2 * (1 - 0) = 2, with no clamping.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::red, 2.0f), Color(2, 0, 0, 2));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1, 0.5f), Color(0.5f, 0.25f, 1, 0.5f));
    EXPECT_EQ(Color::red * 0.5f, Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color(0.2f, 0.3f, 0.4f), Color(0.2f, 0.3f, 0.4f, 1.0f));
    EXPECT_NE(Color::black, Color::clear);  // alpha counts
    EXPECT_EQ(Color(), Color::clear);
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.00, 0.00, 0.00, 1.00)");
}

} // namespace
} // namespace Engine
