/*
 * Checks quaternion construction, conversion, composition and interpolation. Most tests apply a
 * rotation to known vectors or compare the angle between rotations, because q and -q stand for the
 * same turn and raw components could mislead. Tables include the awkward inputs: gimbal lock,
 * opposite directions, zero vectors and the zero quaternion. Angles are in degrees.
 */
#include "platform/engine/math/Quaternion.h"

#include "platform/engine/math/MathExpect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::ExpectNear;
using Testing::ExpectSameRotation;

TEST(QuaternionTest, DefaultIsIdentity)
{
    Quaternion q;
    EXPECT_EQ(q, Quaternion::identity);
    ExpectNear(q * Vector3(1, 2, 3), {1, 2, 3});
}

TEST(QuaternionTest, EulerTurnsAboutEachAxisLeftHanded)
{
    struct Case { Vector3 euler; Vector3 input; Vector3 expected; };
    // In {0, 90, 90} the roll takes up to left, then the yaw takes left to forward. In the last
    // row the roll leaves forward alone, pitch 10 gives (0, -0.1736, 0.9848), and yaw 20 splits
    // the z part into 0.3368 and 0.9254.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},  // yaw right
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{90, 0, 0}, Vector3::forward, Vector3::down},   // pitch down
        {{0, 0, 90}, Vector3::right, Vector3::up},       // roll
        {{0, 0, 90}, Vector3::up, Vector3::left},
        // Order: z first, then x, then y.
        {{0, 90, 90}, Vector3::up, Vector3::forward},
        {{90, 0, 90}, Vector3::up, Vector3::left},
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        {{10, 20, 30}, Vector3::forward, {0.3368241f, -0.1736482f, 0.9254166f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.euler.ToString());
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip)
{
    struct Case { Vector3 euler; Vector3 expected; };
    // Angles come back wrapped into one turn: -30 returns as 330, -89 as 271, and 360 or 720 as 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{45, 0, 0}, {45, 0, 0}},
        {{0, 270, 0}, {0, 270, 0}},
        {{-30, 120, -60}, {330, 120, 300}},
        {{80, 200, 10}, {80, 200, 10}},
        {{-89, 359, 1}, {271, 359, 1}},
        {{0, 360, 720}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.euler.ToString());
        Vector3 angles = Quaternion::Euler(c.euler).eulerAngles();
        // The tolerance is wider than the default, as pitch recovered close to 90 degrees is
        // sensitive to rounding.
        ExpectNear(angles, c.expected, 2e-3f);
    }
}

TEST(QuaternionTest, EulerAnglesRebuildTheSameRotationEvenInGimbalLock)
{
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so the original angles
    // cannot be told apart. Pitches such as 100 or 135 also have another set of angles for the
    // same turn. For these the rebuilt rotation is compared, not the numbers.
    const Vector3 cases[] = {
        {90, 30, 0}, {90, 30, 40}, {-90, 10, 50}, {100, 0, 0}, {135, 45, 200}, {270, 90, 90}, {89.99f, 15, 25},
    };
    for (Vector3 euler : cases) {
        SCOPED_TRACE(euler.ToString());
        Quaternion q = Quaternion::Euler(euler);
        Vector3 angles = q.eulerAngles();
        for (float a : {angles.x, angles.y, angles.z}) {
            // A little slack on both sides lets rounding fall just outside 0 to 360.
            EXPECT_GT(a, -0.01f);
            EXPECT_LT(a, 360.01f);
        }
        ExpectSameRotation(Quaternion::Euler(angles), q, 0.05f);
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAlongTheDirection)
{
    // The inputs need not have unit length. Straight up and down are included because there world
    // up gives no hint about the roll.
    const Vector3 directions[] = {
        Vector3::forward, Vector3::back, Vector3::right, Vector3::left, {1, 0, 1}, {-3, 2, 5},
        {0.001f, 0, -1}, Vector3::up, Vector3::down, {0, 7, 0},
    };
    for (Vector3 direction : directions) {
        SCOPED_TRACE(direction.ToString());
        Quaternion q = Quaternion::LookRotation(direction);
        ExpectNear(q * Vector3::forward, direction.normalized());
        // A result that is not of unit length would distort the vectors it rotates.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(QuaternionTest, LookRotationKeepsUpAsCloseToUpwardsAsPossible)
{
    // No vertical directions here: with those the up vector would lie level and the check that
    // up.y is positive could not hold.
    const Vector3 directions[] = {Vector3::forward, {1, 0, 1}, {-3, 2, 5}, {0, -4, 1}};
    for (Vector3 direction : directions) {
        SCOPED_TRACE(direction.ToString());
        Quaternion q = Quaternion::LookRotation(direction, Vector3::up);
        Vector3 up = q * Vector3::up;
        Vector3 right = q * Vector3::right;
        EXPECT_GT(up.y, 0.0f);
        EXPECT_NEAR(right.y, 0.0f, 1e-5f);  // no roll
        EXPECT_NEAR(Vector3::Dot(up, direction.normalized()), 0.0f, 1e-5f);
    }
    // The upwards argument sets the roll: looking forward with right as up tilts the top to the
    // right.
    Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    ExpectNear(rolled * Vector3::up, Vector3::right);
    // Looking down is a positive pitch; straight up turns by the shortest arc from forward.
    struct Case { Vector3 direction; Vector3 euler; };
    // Pitch is positive downwards, so looking up by 45 degrees reads as 315 and straight up as
    // 270.
    const Case cases[] = {
        {Vector3::right, {0, 90, 0}}, {{1, 0, 1}, {0, 45, 0}}, {{0, -1, 1}, {45, 0, 0}},
        {{0, 1, 1}, {315, 0, 0}}, {Vector3::back, {0, 180, 0}}, {Vector3::up, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction.ToString());
        ExpectNear(Quaternion::LookRotation(c.direction).eulerAngles(), c.euler, 1e-3f);
    }
    // A zero vector has no direction to face; the answer is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, RotateTowardsTurnsAtMostTheGivenDegrees)
{
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 100, 0);
    struct Case { float maxDegrees; float expectedFromStart; };
    // The rotations lie 90 degrees apart, so a limit of 500 still stops at 90, on the target.
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {30.0f, 30.0f}, {89.0f, 89.0f}, {90.0f, 90.0f}, {500.0f, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDegrees);
        Quaternion q = Quaternion::RotateTowards(from, to, c.maxDegrees);
        EXPECT_NEAR(Quaternion::Angle(from, q), c.expectedFromStart, 0.02f);
        // What was turned and what remains must add up to 90, which excludes a turn in the wrong
        // direction.
        EXPECT_NEAR(Quaternion::Angle(q, to), 90.0f - c.expectedFromStart, 0.02f);
        // Turning stays about the shared axis.
        ExpectNear(q * Vector3::up, Vector3::up);
    }
    // Equal rotations have an angle of 0 between them, and the target has to come back unchanged.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
    // Takes the short way round: from 10 to 350 degrees passes through 0.
    ExpectSameRotation(Quaternion::RotateTowards(from, Quaternion::Euler(0, 350, 0), 15.0f), Quaternion::Euler(0, 355, 0));
}

TEST(QuaternionTest, AnglesBetweenRotations)
{
    Quaternion q = Quaternion::Euler(20, 40, 60);
    // All four signs flipped: a different quaternion for the same rotation, so the angle to it is
    // 0.
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 180, 0)), 180.0f, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, -30, 0)), 60.0f, 0.01f);
}

