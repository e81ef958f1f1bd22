/*
 * Tests three small containers: a two-way map that finds either half of a pair from the other, a
 * pool that hands out and takes back items, and a value that becomes visible only after a delay.
 * The map carries its own enumeration position, so its tests also cover restarting, copying midway
 * and adding during a walk. Only the delay tests use the engine fixture, whose steps move time
 * forward.
 */
#include "HalvornTools/Utils/Delayed.h"
#include "HalvornTools/Utils/Lens.h"
#include "HalvornTools/Utils/Pool.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace HalvornTools;

TEST(Lens, MapsBothWaysAndRemovesPairs)
{
    Lens<int, std::string> lens{{1, "a"}, {2, "b"}};
    EXPECT_EQ(lens[2], "b");
    EXPECT_EQ(lens[std::string("a")], 1);
    EXPECT_THROW(lens[3], std::out_of_range);

    std::string text;
    EXPECT_TRUE(lens.TryGetValue(1, text));
    EXPECT_EQ(text, "a");
    int number = 0;
    EXPECT_FALSE(lens.TryGetValue(std::string("z"), number));

    // Removing by either half has to take the pair out of both maps, or the other direction would
    // still find it.
    lens.Remove(std::string("a"));
    EXPECT_EQ(lens.T2ByT1.size(), 1u);
    EXPECT_EQ(lens.T1ByT2.size(), 1u);

    std::vector<std::pair<int, std::string>> seen;
    for (auto pair : lens) seen.push_back(pair);
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{2, "b"}}));

    // The lens is its own enumerator: a finished enumeration stays finished until Reset.
    int again = 0;
    for (auto pair : lens) ++again, (void)pair;
    EXPECT_EQ(again, 0);
    lens.Reset();
    for (auto pair : lens) ++again, (void)pair;
    EXPECT_EQ(again, 1);
}

TEST(Lens, DuplicateKeysAddNothingAndModifyingDuringEnumerationFails)
{
    Lens<int, std::string> lens{{1, "a"}};
    EXPECT_THROW(lens.Add(1, std::string("b")), std::invalid_argument);
    EXPECT_THROW(lens.Add(2, std::string("a")), std::invalid_argument);
    EXPECT_EQ(lens.T2ByT1.size(), 1u);
    EXPECT_EQ(lens.T1ByT2.size(), 1u); // nothing half-added

    lens.Add(std::string("b"), 2);
    ASSERT_TRUE(lens.MoveNext());
    EXPECT_EQ(lens.Current(), (std::pair<int, std::string>{1, "a"}));
    // Adding is allowed during a walk, but it invalidates the position, so the next MoveNext
    // throws.
    lens.Add(3, std::string("c"));
    EXPECT_THROW(lens.MoveNext(), std::logic_error);

    lens.Remove(1, std::string("b")); // not partners: each key goes from its own map
    EXPECT_FALSE(lens.T2ByT1.contains(1));
    EXPECT_FALSE(lens.T1ByT2.contains("b"));
}

TEST(Lens, SymmetricPairsFindTheirPartner)
{
    Lens<std::string> self{{"x", "x"}};
    // A value paired with itself takes one entry, while two different values take two, one for
    // each direction.
    EXPECT_EQ(self.dict.size(), 1u);
    std::vector<std::string> items(self.begin(), self.end());
    EXPECT_EQ(items, std::vector<std::string>{"x"});

    Lens<std::string> pair{{"x", "y"}};
    EXPECT_EQ(pair["y"], "x");
    EXPECT_EQ(std::vector<std::string>(pair.begin(), pair.end()), (std::vector<std::string>{"x", "y"}));
    // The first key is new and the second is taken, so z must not stay behind from the failed add.
    EXPECT_THROW(pair.Add("z", "x"), std::invalid_argument);
    EXPECT_FALSE(pair.Contains("z"));
    pair.Remove("y");
    EXPECT_EQ(pair.Count(), 0u);
}

