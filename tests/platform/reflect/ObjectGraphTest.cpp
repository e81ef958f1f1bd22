/*
 * Exercises the binary encoding of described objects and its decoding into new values. Encoding
 * takes an object and its type description and throws when the type may not be serialized;
 * decoding is given the expected type and reports failure through a result holding either a value
 * or an error. Much of the work is in damaged input: valid bytes are cut short, altered or given
 * false counts, and decoding must end in an orderly result without making objects for items that
 * never arrive.
 */
#include "platform/reflect/ObjectGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using Reflect::Kind;
namespace Graph = Reflect::ObjectGraph;

namespace {

// Starts at 1, so a zeroed Weekday matches no named member.
enum class Weekday : std::uint8_t { Mon = 1, Tue = 2 };

struct Day {
    std::int32_t day;
    std::int32_t minMinute;
    std::int32_t maxMinute;
};

struct Tracking {
    Day prevDay{};
    Day currDay{};
    std::string note = "n";
    std::vector<Day> history;
    std::vector<std::string> labels;
    Weekday weekday = Weekday::Mon;
    Reflect::Decimal total;
    char16_t mark = u'x';
    int cache = 9; // not serialized
};

struct Other {
    std::int32_t value;
};

struct Unmarked {
    int value = 0;
};

// The class is marked serializable but its only field is a pointer, which is what makes encoding
// throw.
struct WithPointer {
    Day* day = nullptr;
};

// Counts the items a decoder makes.
struct Counted {
    // Counts default constructions only, since the implicit copy constructor does not touch it. It
    // is shared by the whole process and has to be reset just before the decode being measured.
    static inline int made = 0;
    Counted() { ++made; }
    std::int32_t value = 0;
    // Not described, so it adds nothing to the encoded bytes, but it makes each item about 400
    // bytes in memory. Making 200,000 items up front would take some 80 MB.
    std::array<char, 400> room{};
};

struct CountedList {
    std::vector<Counted> items;
};

void RegisterGraphTypes(Reflect::Registry& r)
{
    r.Enum<Weekday>("Game.Weekday").Value("Mon", Weekday::Mon).Value("Tue", Weekday::Tue);
    r.Record<Day>("Game.Tracking+Day", Kind::SerializableRecord)
        .Field("day", &Day::day)
        .Field("minMinute", &Day::minMinute)
        .Field("maxMinute", &Day::maxMinute);
    r.Class<Tracking>("Game.Tracking")
        .Serializable()
        .Field("prevDay", &Tracking::prevDay)
        .Field("currDay", &Tracking::currDay)
        .Field("note", &Tracking::note)
        .Field("history", &Tracking::history)
        .Field("labels", &Tracking::labels)
        .Field("weekday", &Tracking::weekday)
        .Field("total", &Tracking::total)
        .Field("mark", &Tracking::mark)
        .Field("cache", &Tracking::cache, {.nonSerialized = true});
    r.Record<Other>("Game.Other", Kind::SerializableRecord).Field("value", &Other::value);
    r.Class<Unmarked>("Game.Unmarked").Field("value", &Unmarked::value);
    r.Class<WithPointer>("Game.WithPointer").Serializable().Field("day", &WithPointer::day);
    r.Record<Counted>("Game.Counted", Kind::SerializableRecord).Field("value", &Counted::value);
    r.Class<CountedList>("Game.CountedList").Serializable().Field("items", &CountedList::items);
}

class ObjectGraph : public ::testing::Test {
protected:
    // Each serialized field gets a value other than its default, so a field that decoding skipped
    // would not pass unnoticed. The accented letters need more than one byte in UTF-8.
    ObjectGraph()
    {
        RegisterGraphTypes(registry);
        sample.prevDay = {10, 1, 2};
        sample.currDay = {11, 3, 1439};
        sample.note = "héllo";
        sample.history = {{1, 2, 3}, {4, 5, 6}};
        sample.labels = {"", "b"};
        sample.weekday = Weekday::Tue;
        sample.total = *Reflect::Decimal::Parse("-3.75");
        sample.mark = u'é';
        sample.cache = 1;
    }
    std::vector<std::uint8_t> Bytes() { return Graph::Encode(&sample, registry.Get<Tracking>()); }

    Reflect::Registry registry;
    Tracking sample;
};

TEST_F(ObjectGraph, RoundTrip)
{
    auto result = Graph::Decode(Bytes(), registry.Get<Tracking>());
    ASSERT_TRUE(result.Ok()) << result.error;
    // Decoding a class gives a reference to a new object, so result must stay in scope while this
    // pointer is used.
    auto* read = result.value.As<Tracking*>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->currDay.maxMinute, 1439);
    EXPECT_EQ(read->prevDay.day, 10);
    EXPECT_EQ(read->note, "héllo");
    ASSERT_EQ(read->history.size(), 2u);
    EXPECT_EQ(read->history[1].minMinute, 5);
    EXPECT_EQ(read->labels, (std::vector<std::string>{"", "b"}));
    EXPECT_EQ(read->weekday, Weekday::Tue);
    EXPECT_EQ(read->total.ToString(), "-3.75");
    EXPECT_EQ(read->mark, u'é');
    // The sample had 1 here. The decoded object shows its own default of 9 because the field was
    // never written.
    EXPECT_EQ(read->cache, 9);

    Other other{-5};
    auto record = Graph::Decode(Graph::Encode(&other, registry.Get<Other>()), registry.Get<Other>());
    ASSERT_TRUE(record.Ok());
    // A record comes back by value, so it is asked for as Other and not as Other*.
    EXPECT_EQ(record.value.As<Other>().value, -5);
}