TEST(QuaternionTest, AngleAxisAndBack)
{
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right);
    // The axis is normalized first; its length of 5 does not affect the turn.
    ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::forward, Vector3::right);
    // A zero axis cannot be normalized, and gives the identity whatever the angle.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);

    float angle = 0;
    Vector3 axis;
    // Both results are written through reference arguments, and the axis comes back at unit
    // length.
    Quaternion::AngleAxis(70, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());
}

TEST(QuaternionTest, CompositionInverseAndFromTo)
{
    Quaternion a = Quaternion::Euler(30, 0, 0);
    Quaternion b = Quaternion::Euler(0, 60, 10);
    Vector3 v(1, 2, 3);
    // The right factor acts first, as with matrices.
    ExpectNear((a * b) * v, a * (b * v));
    ExpectNear(Quaternion::Inverse(b) * (b * v), v);
    ExpectSameRotation(b * Quaternion::Inverse(b), Quaternion::identity);
    // A quaternion of length zero has no inverse; the identity stands in for it.
    EXPECT_EQ(Quaternion::Inverse(Quaternion(0, 0, 0, 0)), Quaternion::identity);

    // Opposite pairs have no unique axis, since a half turn about any perpendicular one fits. The
    // last pair is parallel and needs no turn.
    const std::pair<Vector3, Vector3> pairs[] = {
        {Vector3::forward, Vector3::right}, {{1, 2, 3}, {-2, 0, 5}}, {Vector3::forward, Vector3::back},
        {Vector3::right, Vector3::left}, {Vector3::up, {0, -3, 0}}, {{1, 1, 1}, {2, 2, 2}},
    };
    for (auto [from, to] : pairs) {
        SCOPED_TRACE(from.ToString() + " -> " + to.ToString());
        // Checks where the direction lands, not which rotation was picked, and normalizes both
        // because a rotation keeps length.
        ExpectNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
    }
}

TEST(QuaternionTest, SlerpAndLerpFollowTheShortArc)
{
    Quaternion start = Quaternion::identity;
    Quaternion end = Quaternion::Euler(0, 90, 0);
    // The same end rotation with its signs flipped. Blending towards it without correcting the
    // sign would take the long way round instead of passing through 45 degrees.
    Quaternion negatedEnd(-end.x, -end.y, -end.z, -end.w);
    ExpectSameRotation(Quaternion::Slerp(start, end, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(start, negatedEnd, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(start, end, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    ExpectSameRotation(Quaternion::Slerp(start, end, 2.0f), end);
    // At t = 2 the unclamped form turns on to 180 degrees, while Slerp stops at the end's 90.
    ExpectSameRotation(Quaternion::SlerpUnclamped(start, end, 2.0f), Quaternion::Euler(0, 180, 0));
    // Halfway, a normalized linear blend meets the spherical one by symmetry, so 45 degrees is
    // exact here.
    ExpectSameRotation(Quaternion::Lerp(start, negatedEnd, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(start, end, 1.0f), end);
}

} // namespace
} // namespace Engine
