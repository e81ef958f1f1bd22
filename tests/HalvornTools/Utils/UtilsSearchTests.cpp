/*
 * Pins down the results of the search and ordering helpers in Utils, using small literal lists
 * whose answers can be checked by hand. The search tests count or record predicate calls as well
 * as results, so how far a helper scans is part of what they fix. The ordering tests build on two
 * local helpers: Names reduces sorted items to their labels, and Rules turns a list of pairs into
 * a comparer for SortPartialOrder. Sorting happens in place, so the tests inspect the vector they
 * passed in. The cycle test also reads the log, through a capture created before the sorts run.
 */
#include "HalvornTools/Utils/UtilsOrdering.h"
#include "HalvornTools/Utils/UtilsSearch.h"
#include "platform/engine/Log.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <list>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace HalvornTools;

namespace {

using Strings = std::vector<std::string>;

TEST(UtilsSearch, FindAndPositions)
{
    // With nothing to match, Find yields a default-built element, here an empty string, while the
    // index helpers yield -1. A caller that must tell "not found" from a real empty string needs
    // the index or TryGetValue.
    std::list<std::string> none;
    auto isA = [](const std::string& s) { return s == "a"; };
    EXPECT_EQ(Utils::Find(none, isA), "");
    EXPECT_EQ(Utils::FindIndex(none, isA), -1);
    EXPECT_EQ(Utils::FindLastIndex(none, isA), -1);

    Strings aba{"a", "b", "a"};
    EXPECT_EQ(Utils::FindIndex(aba, isA), 0);
    EXPECT_EQ(Utils::FindLastIndex(aba, isA), 2);
    EXPECT_EQ(Utils::Find(aba, [](const std::string& s) { return s != "a"; }), "b");
    EXPECT_EQ(Utils::IndexOf(aba, std::string("b")), 1);
    EXPECT_EQ(Utils::IndexOf(aba, std::string("z")), -1);
    EXPECT_EQ(Utils::IndexOfExpensive(std::list<int>{4, 5, 5}, 5), 1);
    EXPECT_EQ(Utils::IndexOfExpensive(std::list<int>{4}, 6), -1);

    int calls = 0;
    Utils::FindIndex(aba, [&](const std::string& s) {
        ++calls;
        return s == "b";
    });
    EXPECT_EQ(calls, 2); // stops at the first match
    calls = 0;
    // The predicate accepts every element, yet three calls are expected for three elements: the
    // scan for the last index visits the whole sequence instead of stopping at a match from the
    // back.
    Utils::FindLastIndex(aba, [&](const std::string&) { return ++calls > 0; });
    EXPECT_EQ(calls, 3);

    // The non-empty start value shows that the output is written in both cases: a hit stores "b",
    // and a miss resets it to an empty string instead of leaving the previous result.
    std::string found = "old";
    EXPECT_TRUE(Utils::TryGetValue(aba, [](const std::string& s) { return s == "b"; }, found));
    EXPECT_EQ(found, "b");
    EXPECT_FALSE(Utils::TryGetValue(aba, [](const std::string& s) { return s == "q"; }, found));
    EXPECT_EQ(found, "");
}

TEST(UtilsSearch, ForeachDuplicateReportsEveryEqualPair)
{
    Strings keys{"x", "y", "x", "x"};
    std::vector<std::tuple<int, int, std::string>> found;
    Utils::ForeachDuplicate(keys, [](const std::string& s) { return s; },
                            [&](int i, int j, const std::string& key) { found.emplace_back(i, j, key); });
    // Pairs come with i < j, ordered by i and then j. The three "x" at 0, 2 and 3 give 3 pairs, so
    // n equal keys give n(n-1)/2 reports, not n-1.
    EXPECT_EQ(found, (std::vector<std::tuple<int, int, std::string>>{{0, 2, "x"}, {0, 3, "x"}, {2, 3, "x"}}));

    // Null keys never match.
    std::vector<int> values{1, 1, 2};
    int reports = 0;
    Utils::ForeachDuplicate(values, [](int) { return std::optional<int>(); }, [&](int, int, std::optional<int>) { ++reports; });
    EXPECT_EQ(reports, 0);
}

TEST(UtilsSearch, AllOverARangeOfPositions)
{
    Strings items{"bad", "bad", "good", "good", "bad"};
    auto good = [](const std::string& s) { return s == "good"; };
    // Both bounds are inclusive: 2 to 3 covers just the two "good" items, while 2 to 4 also takes
    // in the final "bad".
    EXPECT_TRUE(Utils::All(items, good, 2, 3));
    EXPECT_FALSE(Utils::All(items, good, 2, 4));
    EXPECT_TRUE(Utils::All(Strings{"bad", "good"}, good, 1, 100)); // positions past the end are ignored
    int calls = 0;
    // An end before the start is an empty range, which is true without calling the predicate; the
    // predicate would return false if it were called.
    EXPECT_TRUE(Utils::All(items, [&](const std::string&) { return ++calls < 0; }, 0, -1));
    EXPECT_EQ(calls, 0);
}

TEST(UtilsSearch, PairCoveringAllAndInStepAny)
{
    std::vector<int> a{1, 2}, b{2, 1}, justTwo{2}, none;
    auto eq = [](int x, int y) { return x == y; };
    // Order is irrelevant for All on a pair: 1 finds its partner at b[1] and 2 at b[0]. The two
    // calls below swap the sides because 1 has no partner in justTwo whichever list comes first.
    EXPECT_TRUE(Utils::All(std::tie(a, b), eq));
    EXPECT_FALSE(Utils::All(std::tie(a, justTwo), eq));
    EXPECT_FALSE(Utils::All(std::tie(justTwo, a), eq));
    EXPECT_TRUE(Utils::All(std::tie(none, none), eq));
    EXPECT_FALSE(Utils::All(std::tie(none, a), eq));
    // A null list makes All answer false, whereas Any throws std::invalid_argument for one, as the
    // end of this test shows.
    EXPECT_FALSE(Utils::All(std::pair<const std::vector<int>*, const std::vector<int>*>{&a, nullptr}, eq));
    EXPECT_TRUE(Utils::All(std::pair{&a, &b}, eq));

    std::vector<int> abc{1, 2, 3}, zeroTwo{0, 2}, zeros{0, 0};
    // Any compares equal positions only: 1 with 0, then 2 with 2, which matches. The shorter list
    // sets the end.
    EXPECT_TRUE(Utils::Any(std::tie(abc, zeroTwo), eq));
    std::vector<int> looked;
    EXPECT_FALSE(Utils::Any(std::tie(abc, zeros), [&](int x, int y) {
        looked.push_back(x);
        return x == y;
    }));
    EXPECT_EQ(looked, (std::vector<int>{1, 2})); // never looks at 3
    EXPECT_THROW(Utils::Any(std::pair<const std::vector<int>*, const std::vector<int>*>{nullptr, &a}, eq),
                 std::invalid_argument);
}

TEST(UtilsSearch, Extremes)
{
    constexpr float F = std::numeric_limits<float>::max();
    std::vector<float> empty;
    auto id = [](float v) { return v; };
    EXPECT_EQ(Utils::Max(empty, id, 7.0f), 7.0f);
    EXPECT_EQ(Utils::Min(empty, id, -7.0f), -7.0f);
    // The fallback belongs to the empty list only. A lone -INFINITY gives the lowest finite float,
    // not the 0 passed as fallback and not -INFINITY itself; Min mirrors this with the largest
    // one.
    EXPECT_EQ(Utils::Max(std::vector<float>{-INFINITY}, id, 0.0f), -F);
    EXPECT_EQ(Utils::Min(std::vector<float>{INFINITY}, id, 0.0f), F);
    EXPECT_EQ(Utils::Max(std::vector<float>{1, 5, 3}, id, 0.0f), 5.0f);
    EXPECT_EQ(Utils::Min(std::vector<float>{4, -2, 3}, id, 0.0f), -2.0f);

    struct Item {
        std::string name;
        float value;
    };
    std::vector<Item> items{{"three", 3}, {"first five", 5}, {"second five", 5}};
    auto value = [](const Item& i) { return i.value; };
    // On a tie the earlier item wins: both fives share the maximum, and the first is kept.
    EXPECT_EQ(Utils::MaxItem(items, value).name, "first five");
    EXPECT_EQ(Utils::MinItem(items, value).name, "three");
    // Neither NaN nor -INFINITY can win a maximum, so a non-empty list may still produce an item
    // with an empty name.
    std::vector<Item> hopeless{{"nan", std::nanf("")}, {"lowest", -INFINITY}};
    EXPECT_EQ(Utils::MaxItem(hopeless, value).name, "");
}

struct Keyed {
    std::string name;
    float key;
    bool operator==(const Keyed&) const = default;
};

// Comparing labels instead of whole items matters for NaN keys: NaN is unequal to itself, so the
// defaulted operator== would call an item different from its own copy.
Strings Names(const std::vector<Keyed>& items)
{
    Strings names;
    for (const auto& i : items) names.push_back(i.name);
    return names;
}

TEST(UtilsOrdering, SortByKeys)
{
    std::vector<Keyed> items{{"b", 2}, {"nan", std::nanf("")}, {"c", 3}, {"a", 1}};
    auto key = [](const Keyed& k) { return k.key; };
    // NaN needs a defined place, since a plain < on it breaks the strict weak ordering that
    // standard sorts require. It counts as lower than every number: first when ascending, last
    // when descending.
    Utils::SortBy(items, key);
    EXPECT_EQ(Names(items), (Strings{"nan", "a", "b", "c"}));
    // SortedBy sorts the given vector and returns a reference to it, not a copy, so the caller's
    // list changes too. The last argument selects descending order.
    std::vector<Keyed>& same = Utils::SortedBy(items, key, true);
    EXPECT_EQ(&same, &items);
    EXPECT_EQ(Names(items), (Strings{"c", "b", "a", "nan"}));

    Strings texts{"pear", "apple", "fig"};
    Utils::SortBy(texts, [](const std::string& s) { return s; });
    EXPECT_EQ(texts, (Strings{"apple", "fig", "pear"}));

    std::vector<std::optional<std::string>> optional{std::string("b"), std::nullopt, std::string("a")};
    Utils::SortBy(optional, [](const std::optional<std::string>& s) { return s; });
    EXPECT_EQ(optional, (std::vector<std::optional<std::string>>{std::nullopt, "a", "b"}));
}

TEST(UtilsOrdering, AddSortedGoesBeforeEqualKeys)
{
    auto key = [](const Keyed& k) { return k.key; };
    std::vector<Keyed> ascending{{"1", 1}, {"old 2", 2}, {"3", 3}};
    // The new item lands in front of its equals, at index 1, so the most recently added comes
    // first among equal keys. The direction flag must match how the list is already sorted; the
    // tie rule is the same both ways.
    Utils::AddSorted(ascending, Keyed{"new 2", 2}, key);
    EXPECT_EQ(Names(ascending), (Strings{"1", "new 2", "old 2", "3"}));

    std::vector<Keyed> descending{{"3", 3}, {"old 2", 2}, {"1", 1}};
    Utils::AddSorted(descending, Keyed{"new 2", 2}, key, true);
    EXPECT_EQ(Names(descending), (Strings{"3", "new 2", "old 2", "1"}));

    std::vector<Keyed> empty;
    Utils::AddSorted(empty, Keyed{"only", 0}, key);
    EXPECT_EQ(Names(empty), Strings{"only"});
    Utils::AddSorted(empty, Keyed{"last", 9}, key);
    EXPECT_EQ(Names(empty), (Strings{"only", "last"}));
}

// compare(a, b) > 0 when a must come after b, from a list of (later, earlier) rules.
std::function<int(const std::string&, const std::string&)> Rules(std::vector<std::pair<std::string, std::string>> rules,
                                                                 int* calls = nullptr)
{
    // The rules are captured by value, so the comparer can outlive the argument it was built from.
    return [rules, calls](const std::string& a, const std::string& b) {
        if (calls) ++*calls;
        for (const auto& [later, earlier] : rules) {
            if (a == later && b == earlier) return 1;
            if (a == earlier && b == later) return -1;
        }
        // Zero means "no rule", not "equal", and it isn't transitive: with the single rule (A, C),
        // A-B and B-C give 0 but A-C gives 1. An ordinary comparison sort can't be relied on with
        // such a comparer.
        return 0;
    };
}

TEST(UtilsOrdering, SortPartialOrderWorkedOrders)
{
    struct Case {
        Strings items;
        std::vector<std::pair<std::string, std::string>> rules;
        Strings expected;
    };
    // Each rule names the later item first. In the first case A must follow C, so A moves behind C
    // and B, which no rule mentions, ends up first. In the X, A, Y, B case the unrelated X and Y
    // keep their relative order.
    const Case cases[] = {
        {{"A", "B", "C"}, {{"A", "C"}}, {"B", "C", "A"}},
        {{"C", "A", "B"}, {{"A", "B"}, {"C", "A"}}, {"B", "A", "C"}},
        {{"A", "B", "C", "D"}, {}, {"A", "B", "C", "D"}},
        {{"D", "C", "B", "A"}, {{"D", "C"}, {"C", "B"}, {"B", "A"}}, {"A", "B", "C", "D"}},
        {{"X", "A", "Y", "B"}, {{"A", "B"}}, {"X", "Y", "B", "A"}},
        {{}, {}, {}},
        {{"solo"}, {}, {"solo"}},
    };
    for (const auto& c : cases) {
        Strings items = c.items;
        EXPECT_TRUE(Utils::SortPartialOrder(items, Rules(c.rules)));
        EXPECT_EQ(items, c.expected);
    }
}

TEST(UtilsOrdering, SortPartialOrderSatisfiesEveryRuleOfALongChain)
{
    // A deep chain given in the worst order needs many moves at one place: not a cycle.
    Strings items;
    std::vector<std::pair<std::string, std::string>> rules;
    for (int i = 0; i < 12; ++i) items.push_back("n" + std::to_string(i));
    for (int i = 0; i < 12; ++i) {
        for (int j = i + 1; j < 12; ++j) {
            // Every rule puts a lower number after a higher one, so no cycle is possible and the
            // starting order is the worst. The formula leaves gaps: i=1, j=2 gives 9, divisible by
            // 3, so no rule; i=0, j=1 gives 1, so n0 must follow n1.
            if ((i * 7 + j) % 3 != 0) rules.push_back({items[i], items[j]});
        }
    }
    auto compare = Rules(rules);
    EXPECT_TRUE(Utils::SortPartialOrder(items, compare));
    // All pairs are checked, not just neighbours, because neighbours without a rule between them
    // say nothing about items further apart.
    for (size_t p = 0; p < items.size(); ++p) {
        for (size_t q = p + 1; q < items.size(); ++q) EXPECT_LE(compare(items[p], items[q]), 0) << items[p] << items[q];
    }
}

TEST(UtilsOrdering, SortPartialOrderStopsAndReportsACycle)
{
    Tests::LogCapture logs;
    Strings items{"x", "a", "b", "c", "y"};
    // a must follow b, b must follow c and c must follow a, so no order fits. The result is false
    // and the list keeps its input order, including the unrelated x and y around the cycle.
    EXPECT_FALSE(Utils::SortPartialOrder(items, Rules({{"a", "b"}, {"b", "c"}, {"c", "a"}})));
    Strings mutual{"p", "q"};
    EXPECT_FALSE(Utils::SortPartialOrder(mutual, [](const std::string&, const std::string&) { return 1; }));

    EXPECT_EQ(items, (Strings{"x", "a", "b", "c", "y"}));
    EXPECT_EQ(mutual, (Strings{"p", "q"}));
    // One error per failed sort: two sorts, two entries, however many comparisons each made before
    // giving up.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 2);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "cycle"), 2);
}

} // namespace
