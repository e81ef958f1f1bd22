/*
 * Checks the scalar math helpers, mostly through tables of inputs and expected results. The cases
 * concentrate on the edges: halves, negative values, floats outside the int range, zero lengths,
 * equal ends and angles that cross 0 or 360. Each table loop streams its inputs into the failure
 * message so that the failing row can be identified.
 */
#include "platform/engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

TEST(MathfTest, RoundToIntTakesHalvesToEven)
{
    struct Case { float value; int expected; };
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and the same holds below zero.
    // The values just beside 2.5 show that other fractions go to the nearest integer.
    const Case cases[] = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2}, {-0.5f, 0}, {-1.5f, -2},
        {2.4999f, 2}, {2.5001f, 3}, {-2.5001f, -3}, {7.0f, 7}, {-7.0f, -7}, {1e-8f, 0},
        {8388609.0f, 8388609},  // odd integers above 2^23 are exact and stay put
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        // For -0.5 a result of negative zero passes as well, since it compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(MathfTest, FloatToIntConversionsAreDefinedOutsideIntRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Casting a float that does not fit into int is undefined in C++, so the results saturate at
    // the int limits, and NaN becomes 0.
    EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::NegativeInfinity), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(nan), 0);
    EXPECT_EQ(Mathf::CeilToInt(nan), 0);
    // The lower limit, -2^31, is exactly representable as a float and must come through unchanged.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), INT_MIN);
}

TEST(MathfTest, FloorAndCeilToInt)
{
    struct Case { float value; int floor; int ceil; };
    // The negative rows tell floor from truncation: -1.2 floors to -2, whereas a plain cast gives
    // -1.
    const Case cases[] = {{1.2f, 1, 2}, {-1.2f, -2, -1}, {3.0f, 3, 3}, {-0.0f, 0, 0}, {-0.7f, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(MathfTest, RepeatAndPingPong)
{
    struct Case { float t; float length; float repeat; float pingPong; };
    // Repeat wraps into the range from 0 up to but excluding length, so 2 over 2 is 0 and -0.5
    // over 2 is 1.5. PingPong has a period of twice the length: -0.5 over 2 wraps to 3.5 of 4 and
    // comes back as 4 - 3.5 = 0.5.
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 0.0f, 2.0f},
        {3.0f, 2.0f, 1.0f, 1.0f}, {4.0f, 2.0f, 0.0f, 0.0f}, {5.5f, 2.0f, 1.5f, 1.5f},
        {-0.5f, 2.0f, 1.5f, 0.5f}, {-3.0f, 2.0f, 1.0f, 1.0f}, {7.25f, 3.0f, 1.25f, 1.25f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " over " << c.length;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " over " << c.length;
    }
    // A zero length is a zero divisor: neutral result, not NaN.
    EXPECT_EQ(Mathf::Repeat(3.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::PingPong(3.0f, 0.0f), 0.0f);
}

TEST(MathfTest, SmoothStepEasesAndClamps)
{
    struct Case { float from; float to; float t; float expected; };
    // The curve is 3t^2 - 2t^3: at 0.25 it is 0.1875 - 0.03125 = 0.15625. From 10 down to 0 that
    // gives 10 - 1.5625 = 8.4375. A t outside 0 to 1 lands on the nearer end.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.25f, 0.15625f}, {0.0f, 1.0f, 0.5f, 0.5f},
        {0.0f, 1.0f, 0.75f, 0.84375f}, {0.0f, 1.0f, 1.0f, 1.0f}, {2.0f, 4.0f, 0.5f, 3.0f},
        {0.0f, 10.0f, -1.0f, 0.0f}, {0.0f, 10.0f, 2.0f, 10.0f}, {10.0f, 0.0f, 0.25f, 8.4375f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::SmoothStep(c.from, c.to, c.t), c.expected) << c.from << ".." << c.to << " at " << c.t;
}

TEST(MathfTest, LerpFamily)
{
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    // Unclamped continues past the end: 10 + 10 * 1.5 = 25, where Lerp stops at 20.
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Reversed ends work as well: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    // Equal ends would divide by zero; the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots)
{
    struct Case { float current; float target; float maxDelta; float expected; };
    // A step longer than the distance stops at the target. A negative step moves away from it: 0
    // towards 10 by -2 gives -2.
    const Case cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f}, {0.0f, 10.0f, 30.0f, 10.0f}, {10.0f, 0.0f, 4.0f, 6.0f},
        {5.0f, 5.0f, 1.0f, 5.0f}, {0.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 10.0f, -2.0f, -2.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target << " by " << c.maxDelta;
}

TEST(MathfTest, AnglesWrapTheShortWay)
{
    struct Case { float current; float target; float delta; };
    // From 10 to 350 the plain difference of 340 becomes -20. A half turn comes out as +180, not
    // -180, also when the target is a full turn further on at 540.
    const Case cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f}, {0.0f, -90.0f, -90.0f}, {720.0f, 30.0f, 30.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;

    // The step goes up through 360 rather than down: 350 + 5 = 355.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(0.0f, 90.0f, 100.0f), 90.0f);
    // The result is not wrapped back: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeForLargeValues)
{
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // A gap of 0.5 is small relative to a million, though it is far larger than the 0.0001
    // rejected next to 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    // Close to zero the tolerance does not grow to cover the gap, so one millionth still counts as
    // different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, SignClampAndConstants)
{
    // Zero counts as positive, so Sign does not return 0 here.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
}

} // namespace
} // namespace Engine
