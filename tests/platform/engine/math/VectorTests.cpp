/*
 * Pins the arithmetic and conventions of the two-, three- and four-component vectors: handedness,
 * angle signs, clamping, tolerance in comparison, conversions and index checks. Inputs are mostly
 * small round numbers or 3-4-5 triangles, so the expected results can be checked by hand.
 * Degenerate input such as zero vectors, equal points and bad indices has a defined result here,
 * which callers may rely on.
 */
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include "platform/engine/math/MathExpect.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

using Testing::ExpectNear;

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes)
{
    // Operand order sets the sign: up x forward is +x, and swapping the two gives -x.
    ExpectNear(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    ExpectNear(Vector3::Cross(Vector3::forward, Vector3::up), Vector3::left);
    ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
}

TEST(Vector3Test, MoveTowardsStepsByDistanceAndStopsAtTarget)
{
    struct Case { Vector3 current; Vector3 target; float maxDelta; Vector3 expected; };
    // The target (3, 0, 4) is 5 away, so a step of 2.5 covers half of it. A step of 5 or more
    // lands on the target without overshoot, equal points must not divide by a zero distance, and
    // a negative step moves away from the target.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 10}, 4.0f, {0, 0, 4}},
        {{0, 0, 0}, {3, 0, 4}, 2.5f, {1.5f, 0, 2}},
        {{0, 0, 0}, {3, 0, 4}, 5.0f, {3, 0, 4}},
        {{0, 0, 0}, {3, 0, 4}, 100.0f, {3, 0, 4}},
        {{1, 1, 1}, {1, 1, 1}, 1.0f, {1, 1, 1}},
        {{0, 0, 0}, {0, 0, 10}, -1.0f, {0, 0, -1}},
    };
    for (const Case& c : cases) ExpectNear(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
}

TEST(Vector3Test, NormalizeMagnitudeAndTinyVectors)
{
    Vector3 v(3, 0, 4);
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    ExpectNear(v.normalized(), {0.6f, 0, 0.8f}, 1e-6f);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.magnitude(), 1.0f);
    // Too short to have a direction: zero rather than a blown-up vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
}

TEST(Vector3Test, AnglesInDegrees)
{
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f, 1e-4f);
    // The two vectors differ in length, so the angle comes out as 45 only if both magnitudes are
    // divided out.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 1), Vector3(2, 0, 0)), 45.0f, 1e-3f);
    // A zero vector has no direction; the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::forward), 0.0f);
    // Turning from forward to right is clockwise seen from above: positive about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
}

TEST(Vector3Test, LerpDistanceAndHelpers)
{
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.5f), {5, 10, 15});
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), {10, 20, 30});
    ExpectNear(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2.0f), {20, 40, 60});
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1.5f, 1}, {1, 1.5f, 4}), 3.0f);
    ExpectNear(Vector3::ClampMagnitude({0, 0, 10}, 2.0f), {0, 0, 2});
    // Clamping only shortens: a vector already within the limit keeps its length.
    ExpectNear(Vector3::ClampMagnitude({0, 0, 1}, 2.0f), {0, 0, 1});
    // The reflection is v - 2 * dot(v, n) * n. Here the dot product is -1, so y goes from -1 to 1.
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0});
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up), {1, 0, 3});
    // The axis need not be of unit length: 10 / 25 * 5 = 2. Without the division by its squared
    // length the result would be 50.
    ExpectNear(Vector3::Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0});
    // That squared length is 0 for a zero axis, so this case needs its own answer.
    ExpectNear(Vector3::Project({1, 2, 3}, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12});
}

TEST(Vector3Test, EqualityToleratesRoundingOnly)
{
    // The tolerance lies between the two cases: a difference of about 1e-6 is equal, one of 1e-4
    // is not. Such equality is not transitive, so it does not suit hashing or ordering.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_NE(Vector3::zero, Vector3::one);
}

TEST(Vector3Test, ConversionsIndexingAndText)
{
    Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    ExpectNear(static_cast<Vector2>(Vector3(1, 2, 3)), {1, 2});
    // The Vector2 is widened with z = 0, so z stays 3.
    ExpectNear(Vector3(1, 2, 3) + Vector2(1, 1), {2, 3, 3});

    Vector3 v(1, 2, 3);
    // Writing through the index must change the vector itself; the sum 1 + 2 + 7 below proves it.
    v[2] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);

    EXPECT_EQ(Vector3(1, -2.5f, 0).ToString(), "(1.00, -2.50, 0.00)");
}

TEST(Vector2Test, AnglesPerpendicularAndMoveTowards)
{
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    // In 2D, counter-clockwise is positive, from +x towards +y.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f);
    ExpectNear(Vector2::Perpendicular(Vector2::right), Vector2::up);
    // One unit along a distance of 5 is a fifth of the way: (3 / 5, 4 / 5).
    ExpectNear(Vector2::MoveTowards({0, 0}, {3, 4}, 1.0f), {0.6f, 0.8f});
    ExpectNear(Vector2::MoveTowards({0, 0}, {3, 4}, 9.0f), {3, 4});
    ExpectNear(Vector2(4, 0).normalized(), Vector2::right);
    EXPECT_EQ(Vector2(1e-7f, 0).normalized(), Vector2::zero);
    ExpectNear(Vector2(2, 3) * Vector2(4, 5), {8, 15});
    EXPECT_THROW(Vector2()[2], std::out_of_range);
}

TEST(Vector4Test, ArithmeticAndConversions)
{
    Vector4 v(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(Vector4::Dot(v, Vector4::one), 10.0f);
    EXPECT_FLOAT_EQ(Vector4(0, 0, 3, 4).magnitude(), 5.0f);
    // Widening fills w with 0, not 1.
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(static_cast<Vector3>(v), Vector3(1, 2, 3));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, v, 0.5f), Vector4(0.5f, 1, 1.5f, 2));
    // The w component counts as a full axis in the distance: 10 away, moved by 3.
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, Vector4(0, 0, 0, 10), 3.0f), Vector4(0, 0, 0, 3));
    EXPECT_EQ(v[3], 4.0f);
    EXPECT_THROW(v[4], std::out_of_range);
}

} // namespace
} // namespace Engine