// A failed add leaves no half pair behind: every entry still finds its partner.
TEST(Lens, SymmetricAddOfADuplicateAddsNothing)
{
    Lens<std::string> lens{{"x", "y"}};
    EXPECT_THROW(lens.Add("x", "z"), std::invalid_argument);
    EXPECT_THROW(lens.Add("z", "x"), std::invalid_argument);
    EXPECT_FALSE(lens.Contains("z"));
    EXPECT_EQ(lens["x"], "y");
    EXPECT_EQ(lens["y"], "x");
    EXPECT_EQ(lens.Count(), 2u);
}

TEST(Lens, ACopyKeepsItsOwnEnumerationState)
{
    Lens<int, std::string> lens{{1, "a"}, {2, "b"}};
    ASSERT_TRUE(lens.MoveNext());
    Lens<int, std::string> midway = lens;
    // The copy continues from the copied position in its own maps: it moves on to 2 while the
    // source stays at 1.
    ASSERT_TRUE(midway.MoveNext());
    EXPECT_EQ(midway.Current(), (std::pair<int, std::string>{2, "b"}));
    EXPECT_EQ(lens.Current(), (std::pair<int, std::string>{1, "a"}));

    while (lens.MoveNext()) {
    }
    Lens<int, std::string> finished = lens;
    EXPECT_FALSE(finished.MoveNext()); // finished stays finished in the copy
    EXPECT_THROW(finished.Current(), std::logic_error);
    finished.Reset();
    std::vector<int> seen;
    for (auto pair : finished) seen.push_back(pair.first);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    Lens<int, std::string> fresh{{3, "c"}};
    EXPECT_THROW(fresh.Current(), std::logic_error); // not started
}

TEST(Pool, HandsOutLastMadeFirstThenMakesNewAndReusesReturned)
{
    int made = 0;
    // Makes items 1 and 2 up front and hands them out from the end: 2, then 1. The pool is then
    // empty, so the next Get makes 3. A returned item is handed out before a new one is made.
    Pool<std::shared_ptr<int>> pool(2, [&] { return std::make_shared<int>(++made); });
    EXPECT_EQ(*pool.Get(), 2);
    auto first = pool.Get();
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*pool.Get(), 3);
    pool.Return(first);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(made, 3);

    // A negative size makes nothing up front, just as zero would.
    Pool<int> none(-1, [] { return 5; });
    EXPECT_TRUE(none.inPool.empty());
}

class DelayedTest : public Tests::EngineFixture {};

TEST_F(DelayedTest, ValueLagsByTheDelay)
{
    // Both get the same writes, but late is first read at 1.2, so no earlier read can have
    // influenced it. The value is the oldest write still within the delay: at 1.2 that reaches
    // back to 0.2, which leaves B from 0.5.
    Delayed<std::string> early(1), late(1);
    EXPECT_EQ(early.value(), "");
    for (auto* d : {&early, &late}) d->SetCurrValue("A"); // time 0
    Step(0.5f);
    for (auto* d : {&early, &late}) d->SetCurrValue("B"); // time 0.5
    Step(0.4f);
    EXPECT_EQ(early.value(), "A"); // time 0.9: A is within the last second
    Step(0.3f);
    EXPECT_EQ(late.value(), "B"); // time 1.2: A is too old
    EXPECT_EQ(early.value(), "B");
    // Reading also dropped the outdated A, so the list does not keep growing.
    EXPECT_EQ(late.values.size(), 1u);
}

TEST_F(DelayedTest, TheNewestValueIsNeverDropped)
{
    Delayed<int> d(0.1f);
    d.SetCurrValue(7);
    Step(1.0f, 10);
    // Ten seconds is far beyond the delay of 0.1, but the last write stays, as there is no newer
    // one to take its place.
    EXPECT_EQ(d.value(), 7);
}

} // namespace
