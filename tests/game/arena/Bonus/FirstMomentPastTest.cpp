#include "game/arena/Bonus/FirstMomentPast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Tests {
namespace {

using Roadix::FirstMomentPast;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The answer passes the test and the float just below it does not.
void ExpectFirst(float start, float length)
{
    const std::optional<float> t = FirstMomentPast(start, length);
    ASSERT_TRUE(t) << start << " + " << length;
    EXPECT_TRUE(*t - start > length) << start << " + " << length;
    EXPECT_FALSE(std::nextafter(*t, -kInf) - start > length) << start << " + " << length;
}

TEST(FirstMomentPastTest, TheAnswerIsTheFirstFloatThatPassesTheTest)
{
    struct Case {
        float start, length;
    };
    // Round sums, sums that round either way, a start that swallows the length, negative
    // and tiny lengths, huge values.
    for (const Case c : {Case{0, 0}, Case{0, 1e-30f}, Case{100.05f, 13}, Case{3.3f, 16.7f}, Case{1e7f, 0.5f},
                         Case{16777216.0f, 1}, Case{0.1f, -5}, Case{-2, 3}, Case{5, 1e-10f}, Case{1e30f, 1},
                         Case{-kInf, 1}, Case{2, -kInf}})
        ExpectFirst(c.start, c.length);
    // The moments an item at rest would use: spawn times on a 60 Hz clock, lifetimes of 10-20 s.
    for (int frame = 0; frame < 4000; frame += 7)
        for (float length = 10; length <= 20; length += 0.37f) ExpectFirst(static_cast<float>(frame) / 60.0f, length);
}

TEST(FirstMomentPastTest, NoMomentWhenNothingEverPasses)
{
    EXPECT_FALSE(FirstMomentPast(kNaN, 1));
    EXPECT_FALSE(FirstMomentPast(1, kNaN));
    EXPECT_FALSE(FirstMomentPast(1, kInf));
    EXPECT_FALSE(FirstMomentPast(kInf, 1));
}

} // namespace
} // namespace Tests
