/*
 * Checks the numeric and vector helpers and the small loop helpers on inputs where a simpler
 * formula would differ: exact halves, swapped bounds, NaN, infinities, negative counts and the
 * ends of the int range. Exact comparison is used where the result must be a bound or a
 * representable number, and a tolerance where trigonometry or exponentials round. The loop tests
 * record the calls made to an action, so they cover order and count as well as the result.
 */
#include "HalvornTools/Utils/UtilsLoops.h"
#include "HalvornTools/Utils/UtilsMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace HalvornTools;
using Engine::Vector2;
using Engine::Vector3;

namespace {

TEST(UtilsMath, RoundToIntHalvesToEven)
{
    // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Adding 0.5 and taking
    // the floor would fail for 0.49999999999999994, whose sum rounds up to 1.0. Values beyond the
    // int range saturate at its ends.
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999999999999996, 2}, {0.49999999999999994, 0}, {-3.7, -4}, {1e300, INT32_MAX}, {-1e300, INT32_MIN},
    };
    for (auto [value, rounded] : cases) EXPECT_EQ(Utils::RoundToInt(value), rounded) << value;
    EXPECT_EQ(Utils::RoundToInt(std::nan("")), 0);
}

TEST(UtilsMath, PowAndPowerInt)
{
    EXPECT_EQ(Utils::Pow(2, 10), 1024);
    EXPECT_EQ(Utils::Pow(3, 0), 1);
    EXPECT_EQ(Utils::Pow(10, 3), 1000);
    // A negative exponent gives 1, like exponent 0, and not the reciprocal 0.125.
    EXPECT_EQ(Utils::PowerInt(2.0f, -3), 1.0f);
    EXPECT_EQ(Utils::PowerInt(2.0f, 0), 1.0f);
    EXPECT_EQ(Utils::PowerInt(1.5, 3), 3.375);
    EXPECT_EQ(Utils::PowerInt(-2.0, 3), -8.0);
}

TEST(UtilsMath, SigmoidAndItsInverse)
{
    EXPECT_FLOAT_EQ(Utils::Sigmoid(0), 0.5f);
    EXPECT_NEAR(Utils::SigmoidInverse(Utils::Sigmoid(1.25f)), 1.25f, 1e-5f);
    // The inverse has finite answers only strictly between 0 and 1. At 1 it is infinite and at 2
    // it is NaN, so callers get a non-finite value and no exception.
    EXPECT_TRUE(std::isinf(Utils::SigmoidInverse(1.0f)));
    EXPECT_TRUE(std::isnan(Utils::SigmoidInverse(2.0f)));
}

TEST(UtilsMath, FracSignAndRanges)
{
    EXPECT_FLOAT_EQ(Utils::Frac(2.75f), 0.75f);
    // The fraction is measured from the next lower integer, so it is not negative: -0.25 - (-1) =
    // 0.75 and -1.5 - (-2) = 0.5.
    EXPECT_FLOAT_EQ(Utils::Frac(-0.25f), 0.75f);
    EXPECT_DOUBLE_EQ(Utils::Frac(-1.5), 0.5);

    EXPECT_EQ(Utils::Sign(5), 1);
    EXPECT_EQ(Utils::Sign(0), 0);
    EXPECT_EQ(Utils::Sign(-3), -1);
    // For a bool there is no zero case: false counts as -1, unlike the number 0.
    EXPECT_EQ(Utils::Sign(true), 1);
    EXPECT_EQ(Utils::Sign(false), -1);

    // Bounds count as inside by default, and passing false as the last argument leaves them out.
    EXPECT_TRUE(Utils::Between(5, 5, 10));
    EXPECT_FALSE(Utils::Between(5, 5, 10, false));
    EXPECT_TRUE(Utils::Between(7, 5, 10, false));
    EXPECT_FALSE(Utils::Between(11, 5, 10));
    EXPECT_TRUE(Utils::InRange(10, 0, 10));
    EXPECT_FALSE(Utils::InRange(10, 0, 10, false));
    EXPECT_FALSE(Utils::InRange(-0.1f, 0, 10));
}

