/*
 * Checks the random helpers in two ways: by the range and spread of many draws from a fixed seed,
 * and by replaying the expected draws on a second generator with the same seed. The replay matters
 * because the number and order of draws decide what a seeded sequence gives next. Other tests
 * cover inputs with nothing to pick from, where the answer is a default, -1 or an exception
 * depending on the helper. The last test uses the shared generator that serves when none is
 * passed.
 */
#include "HalvornTools/Utils/UtilsRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

using namespace HalvornTools;

namespace {

// The gaps between the values show whether a pick goes by declared members: a draw over the
// numbers 0 to 7 would also give values such as 1 or 5.
enum class Suit { Hearts, Spades = 3, Clubs = 7 };
enum class Nothing {};

// Two generators with one seed: one for the code under test, one to replay the draws it
// should have made.
struct Twin {
    Engine::Random used{1234};
    Engine::Random replay{1234};
    // Takes one more draw from each side. Equal results mean both had used the same number of
    // draws, and since both move on together the check can be repeated within a test.
    bool InStep() { return used.NextUInt() == replay.NextUInt(); }
};

TEST(UtilsRandom, InclusiveIntRange)
{
    Engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        int v = Utils::Random(1, 6, random);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::Random(3, 3, random), 3);
    // The upper bound is included, and at INT_MAX an exclusive bound of one more would overflow
    // int.
    for (int i = 0; i < 50; ++i) EXPECT_GE(Utils::Random(INT_MAX - 1, INT_MAX, random), INT_MAX - 1);
}

TEST(UtilsRandom, FloatDrawsStayBetweenTheirBounds)
{
    Engine::Random random(8);
    for (int i = 0; i < 200; ++i) {
        float a = Utils::Random(2.0f, 3.0f, random);
        EXPECT_TRUE(a >= 2.0f && a <= 3.0f);
        // The bounds are passed larger first, and the result must still lie between them.
        float b = Utils::RandomBetween(5.0f, -5.0f, random);
        EXPECT_TRUE(b >= -5.0f && b <= 5.0f);
    }
}

TEST(UtilsRandom, RandomLongCombinesTwoSignExtendedDraws)
{
    Twin twin;
    int64_t value = Utils::RandomLong(twin.used);
    int64_t a = twin.replay.Range(INT_MIN, INT_MAX);
    int64_t b = twin.replay.Range(INT_MIN, INT_MAX);
    // The first draw fills the upper half and the second is added with its sign, so a negative one
    // borrows from above: a = 1 and b = -1 give 4294967295. Unsigned arithmetic lets the product
    // wrap without undefined behaviour.
    EXPECT_EQ(value, static_cast<int64_t>(static_cast<uint64_t>(a) * (uint64_t{1} << 32) + static_cast<uint64_t>(b)));
    EXPECT_TRUE(twin.InStep());
}

TEST(UtilsRandom, IndicesAndChances)
{
    Engine::Random random(9);
    // A count of 0 still answers 0, which is no valid index into an empty list, so callers have to
    // check for that first.
    EXPECT_EQ(Utils::RandomInd(0, random), 0);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        int ind = Utils::RandomInd(4, random);
        ASSERT_TRUE(ind >= 0 && ind < 4);
        EXPECT_FALSE(Utils::Chance(0.0f, random));
        hits += Utils::Chance(0.5f, random) ? 1 : 0;
    }
    // About 500 hits are expected from 1000 draws, and the fixed seed makes the outcome the same
    // on each run.
    EXPECT_GT(hits, 400);
    EXPECT_LT(hits, 600);
}

TEST(UtilsRandom, RandomFromProbabilities)
{
    Engine::Random random(10);
    EXPECT_EQ(Utils::RandomFromProbabilities({}, random), -1);
    const float middle[] = {0, 1, 0};
    const float first[] = {1, 0};
    const float zeros[] = {0, 0, 0};
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Utils::RandomFromProbabilities(middle, random), 1);
        EXPECT_EQ(Utils::RandomFromProbabilities(first, random), 0);
        // Nothing ever makes the remainder negative: the last index.
        EXPECT_EQ(Utils::RandomFromProbabilities(zeros, random), 2);
    }
    // No weights still makes the one value draw of the algorithm.
    Twin twin;
    EXPECT_EQ(Utils::RandomFromProbabilities({}, twin.used), -1);
    twin.replay.value();
    EXPECT_TRUE(twin.InStep());
    const float single[] = {2};
    EXPECT_EQ(Utils::RandomFromProbabilities(single, twin.used), 0);
    // One weight leaves no choice, yet a draw is still made, so the helper moves the generator on
    // by the same amount whatever the number of weights.
    twin.replay.value();
    EXPECT_TRUE(twin.InStep());

    // Weights need not add up to 1. A draw of 0.5 is scaled by the sum 4 to 2; taking off 1 leaves
    // 1, and taking off 3 makes it negative, so index 1 is chosen. Adding up the indices counts
    // those picks, about 1500 of 2000.
    const float weights[] = {1, 3};
    int ones = 0;
    for (int i = 0; i < 2000; ++i) ones += Utils::RandomFromProbabilities(weights, random);
    EXPECT_GT(ones, 1300);
    EXPECT_LT(ones, 1700);
}

