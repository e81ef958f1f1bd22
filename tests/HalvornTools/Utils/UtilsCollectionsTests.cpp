/*
 * Checks the helpers for lists, dictionaries and enumerations, together with the dictionary that
 * keeps insertion order. Several tests fix what happens at the edges: an invalid index or missing
 * key gives a default in some calls and an exception in others, and a Swap or a cached lookup that
 * throws leaves its container as it was. Others count callback calls, which shows that Unify
 * fetches its items only while it is walked and that CachedGet computes a value once. The test
 * with engine objects runs on the engine fixture, as it creates and destroys them.
 */
#include "HalvornTools/Utils/OrderedDictionary.h"
#include "HalvornTools/Utils/UtilsCollections.h"
#include "HalvornTools/Utils/UtilsEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

using namespace HalvornTools;

namespace {

using Strings = std::vector<std::string>;

TEST(UtilsCollections, IndexChecksAndSafeAccess)
{
    std::vector<int> empty;
    std::vector<int> three{10, 20, 30};
    for (int ind : {-1, 0, 1}) {
        EXPECT_FALSE(Utils::IndIsValid(empty, ind));
        // No index is valid in an empty list, and reading returns the element type's default, here
        // 0.
        EXPECT_EQ(Utils::GetElementSafe(empty, ind), 0);
    }
    EXPECT_TRUE(Utils::IndIsValid(three, 2));
    EXPECT_FALSE(Utils::IndIsValid(three, 3));
    EXPECT_EQ(Utils::GetElementSafe(three, 1), 20);
    EXPECT_EQ(Utils::GetElementSafe(three, 3), 0);
    EXPECT_EQ(Utils::GetElementSafe(three, -1), 0);

    std::vector<std::shared_ptr<int>> pointers{std::make_shared<int>(1)};
    EXPECT_EQ(Utils::GetElementSafe(pointers, 5), nullptr);

    // A null pointer carries no element type, so the template argument has to be spelled out.
    EXPECT_EQ(Utils::CountSafe<std::vector<int>>(nullptr), 0);
    EXPECT_EQ(Utils::CountSafe(&three), 3);
}

TEST(UtilsCollections, GetElementSafeExpensiveWalksASequence)
{
    std::list<std::string> items{"a", "b", "c"};
    // A std::list has no indexing, so the call has to step through it: the cost grows with the
    // index.
    EXPECT_EQ(Utils::GetElementSafeExpensive(items, 0), "a");
    EXPECT_EQ(Utils::GetElementSafeExpensive(items, 2), "c");
    EXPECT_EQ(Utils::GetElementSafeExpensive(items, 3), "");
    EXPECT_EQ(Utils::GetElementSafeExpensive(items, -1), "");
}

TEST(UtilsCollections, DebugIndIsValidLogsTheCountAndIndex)
{
    Tests::LogCapture logs;
    std::vector<int> two{1, 2};
    EXPECT_TRUE(Utils::DebugIndIsValid(two, 1));
    EXPECT_FALSE(Utils::DebugIndIsValid(two, 5));
    EXPECT_FALSE(Utils::DebugIndIsValid(two, -1));
    Strings messages;
    for (const auto& entry : logs.entries()) {
        // Only errors are collected, and the two expected below leave no room for one from the
        // valid index 1.
        if (entry.type == Engine::LogType::Error) messages.push_back(entry.message);
    }
    EXPECT_EQ(messages, (Strings{"ind is invalid, count = 2, ind = 5", "ind is invalid, count = 2, ind = -1"}));
}

TEST(UtilsCollections, ClampInd)
{
    std::vector<int> empty;
    // A negative index becomes 0 even here, while others are cut to count - 1, which is -1. On an
    // empty list the result is never a usable index.
    EXPECT_EQ(Utils::ClampInd(empty, -5), 0);
    EXPECT_EQ(Utils::ClampInd(empty, 0), -1);
    EXPECT_EQ(Utils::ClampInd(empty, 7), -1);
    std::vector<int> three{1, 2, 3};
    const std::pair<int, int> cases[] = {{-1, 0}, {1, 1}, {2, 2}, {9, 2}};
    for (auto [ind, clamped] : cases) EXPECT_EQ(Utils::ClampInd(three, ind), clamped);

    EXPECT_EQ(Utils::GetIndsList(three), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Utils::GetIndsList(empty).empty());

    EXPECT_EQ(Utils::ClampedInd(three, 9), 3);
    // The call returns a reference to the element, so it can be assigned to; -4 lands on the
    // first.
    Utils::ClampedInd(three, -4) = 100;
    EXPECT_EQ(three[0], 100);
    EXPECT_THROW(Utils::ClampedInd(empty, 0), std::out_of_range);
}

TEST(UtilsCollections, BuildingLists)
{
    EXPECT_EQ(Utils::ToListFromItem(std::string("x")), Strings{"x"});
    // The explicit type gives the null an element type; a null item still counts as an item.
    std::vector<const char*> withNull = Utils::ToListFromItem<const char*>(nullptr);
    ASSERT_EQ(withNull.size(), 1u);
    EXPECT_EQ(withNull[0], nullptr);

    std::list<int> sequence{1, 2, 3};
    EXPECT_EQ(Utils::ToList(sequence), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Utils::ToList<double>(sequence), (std::vector<double>{1.0, 2.0, 3.0}));

    const char* a = "a";
    const char* c = "c";
    // The cast gives the null the type of its neighbours, as a list needs one element type.
    auto fromTuple = Utils::ToList(std::make_tuple(a, static_cast<const char*>(nullptr), c));
    EXPECT_EQ(fromTuple, (std::vector<const char*>{a, nullptr, c}));
    EXPECT_EQ(Utils::ToList(std::make_pair(1, 2)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Utils::ToList(std::make_tuple(1, 2, 3, 4, 5)), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(UtilsCollections, EditingListsInPlace)
{
    std::vector<int> list{1};
    // The same list comes back, not a copy, so calls can be chained.
    EXPECT_EQ(&Utils::Adding(list, 2), &list);
    Utils::AddingRange(list, std::list<int>{3, 4});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));

    std::vector<int> twice{5, 6, 5};
    // Removes the first match only, so the second 5 stays.
    Utils::Without(twice, 5);
    EXPECT_EQ(twice, (std::vector<int>{6, 5}));
    Utils::Without(twice, 42);
    EXPECT_EQ(twice, (std::vector<int>{6, 5}));

    std::vector<int> repeated;
    Utils::AddRepetative(repeated, 7, 3);
    Utils::AddRepetative(repeated, 8, 0);
    Utils::AddRepetative(repeated, 8, -1);
    EXPECT_EQ(repeated, (std::vector<int>{7, 7, 7}));

    // The item or the range may be the list's own: appending must not read moved elements.
    Strings own{"long enough to live on the heap"};
    // Asks for no spare capacity, so that the next append has to move the elements to new storage,
    // where a reference to own[0] would be left dangling.
    own.shrink_to_fit();
    Utils::AddRepetative(own, own[0], 4);
    EXPECT_EQ(own, Strings(5, "long enough to live on the heap"));
    own.shrink_to_fit();
    Utils::AddingRange(own, own);
    EXPECT_EQ(own, Strings(10, "long enough to live on the heap"));

    Strings unique{"b"};
    // Each item is tested against the list as it grows, so the second a is refused too.
    Utils::AddRangeIfNotExists(unique, Strings{"a", "a", "b"});
    EXPECT_EQ(unique, (Strings{"b", "a"}));
    Utils::AddIfNotExists(unique, std::string("c"));
    Utils::AddIfNotExists(unique, std::string("c"));
    EXPECT_EQ(unique, (Strings{"b", "a", "c"}));

    std::vector<std::shared_ptr<int>> pointers;
    Utils::AddIfNotNull(pointers, std::shared_ptr<int>());
    Utils::AddIfNotNull(pointers, std::make_shared<int>(3));
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(*pointers[0], 3);
}

TEST(UtilsCollections, AddSafeCreatesTheListOnTheFirstItem)
{
    std::optional<std::vector<std::optional<int>>> list;
    // The outer optional is the list, the inner one the item: a null item doesn't even create the
    // list.
    Utils::AddSafe(list, std::optional<int>());
    EXPECT_FALSE(list.has_value());
    Utils::AddSafe(list, std::optional<int>(4));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), 1u);
    Utils::AddSafe(list, std::optional<int>(5));
    EXPECT_EQ(list->size(), 2u);