TEST(UtilsMath, SmallComponentsAndSanity)
{
    EXPECT_EQ(Utils::ZeroIfSmaller(0.001f, 0.01f), 0.0f);
    // The threshold is compared with the magnitude. -0.02 is below 0.01 as a number, yet it stays
    // because 0.02 is not.
    EXPECT_EQ(Utils::ZeroIfSmaller(-0.02f, 0.01f), -0.02f);
    // Each component is tested alone, so x and z are cleared although the whole vector is about 2
    // long.
    Vector3 v = Utils::RemoveSmallComponents({0.001f, 2.0f, -0.005f}, 0.01f);
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 0.0f);

    float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(Utils::IsSane(1.0f));
    EXPECT_FALSE(Utils::IsSane(inf));
    EXPECT_FALSE(Utils::IsSane(std::nan("")));
    // One NaN or infinite component is enough to reject the whole vector.
    EXPECT_FALSE(Utils::IsSane(Vector2(1, std::nanf(""))));
    EXPECT_FALSE(Utils::IsSane(Vector3(1, 2, -inf)));
    EXPECT_TRUE(Utils::IsSane(Vector3(1, 2, 3)));
}

TEST(UtilsMath, ClampOfDoublesAndVectorsWithSwappedBounds)
{
    EXPECT_EQ(Utils::Clamp(5.0, 0.0, 10.0), 5.0);
    EXPECT_EQ(Utils::Clamp(-1.0, 0.0, 10.0), 0.0);
    // min > max: the double clamp gives max, the engine's float clamp min.
    EXPECT_EQ(Utils::Clamp(5.0, 10.0, 0.0), 0.0);
    // Each axis has its own bounds. On x they are swapped, and 5 < 10 gives the minimum 10; on y 5
    // lies within 0 to 10; on z 5 is cut to 1.
    Vector3 c = Utils::Clamp(Vector3(5, 5, 5), Vector3(10, 0, 0), Vector3(0, 10, 1));
    EXPECT_EQ(c.x, 10.0f);
    EXPECT_EQ(c.y, 5.0f);
    EXPECT_EQ(c.z, 1.0f);
    Vector2 c2 = Utils::Clamp(Vector2(-1, 3), Vector2(0, 0), Vector2(2, 2));
    EXPECT_EQ(c2.x, 0.0f);
    EXPECT_EQ(c2.y, 2.0f);
}

TEST(UtilsMath, LerpAndMoveTowards)
{
    EXPECT_EQ(Utils::Lerp(10.0, 20.0, 0.25), 12.5);
    // The fraction is limited to 0 to 1, so 2.0 stops at 20 where plain extrapolation would reach
    // 30.
    EXPECT_EQ(Utils::Lerp(10.0, 20.0, 2.0), 20.0);
    EXPECT_EQ(Utils::Lerp(10.0, 20.0, -1.0), 10.0);

    EXPECT_EQ(Utils::MoveTowards(0.0, 10.0, 3.0), 3.0);
    EXPECT_EQ(Utils::MoveTowards(10.0, 0.0, 3.0), 7.0);
    EXPECT_EQ(Utils::MoveTowards(9.0, 10.0, 3.0), 10.0); // never overshoots
    EXPECT_EQ(Utils::MoveTowards(5.0, 6.0, 0.0), 5.0);
    EXPECT_EQ(Utils::MoveTowards(6.0, 6.0, 0.0), 6.0);
    double shown = 0;
    // The value goes to about 0.3, 0.6 and 0.9, and the fourth call lands on 1.0 because less than
    // 0.3 remains. The other calls leave it there, which is why the exact comparison holds.
    for (int i = 0; i < 10; ++i) shown = Utils::MoveTowards(shown, 1.0, 0.3);
    EXPECT_EQ(shown, 1.0);
}

