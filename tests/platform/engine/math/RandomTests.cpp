/*
 * Pins the seeded generator: repeatable sequences, integer and float ranges, evenness, and points
 * drawn in unit shapes. The tests build generators from fixed seeds, so the statistical bounds
 * meet the same draws on each run and do not fail by chance. The limits are set several standard
 * deviations wide, which means a failure points to a changed algorithm. The last test works on the
 * process-wide generator and leaves it reseeded.
 */
#include "platform/engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

std::vector<uint32_t> Draw(Random& random, int count)
{
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
    return values;
}

TEST(RandomTest, SameSeedSameSequence)
{
    Random a(42), b(42), c(43);
    std::vector<uint32_t> first = Draw(a, 100);
    EXPECT_EQ(first, Draw(b, 100));
    EXPECT_NE(first, Draw(c, 100));

    // By now this generator has given 100 draws, so the match below needs SetSeed to replace the
    // whole state, not just mix in the seed.
    a.SetSeed(42);
    EXPECT_EQ(Draw(a, 100), first);

    // Zero is a valid seed: it must not give a stuck all-zero state.
    Random zero(0);
    std::vector<uint32_t> zeros = Draw(zero, 8);
    EXPECT_NE(zeros, std::vector<uint32_t>(8, 0u));
}

TEST(RandomTest, SequenceIsStableAcrossBuilds)
{
    // A seed must mean the same draws on every machine and compiler.
    Random random(1);
    EXPECT_EQ(Draw(random, 4), (std::vector<uint32_t>{2442144158u, 3238099751u, 3819917871u, 2104621829u}));
}

TEST(RandomTest, IntegerRangeExcludesMax)
{
    struct Case { int min; int max; };
    // The widest case spans 4294967295 values, more than an int can hold, so a width computed as
    // max - min in int would overflow. {3, 4} leaves 3 as the sole legal result.
    const Case cases[] = {{0, 10}, {-5, 5}, {3, 4}, {-100, -98}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 3},
                          {INT_MAX - 2, INT_MAX}};
    Random random(7);
    for (const Case& c : cases) {
        for (int i = 0; i < 5000; ++i) {
            int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, IntegerRangeWithEmptySpanGivesMin)
{
    // An empty or reversed span gives min and does not swap the ends: Range(7, 3) is 7. The float
    // overload differs, as its test accepts values between reversed ends.
    Random random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 3), 7);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, IntegerRangeHitsEveryValueEvenly)
{
    Random random(99);
    int counts[10] = {};
    const int draws = 100000;
    // The draw is used as an index, so a result of 10 would write past the array; this leans on
    // max being excluded.
    for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 10)];
    for (int count : counts) {
        // With 10000 hits expected in a bucket, the standard deviation is about 95, so the 500
        // allowed is more than five of them.
        EXPECT_GT(count, draws / 10 * 0.95);
        EXPECT_LT(count, draws / 10 * 1.05);
    }
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds)
{
    struct Case { float min; float max; };
    const Case cases[] = {{0.0f, 1.0f}, {-3.0f, 3.0f}, {10.0f, 10.5f}, {5.0f, -5.0f}, {1e6f, 1e6f + 1.0f}};
    Random random(3);
    for (const Case& c : cases) {
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // The extremes start crossed, so the first draw replaces both.
        float seenLow = hi, seenHigh = lo;
        for (int i = 0; i < 20000; ++i) {
            float v = random.Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLow = std::min(seenLow, v);
            seenHigh = std::max(seenHigh, v);
        }
        // Spread over the whole interval, not a corner of it.
        EXPECT_LE(seenLow, lo + (hi - lo) * 0.01f);
        // Floats near 1e6 are 0.0625 apart, so in the last case the one percent margin rounds away
        // and both exact ends must turn up among the draws.
        EXPECT_GE(seenHigh, hi - (hi - lo) * 0.01f);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, ValueIsInUnitIntervalWithMeanHalf)
{
    Random random(11);
    double sum = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 100000 uniform draws strays by about 0.0009, so 0.01 is a loose bound.
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
}

TEST(RandomTest, PointsInAndOnUnitShapes)
{
    Random random(5);
    Vector3 sphereSum, ballSum;
    Vector2 circleSum;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        Vector2 c = random.insideUnitCircle();
        ASSERT_LE(c.sqrMagnitude(), 1.0f);
        circleSum += c;
        Vector3 b = random.insideUnitSphere();
        ASSERT_LE(b.sqrMagnitude(), 1.0f);
        ballSum += b;
        Vector3 s = random.onUnitSphere();
        ASSERT_NEAR(s.magnitude(), 1.0f, 1e-5f);
        sphereSum += s;
    }
    // Centred: no side preferred.
    EXPECT_LT((circleSum / draws).magnitude(), 0.02f);
    EXPECT_LT((ballSum / draws).magnitude(), 0.02f);
    // Surface points all lie at distance 1, so their mean wanders more than that of points inside
    // the ball, about 0.007 against 0.0055; hence the wider limit.
    EXPECT_LT((sphereSum / draws).magnitude(), 0.03f);
}

TEST(RandomTest, SharedGeneratorIsReseedable)
{
    Random& shared = Random::Shared();
    EXPECT_EQ(&shared, &Random::Shared());
    shared.SetSeed(2024);
    Random local(2024);
    // Nothing else may draw from the shared generator during this loop, or the two sequences fall
    // out of step.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(shared.Range(0, 1000), local.Range(0, 1000));
}

} // namespace
} // namespace Engine