    std::optional<std::vector<int>> plain;
    Utils::AddSafe(plain, 0); // a plain int is never null
    EXPECT_EQ(plain, std::vector<int>{0});
}

TEST(UtilsCollections, RemovingElements)
{
    std::vector<int> list{1, 2};
    Utils::RemoveLast(list);
    EXPECT_EQ(list, std::vector<int>{1});
    Utils::RemoveLast(list);
    // Calling pop_back on an empty vector is undefined, so an empty list is refused with an
    // exception.
    EXPECT_THROW(Utils::RemoveLast(list), std::out_of_range);

    int x = 1, y = 2;
    // Nulls at both ends and side by side: removing by index without stepping back would skip one
    // of the neighbours.
    std::vector<int*> pointers{nullptr, &x, nullptr, nullptr, &y, nullptr};
    Utils::RemoveNulls(pointers);
    EXPECT_EQ(pointers, (std::vector<int*>{&x, &y}));
}

TEST(UtilsCollections, CopiesReversalAndSwaps)
{
    std::vector<int> source{1, 2, 3};
    auto copy = Utils::Clone(source);
    copy.push_back(4);
    EXPECT_EQ(source.size(), 3u);
    EXPECT_EQ(Utils::Reversed(std::list<char>{'a', 'b', 'c'}), (std::vector<char>{'c', 'b', 'a'}));
    EXPECT_TRUE(Utils::Reversed(std::vector<int>{}).empty());
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));

    float a = 1, b = 2;
    Utils::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::map<int, int> m1{{1, 1}}, m2{{2, 2}};
    Utils::Swap(m1, m2);
    EXPECT_TRUE(m1.contains(2));

    Utils::Swap(source, 0, 2);
    EXPECT_EQ(source, (std::vector<int>{3, 2, 1}));
    // Index 3 is bad while 0 is good: both are tested before anything moves, which the unchanged
    // list below confirms.
    EXPECT_THROW(Utils::Swap(source, 0, 3), std::out_of_range);
    EXPECT_THROW(Utils::Swap(source, -1, 0), std::out_of_range);
    EXPECT_EQ(source, (std::vector<int>{3, 2, 1}));
}