TEST(UtilsRandom, RandomElementOfAnEmptyListMakesNoDraw)
{
    Twin twin;
    std::vector<std::string> empty;
    EXPECT_EQ(Utils::RandomElement(empty, std::string("none"), twin.used), "none");
    EXPECT_EQ(Utils::RandomElement(empty, {}, twin.used), "");
    EXPECT_TRUE(twin.InStep());
    std::vector<std::string> one{"only"};
    EXPECT_EQ(Utils::RandomElement(one, {}, twin.used), "only");
}

TEST(UtilsRandom, RandomIndWhereAnswersTheFirstEqualPositionOrMinusOne)
{
    Engine::Random random(11);
    std::vector<std::string> items{"a", "b", "a"};
    for (int i = 0; i < 50; ++i) {
        // An item is picked among the matches and then looked up by equality, so picking the "a"
        // at index 2 also answers 0. With distinct items, as in the numbers below, each match can
        // be reached.
        EXPECT_EQ(Utils::RandomIndWhere(items, [](const std::string& s) { return s == "a"; }, random), 0);
    }
    EXPECT_EQ(Utils::RandomIndWhere(items, [](const std::string& s) { return s == "z"; }, random), -1);
    // Even when the list holds the default value, no match is -1.
    std::vector<std::string> withEmpty{"", "x"};
    EXPECT_EQ(Utils::RandomIndWhere(withEmpty, [](const std::string& s) { return s == "q"; }, random), -1);

    std::vector<int> numbers{5, 6, 7, 8};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Utils::RandomIndWhere(numbers, [](int v) { return v % 2 == 0; }, random));
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
}

TEST(UtilsRandom, ShuffleMakesNMinusOneDrawsAndKeepsTheInput)
{
    Twin twin;
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> shuffled = Utils::Shuffle(items, twin.used);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, items);

    std::vector<int> expected = items;
    // Repeats the shuffle by hand: position i is swapped with one from i to 7, as the upper bound
    // of Range is exclusive. Eight items take seven draws, because the last has nothing left to
    // swap with. Walking from the back would use other draws and give another order.
    for (int i = 0; i + 1 < 8; ++i) std::swap(expected[i], expected[twin.replay.Range(i, 8)]);
    EXPECT_EQ(shuffled, expected);
    EXPECT_TRUE(twin.InStep());

    // One item or none takes no draw, which the InStep check below confirms.
    EXPECT_EQ(Utils::Shuffle(std::vector<int>{42}, twin.used), std::vector<int>{42});
    EXPECT_TRUE(Utils::Shuffle(std::vector<int>{}, twin.used).empty());
    EXPECT_TRUE(twin.InStep());
}

TEST(UtilsRandom, EnumerationPicks)
{
    Engine::Random random(12);
    std::set<Suit> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(Utils::RandomEnumElement<Suit>(random));
        seen.insert(Utils::RandomValue<Suit>(random));
    }
    EXPECT_EQ(seen, (std::set<Suit>{Suit::Hearts, Suit::Spades, Suit::Clubs}));
    // For an enumeration without members RandomValue answers the zero value, while
    // RandomEnumElement throws.
    EXPECT_EQ(Utils::RandomValue<Nothing>(random), Nothing{});
    EXPECT_THROW(Utils::RandomEnumElement<Nothing>(random), std::out_of_range);
}

TEST(UtilsRandom, TheSharedGeneratorIsTheDefaultSource)
{
    Engine::Random::Shared().SetSeed(99);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(Utils::Random(0, 1000));
    // Setting the seed again rewinds the shared generator. Without it the second five draws would
    // continue the sequence and not repeat it.
    Engine::Random::Shared().SetSeed(99);
    std::vector<int> second;
    for (int i = 0; i < 5; ++i) second.push_back(Utils::Random(0, 1000));
    EXPECT_EQ(first, second);
}

} // namespace