TEST(UtilsMath, RotationsAndComponentReplacement)
{
    // The angle is in degrees. The tolerance is needed because the cosine of 90 degrees does not
    // come out as exactly 0 in floating point.
    Vector2 r = Utils::Rotate(Vector2(1, 0), 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f); // counter-clockwise
    Vector3 q = Utils::Rotate(Vector3(0, 0, 1), Engine::Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(q.x, 1, 1e-5f);
    EXPECT_NEAR(q.z, 0, 1e-5f);

    Vector2 v2(1, 2);
    Vector3 v3(1, 2, 3);
    EXPECT_EQ(Utils::XTo(v2, 5).x, 5);
    EXPECT_EQ(Utils::YTo(v2, 5).y, 5);
    // A Vector2 is lifted to a Vector3 here. That x and y are still 1 and 2 also shows that the
    // XTo and YTo calls above returned changed copies and left v2 alone.
    Vector3 z = Utils::ZTo(v2, 7);
    EXPECT_EQ(z.x, 1);
    EXPECT_EQ(z.y, 2);
    EXPECT_EQ(z.z, 7);
    EXPECT_EQ(Utils::XTo(v3, 9).x, 9);
    EXPECT_EQ(Utils::YTo(v3, 9).y, 9);
    EXPECT_EQ(Utils::ZTo(v3, 9).z, 9);
    EXPECT_EQ(Utils::XTo0(v3).x, 0);
    EXPECT_EQ(Utils::YTo0(v3).y, 0);
    Vector3 z0 = Utils::ZTo0(v3);
    EXPECT_EQ(z0.x, 1);
    EXPECT_EQ(z0.y, 2);
    EXPECT_EQ(z0.z, 0);
}

TEST(UtilsLoops, FromToWalksEitherWay)
{
    // Both bounds are visited, their order sets the direction, and equal bounds give a single
    // call.
    const std::pair<std::pair<int, int>, std::vector<int>> cases[] = {
        {{3, 1}, {3, 2, 1}},
        {{1, 3}, {1, 2, 3}},
        {{2, 2}, {2}},
        {{-1, 1}, {-1, 0, 1}},
    };
    for (const auto& [bounds, expected] : cases) {
        std::vector<int> seen;
        Utils::FromTo(bounds, [&](int i) { seen.push_back(i); });
        EXPECT_EQ(seen, expected);
    }
    std::vector<int> top;
    // With the upper bound at INT32_MAX the loop has to stop before it counts on, since one more
    // increment would overflow int.
    Utils::FromTo({INT32_MAX - 1, INT32_MAX}, [&](int i) { top.push_back(i); });
    EXPECT_EQ(top, (std::vector<int>{INT32_MAX - 1, INT32_MAX}));
}

TEST(UtilsLoops, RepeatIndsAndLastInd)
{
    int calls = 0;
    Utils::Repeat(3, [&] { ++calls; });
    Utils::Repeat(0, [&] { ++calls; });
    // A negative count means no calls, just like 0, so the total stays at the 3 from the first
    // loop.
    Utils::Repeat(-2, [&] { ++calls; });
    EXPECT_EQ(calls, 3);

    EXPECT_EQ(Utils::GetIndsList(3), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Utils::GetIndsList(0).empty());
    EXPECT_TRUE(Utils::GetIndsList(-4).empty());
    // An empty list gives -1, so a loop from 0 up to LastInd runs zero times.
    EXPECT_EQ(Utils::LastInd(std::vector<int>{}), -1);
    EXPECT_EQ(Utils::LastInd(std::vector<int>{4, 5}), 1);
}

TEST(UtilsLoops, AnErrorInTheActionStopsTheLoop)
{
    int calls = 0;
    // The exception reaches the caller unchanged, and the three remaining rounds are not run.
    EXPECT_THROW(Utils::Repeat(5,
                               [&] {
                                   if (++calls == 2) throw std::runtime_error("stop");
                               }),
                 std::runtime_error);
    EXPECT_EQ(calls, 2);
}

} // namespace