// Has to agree with the equality below: keys that compare equal need equal hashes, or lookups miss
// them. Key and KEY both hash as key.
struct CaseInsensitiveHash {
    size_t operator()(const std::string& s) const
    {
        std::string lower;
        // tolower takes only unsigned char values or EOF, so a char that may be negative has to be
        // cast first.
        for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return std::hash<std::string>()(lower);
    }
};
struct CaseInsensitiveEqual {
    bool operator()(const std::string& a, const std::string& b) const
    {
        // The sizes come first, because std::equal reads as many characters from b as a has.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
};

TEST(UtilsCollections, DictionaryCloneUsesDefaultKeyEquality)
{
    std::unordered_map<std::string, int, CaseInsensitiveHash, CaseInsensitiveEqual> source;
    source["Key"] = 1;
    EXPECT_TRUE(source.contains("KEY"));
    // The copy has the standard hash and equality, so KEY no longer finds Key; code that relies on
    // the source's own comparison can't swap in a clone.
    auto copy = Utils::Clone(source);
    EXPECT_TRUE(copy.contains("Key"));
    EXPECT_FALSE(copy.contains("KEY"));

    OrderedDictionary<std::string, int, CaseInsensitiveHash, CaseInsensitiveEqual> ordered(CaseInsensitiveHash{});
    ordered["b"] = 1;
    ordered["A"] = 2;
    EXPECT_TRUE(ordered.contains("a"));
    auto orderedCopy = Utils::Clone(ordered);
    EXPECT_FALSE(orderedCopy.contains("a"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : orderedCopy) keys.push_back(key);
    // Insertion order survives cloning; sorting would put A before b.
    EXPECT_EQ(keys, (Strings{"b", "A"}));
}

TEST(UtilsCollections, ConvertAndFilter)
{
    std::list<int> items{1, 2, 3};
    EXPECT_EQ(Utils::ConvertAll(items, [](int v) { return std::to_string(v * 2); }), (Strings{"2", "4", "6"}));
    // The index counts from 0: 1 * 10 + 0, 2 * 10 + 1, 3 * 10 + 2.
    EXPECT_EQ(Utils::ConvertAllWithInd(items, [](int v, int ind) { return v * 10 + ind; }), (std::vector<int>{10, 21, 32}));

    EXPECT_EQ(Utils::Filter(items, [](int v) { return v != 2; }), (std::vector<int>{1, 3}));
    // No predicate means no filtering, whether given as nullptr or as an empty std::function,
    // which would throw if called.
    EXPECT_EQ(Utils::Filter(items, nullptr), (std::vector<int>{1, 2, 3}));
    std::function<bool(int)> none;
    EXPECT_EQ(Utils::Filter(items, none), (std::vector<int>{1, 2, 3}));

    std::string a = "a", b = "b";
    std::vector<const std::string*> withNulls{&a, nullptr, &b};
    EXPECT_EQ(Utils::FilterNulls(withNulls), (std::vector<const std::string*>{&a, &b}));

    auto evensAsText = Utils::FilterConvert(items, [](int v) -> std::optional<std::string> {
        if (v % 2) return std::nullopt;
        return std::to_string(v);
    });
    ASSERT_EQ(evensAsText.size(), 1u);
    // Dropped items are gone, but the kept ones are still wrapped in their optional.
    EXPECT_EQ(*evensAsText[0], "2");
}

using UtilsCollectionsWithEngine = Tests::EngineFixture;

TEST_F(UtilsCollectionsWithEngine, HandlesUseThePlainReferenceTest)
{
    Engine::GameObject* kept = Engine::GameObject::Create("kept");
    Engine::GameObject* gone = Engine::GameObject::Create("gone");
    std::vector<Engine::Ref<Engine::GameObject>> refs{Engine::Ref<Engine::GameObject>(), kept, gone};
    Engine::Object::DestroyImmediate(gone);
    // A handle to a destroyed object is still a reference; only the empty one is null.
    auto present = Utils::FilterNulls(refs);
    ASSERT_EQ(present.size(), 2u);
    EXPECT_TRUE(present[0].IsAlive());
    EXPECT_FALSE(present[1].IsAlive());
    Engine::Object::DestroyImmediate(kept);
}

TEST(UtilsCollections, CallbacksRunOncePerItemAndErrorsPropagate)
{
    std::vector<int> items{1, 2, 3};
    int calls = 0;
    EXPECT_THROW(Utils::ConvertAll(items,
                                   [&](int v) {
                                       ++calls;
                                       if (v == 2) throw std::runtime_error("bad");
                                       return v;
                                   }),
                 std::runtime_error);
    // The error at the second item ends the walk, so the callback isn't run for the third.
    EXPECT_EQ(calls, 2);
}

struct Group {
    std::string name;
    std::vector<int> items;
};

TEST(UtilsCollections, UnifyIsLazyAndRestartsOnEveryWalk)
{
    std::vector<Group> groups{{"a", {1, 2}}, {"empty", {}}, {"b", {3}}};
    int calls = 0;
    // Returning a reference avoids copying the items; without the stated return type the lambda
    // would return a copy.
    auto all = Utils::Unify(groups, [&calls](const Group& g) -> const std::vector<int>& {
        ++calls;
        return g.items;
    });
    EXPECT_EQ(calls, 0);
    std::vector<int> walked;
    for (int v : all) walked.push_back(v);
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3}));
    // One call per group, the empty one included, and the second walk asks all three again.
    EXPECT_EQ(calls, 3);
    walked.clear();
    for (int v : all) walked.push_back(v);
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(calls, 6);

    // getItems may build its items on the fly.
    auto doubled = Utils::Unify(groups, [](const Group& g) { return Utils::ConvertAll(g.items, [](int v) { return v * 2; }); });
    EXPECT_EQ(Utils::ToList(Utils::ConvertAll(doubled, [](int v) { return v; })), (std::vector<int>{2, 4, 6}));

    std::vector<Group> none;
    int noneCalls = 0;
    auto nothing = Utils::Unify(none, [&](const Group& g) {
        ++noneCalls;
        return g.items;
    });
    EXPECT_TRUE(nothing.begin() == nothing.end());
    EXPECT_EQ(noneCalls, 0);

    // Ending a walk early leaves later collections alone.
    int earlyCalls = 0;
    auto early = Utils::Unify(groups, [&](const Group& g) {
        ++earlyCalls;
        return g.items;
    });
    for (int v : early) {
        // 2 is the last item of the first group, and still the next group isn't asked for until
        // the walk steps past it.
        if (v == 2) break;
    }
    EXPECT_EQ(earlyCalls, 1);
}