TEST_F(ObjectGraph, EveryTruncationFailsCleanly)
{
    auto bytes = Bytes();
    // Starts at zero bytes and stops one short of the full length, so each cut falls somewhere in
    // the data.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto result = Graph::Decode(std::span<const std::uint8_t>(bytes.data(), n), registry.Get<Tracking>());
        EXPECT_FALSE(result.Ok()) << n;
        EXPECT_TRUE(result.value.IsNull());
    }
    // The bytes are now complete again plus one extra, and leftover input is an error too.
    bytes.push_back(0);
    EXPECT_NE(Graph::Decode(bytes, registry.Get<Tracking>()).error.find("bytes left"), std::string::npos);
}

TEST_F(ObjectGraph, EveryCorruptedByteFailsOrReadsWithoutCrashing)
{
    auto bytes = Bytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // 0x7F is the largest single-byte 7-bit number and 0xFF claims that another byte follows,
        // so lengths and counts are hit hardest. A changed byte may still decode, for example
        // inside a number, so only the agreement between Ok and error is required.
        for (std::uint8_t v : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
            auto copy = bytes;
            copy[i] = v;
            auto result = Graph::Decode(copy, registry.Get<Tracking>());
            EXPECT_EQ(result.Ok(), result.error.empty());
        }
    }
}

TEST_F(ObjectGraph, TextOfAnotherTypeIsRefusedByName)
{
    Other other{1};
    auto result = Graph::Decode(Graph::Encode(&other, registry.Get<Other>()), registry.Get<Tracking>());
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("Game.Other"), std::string::npos);
    EXPECT_NE(result.error.find("Game.Tracking"), std::string::npos);

    auto garbage = Graph::Decode(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}, registry.Get<Tracking>());
    EXPECT_EQ(garbage.error, "not an encoded object graph");
}

TEST_F(ObjectGraph, HugeCountsAreBoundedByTheBytesLeft)
{
    // A history list claiming two billion items in a short text.
    Tracking small;
    auto bytes = Graph::Encode(&small, registry.Get<Tracking>());
    std::string marker = "history";
    auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes.end());
    // Skip the field name and the declared type name to the count byte.
    std::size_t pos = static_cast<std::size_t>(at - bytes.begin()) + marker.size();
    // The type name is preceded by its length, which takes one byte as long as the name is shorter
    // than 128 bytes. Adding one for that byte plus the length lands on the count.
    pos += 1 + bytes[pos];
    ASSERT_EQ(bytes[pos], 0);
    std::vector<std::uint8_t> huge(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(pos));
    // Four groups of seven set bits and then 7 give 0x7FFFFFFF, or 2,147,483,647.
    for (std::uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x07}) huge.push_back(b);
    // The extra + 1 drops the old one-byte count that the five bytes replace.
    huge.insert(huge.end(), bytes.begin() + static_cast<std::ptrdiff_t>(pos) + 1, bytes.end());
    auto result = Graph::Decode(huge, registry.Get<Tracking>());
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("exceeds the bytes left"), std::string::npos) << result.error;
}

TEST_F(ObjectGraph, AListGrowsAsItsItemsArriveNotToItsClaimedCount)
{
    // A count of 200,000 items with as many bytes behind it, none of them a valid item: the
    // count passes the bytes-left check, but only the items actually read are ever made.
    CountedList empty;
    auto bytes = Graph::Encode(&empty, registry.Get<CountedList>());
    ASSERT_EQ(bytes.back(), 0); // the empty list's count ends the text
    bytes.pop_back();
    // 200,000 is 64 + 26 * 128 + 12 * 16384; the first two groups carry the continuation bit,
    // giving C0 and 9A, and 12 ends the number.
    for (std::uint8_t b : {0xC0, 0x9A, 0x0C}) bytes.push_back(b); // 200,000 as a 7-bit-encoded number
    bytes.insert(bytes.end(), 200000, std::uint8_t{5});
    Counted::made = 0;
    auto result = Graph::Decode(bytes, registry.Get<CountedList>());
    EXPECT_FALSE(result.Ok());
    EXPECT_LE(Counted::made, 2);

    // A real list still reads whole.
    CountedList full;
    // 300 items also need a count of two bytes, unlike the small lists in the sample.
    full.items.resize(300);
    for (int i = 0; i < 300; ++i) full.items[static_cast<std::size_t>(i)].value = i;
    auto read = Graph::Decode(Graph::Encode(&full, registry.Get<CountedList>()), registry.Get<CountedList>());
    ASSERT_TRUE(read.Ok()) << read.error;
    const auto& items = read.value.As<CountedList*>()->items;
    ASSERT_EQ(items.size(), 300u);
    EXPECT_EQ(items[299].value, 299);
}

TEST_F(ObjectGraph, OnlySerializableValuesAreWritten)
{
    Unmarked unmarked;
    EXPECT_THROW(Graph::Encode(&unmarked, registry.Get<Unmarked>()), Reflect::ReflectError);
    WithPointer pointer;
    EXPECT_THROW(Graph::Encode(&pointer, registry.Get<WithPointer>()), Reflect::ReflectError);
    // Encoding an unmarked type throws, whereas decoding into one returns a failed result.
    EXPECT_FALSE(Graph::Decode(Bytes(), registry.Get<Unmarked>()).Ok());
}

TEST_F(ObjectGraph, BoxedValuesOfEveryKind)
{
    for (const Reflect::Value& v : {Reflect::Value(7), Reflect::Value("text"), Reflect::Value(2.5),
                                    registry.Box(Weekday::Tue), registry.Box(Other{3})}) {
        // The description is looked up from the boxed value itself, so the loop needs no type of
        // its own for each case.
        const auto* type = registry.DescriptionOf(v);
        auto result = Graph::Decode(Graph::Encode(v, registry), *type);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.value, v) << v.TypeName();
    }
}

} // namespace