TEST(UtilsCollections, DictionaryHelpers)
{
    std::pair<const std::string, int> entry{"k", 5};
    std::string key;
    int value = 0;
    Utils::Deconstruct(entry, key, value);
    EXPECT_EQ(key, "k");
    EXPECT_EQ(value, 5);

    std::map<int, std::string> cache;
    int computed = 0;
    auto calc = [&] {
        ++computed;
        return std::string("v");
    };
    EXPECT_EQ(Utils::CachedGet(1, calc, cache), "v");
    EXPECT_EQ(Utils::CachedGet(1, calc, cache), "v");
    EXPECT_EQ(computed, 1);
    // A failed computation leaves no entry behind, so a later call for the same key can try again.
    EXPECT_THROW(Utils::CachedGet(2, []() -> std::string { throw std::runtime_error("no"); }, cache), std::runtime_error);
    EXPECT_FALSE(cache.contains(2));

    EXPECT_EQ(Utils::GetValueWithDefault(cache, 1), "v");
    EXPECT_EQ(Utils::GetValueWithDefault(cache, 9), "");
    EXPECT_EQ(Utils::GetValueWithDefault(cache, 9, std::string("d")), "d");

    std::unordered_map<std::string, int> counts{{"a", 1}};
    // Starts at a value that isn't in the dictionary, so the results below show that the output
    // was written.
    int got = -1;
    Utils::GetOrAddValue(counts, std::string("a"), got);
    EXPECT_EQ(got, 1);
    // A missing key is added with the type's default, 0, so unlike a plain read this changes the
    // dictionary.
    Utils::GetOrAddValue(counts, std::string("b"), got);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(counts.at("b"), 0);
    Utils::GetOrAddValue(counts, std::string("c"), got, [] { return 7; });
    EXPECT_EQ(got, 7);
    EXPECT_EQ(counts.at("c"), 7);
    EXPECT_THROW(Utils::GetOrAddValue(counts, std::string("d"), got, []() -> int { throw std::runtime_error("no"); }),
                 std::runtime_error);
    EXPECT_FALSE(counts.contains("d"));
}

TEST(UtilsCollections, ReplaceValueInItsOrder)
{
    OrderedDictionary<int, std::string> dict{{1, "x"}, {2, "y"}, {3, "x"}};
    // Every equal value is replaced while its key keeps its position.
    Utils::ReplaceValue(dict, std::string("x"), std::string("z"));
    EXPECT_EQ(dict, (OrderedDictionary<int, std::string>{{1, "z"}, {2, "y"}, {3, "z"}}));
    Utils::ReplaceValue(dict, std::string("q"), std::string("w"));
    EXPECT_EQ(dict, (OrderedDictionary<int, std::string>{{1, "z"}, {2, "y"}, {3, "z"}}));
}

// Declared out of value order, with a negative member in an int8_t: -1 read as unsigned is 255,
// which sorts after 100.
enum class Kind : int8_t { B = 2, A = 1, Negative = -1, Z = 100 };
enum Plain { PlainFirst, PlainSecond };

TEST(UtilsCollections, IterationAndEnumerations)
{
    std::vector<std::pair<std::string, int>> seen;
    Utils::ForEachWithInd(Strings{"a", "b"}, [&](const std::string& s, int ind) { seen.push_back({s, ind}); });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}}));

    int sum = 0;
    const int array[] = {1, 2, 3};
    Utils::ForEach(array, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 6);

    // Ascending by value read as unsigned, so -1 comes last.
    EXPECT_EQ(Utils::EnumValues<Kind>(), (std::vector<Kind>{Kind::A, Kind::B, Kind::Z, Kind::Negative}));
    std::vector<Kind> walked;
    Utils::ForEach<Kind>([&](Kind k) { walked.push_back(k); });
    EXPECT_EQ(walked, Utils::EnumValues<Kind>());
    EXPECT_EQ(Utils::EnumValues<Plain>(), (std::vector<Plain>{PlainFirst, PlainSecond}));
    EXPECT_EQ(Utils::EnumName(Kind::Negative), "Negative");
    EXPECT_EQ(Utils::EnumName(PlainSecond), "PlainSecond");
    // 5 belongs to no member, so there is no name to return.
    EXPECT_EQ(Utils::EnumName(static_cast<Kind>(5)), std::nullopt);
    EXPECT_TRUE(Utils::EnumEquals(Kind::A, Kind::A));
    EXPECT_FALSE(Utils::EnumEquals(Kind::A, Kind::B));
}

TEST(OrderedDictionary, KeepsInsertionOrderThroughChanges)
{
    OrderedDictionary<std::string, int> dict;
    dict["c"] = 1;
    dict["a"] = 2;
    dict.emplace("b", 3);
    dict["c"] = 10; // keeps its place
    // emplace leaves an existing key alone, so the 99 is dropped, whereas the assignment above
    // overwrites.
    EXPECT_FALSE(dict.emplace("a", 99).second);
    dict.erase("a");
    dict["a"] = 4; // re-added at the end
    std::vector<std::pair<std::string, int>> entries(dict.begin(), dict.end());
    // The order went from c, a, b to c, b and then to c, b, a.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"c", 10}, {"b", 3}, {"a", 4}}));
    EXPECT_EQ(dict.at("b"), 3);
    EXPECT_THROW(dict.at("zz"), std::out_of_range);

    OrderedDictionary<std::string, int> copy = dict;
    // A copy owns its entries: if it kept iterators or pointers into the source, this write would
    // reach dict.
    copy["b"] = 30;
    EXPECT_EQ(dict.at("b"), 3);
    EXPECT_EQ(copy.find("b")->second, 30);
    OrderedDictionary<std::string, int> moved = std::move(copy);
    // Lookup has to work after a move as well, so whatever leads from key to entry must stay
    // valid.
    EXPECT_EQ(moved.find("c")->second, 10);
    EXPECT_EQ(moved.size(), 3u);
}

} // namespace
