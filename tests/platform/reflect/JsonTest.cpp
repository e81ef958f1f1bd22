/*
 * Exercises writing described objects as JSON and overwriting existing objects from JSON. Types
 * are first described in a registry, and those descriptions, not the C++ declarations, decide
 * which fields appear and in what order. Round trips cover ordinary values and the extremes of
 * each numeric type. Failure tests set known values first, then check both the error text and that
 * the target is unchanged, since a refused text must not be applied in part. Nesting tests feed
 * very deep input, which has to end in an error and not in an exhausted stack.
 */
#include "platform/reflect/Json.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using Reflect::Kind;

namespace {

// Written as the underlying number, so Time gives 1, but the reader also accepts a member name
// such as "Infinity".
enum class Mode : std::int32_t { Infinity = 0, Time = 1 };

struct Range {
    float min;
    float max;
};

// The virtual destructor makes the type polymorphic, which lets a base reference reveal the
// dynamic class to the writer.
struct BaseSettings {
    virtual ~BaseSettings() = default;
    std::string tabName = "Base";
};

// Holds one field for each kind of value under test. The first test compares the defaults with
// literal text, so changing a default or adding a serialized field means changing that text too.
struct CarSettings : BaseSettings {
    // 0.1f is not exactly 0.1, yet the expected text is the short 0.1 and not the digits of its
    // double value.
    float speed = 0.1f;
    std::int32_t lives = 3;
    std::int64_t big = 1;
    bool boost = true;
    Mode mode = Mode::Time;
    double money = 2.5;
    Reflect::Decimal price = *Reflect::Decimal::Parse("1.25");
    std::string title = "Car";
    Range turn{1, 2};
    std::vector<Range> steps{{0, 1}};
    std::vector<std::string> tags{"a"};
    // std::vector<bool> packs its items and hands out proxies instead of bool references, so its
    // items cannot be reached through a plain pointer as those of other lists can.
    std::vector<bool> flags{true, false};
    int hidden = 42;         // not serialized
    int privateKept = 5;     // private with the serialize-field mark
    int privateSkipped = 6;  // private, unmarked
    // Described below like the other fields, yet absent from the expected JSON: a pointer to
    // another object is not written.
    CarSettings* other = nullptr;
};

// The order of the Field calls is the order of the keys in the output. All members are public in
// C++; the access and the marks that decide serialization come solely from the options given here.
void RegisterSettings(Reflect::Registry& r)
{
    r.Enum<Mode>("Game.Mode").Value("Infinity", Mode::Infinity).Value("Time", Mode::Time);
    r.Record<Range>("Game.Range", Kind::SerializableRecord).Field("min", &Range::min).Field("max", &Range::max);
    r.Class<BaseSettings>("Game.BaseSettings").Field("tabName", &BaseSettings::tabName);
    r.Class<CarSettings>("Game.CarSettings")
        .Base<BaseSettings>()
        .Field("speed", &CarSettings::speed)
        .Field("lives", &CarSettings::lives)
        .Field("big", &CarSettings::big)
        .Field("boost", &CarSettings::boost)
        .Field("mode", &CarSettings::mode)
        .Field("money", &CarSettings::money)
        .Field("price", &CarSettings::price)
        .Field("title", &CarSettings::title)
        .Field("turn", &CarSettings::turn)
        .Field("steps", &CarSettings::steps)
        .Field("tags", &CarSettings::tags)
        .Field("flags", &CarSettings::flags)
        .Field("hidden", &CarSettings::hidden, {.nonSerialized = true})
        .Field("privateKept", &CarSettings::privateKept, {.access = Reflect::Access::Private, .serializeField = true})
        .Field("privateSkipped", &CarSettings::privateSkipped, {.access = Reflect::Access::Private})
        .Field("other", &CarSettings::other);
}

// GoogleTest builds a new fixture for each test, so types are registered once per registry and
// tests share no state.
class Json : public ::testing::Test {
protected:
    Json() { RegisterSettings(registry); }
    Reflect::Registry registry;
};

TEST_F(Json, WritesOneLineOfSerializedFieldsInDeclarationOrderBaseFirst)
{
    CarSettings s;
    // The keys hidden, privateSkipped and other must be missing, while privateKept appears because
    // of its mark. The base class field tabName comes first.
    EXPECT_EQ(Reflect::ToJson(s, registry),
              R"({"tabName":"Base","speed":0.1,"lives":3,"big":1,"boost":true,"mode":1,"money":2.5,"price":"1.25",)"
              R"("title":"Car","turn":{"min":1.0,"max":2.0},"steps":[{"min":0.0,"max":1.0}],"tags":["a"],)"
              R"("flags":[true,false],"privateKept":5})");
}

TEST_F(Json, RoundTripAndOverwriteOnlyNamedFields)
{
    CarSettings written;
    written.speed = 12.75f;
    // 2^50 does not fit in 32 bits, so a detour through a 32-bit integer would show here.
    written.big = std::int64_t{1} << 50;
    written.mode = Mode::Infinity;
    written.title = "Zoom \"quoted\"\nline";
    written.steps = {{1, 2}, {3, 4}};
    written.flags = {false};
    std::string json = Reflect::ToJson(written, registry);
    // The title contains a line break, which must come out escaped to keep the text on one line.
    EXPECT_EQ(json.find('\n'), std::string::npos);

    CarSettings read;
    // 7 differs from the default 42, so the later check proves that reading left this field alone
    // rather than resetting it.
    read.hidden = 7;
    Reflect::FromJsonOverwrite(read, json, registry);
    EXPECT_EQ(read.speed, 12.75f);
    EXPECT_EQ(read.big, std::int64_t{1} << 50);
    EXPECT_EQ(read.mode, Mode::Infinity);
    EXPECT_EQ(read.title, written.title);
    // Lists are replaced, not merged: steps goes from one default item to two, and flags from two
    // to one.
    ASSERT_EQ(read.steps.size(), 2u);
    EXPECT_EQ(read.steps[1].max, 4);
    EXPECT_EQ(read.flags, std::vector<bool>{false});
    EXPECT_EQ(read.hidden, 7);
    EXPECT_EQ(Reflect::ToJson(read, registry), json);

    CarSettings partial;
    partial.title = "kept";
    partial.lives = 9;
    // The nested turn object is itself overwritten key by key, so max becomes 8 and min stays 1.
    // The unknown key and the non-serialized hidden are skipped without an error.
    Reflect::FromJsonOverwrite(partial, R"({"lives":4,"turn":{"max":8},"unknown":1,"hidden":1,"mode":"Infinity"})", registry);
    EXPECT_EQ(partial.lives, 4);
    EXPECT_EQ(partial.title, "kept");
    EXPECT_EQ(partial.turn.min, 1);
    EXPECT_EQ(partial.turn.max, 8);
    EXPECT_EQ(partial.hidden, 42);
    EXPECT_EQ(partial.mode, Mode::Infinity);
}

TEST_F(Json, WrongShapeFailsWithAClearErrorAndChangesNothing)
{
    // Pairs a bad text with a fragment its error must contain, mostly the path of the field or the
    // name of the expected type. 4294967296 is 2^32, a whole number that is still too large for
    // lives.
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {R"([1,2])", "expected an object"},
        {R"("text")", "expected an object"},
        {R"({"lives":"three"})", "CarSettings.lives"},
        {R"({"lives":3.5})", "CarSettings.lives"},
        {R"({"lives":4294967296})", "System.Int32"},
        {R"({"boost":1})", "CarSettings.boost"},
        {R"({"turn":[1,2]})", "CarSettings.turn"},
        {R"({"steps":[{"min":"x"}]})", "CarSettings.steps[0].min"},
        {R"({"tags":"a"})", "expected an array"},
        {R"({"mode":"Sideways"})", "Game.Mode"},
        {R"({"price":"1e5"})", "decimal"},
        {R"({"speed":1e300})", "System.Single"},
        {R"({"lives":4, "title":)", "cannot be read"},
        {"", "cannot be read"},
    };
    for (const auto& c : cases) {
        CarSettings s;
        // Comparing the JSON from before and after covers the serialized fields in one check.
        std::string before = Reflect::ToJson(s, registry);
        std::string error;
        EXPECT_FALSE(Reflect::TryFromJsonOverwrite(&s, registry.Get<CarSettings>(), c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(Reflect::ToJson(s, registry), before) << c.json;
    }
    // The lives field that precedes the bad one is not applied either.
    CarSettings s;
    EXPECT_THROW(Reflect::FromJsonOverwrite(s, R"({"lives":8,"turn":5})", registry), Reflect::FormatError);
    EXPECT_EQ(s.lives, 3);
}

TEST_F(Json, ThroughTheBaseClassTheDynamicTypeIsWritten)
{
    CarSettings s;
    // The static type is now BaseSettings, which has no speed; finding that field in both
    // directions depends on looking up the object's real class.
    BaseSettings& base = s;
    std::string json = Reflect::ToJson(base, registry);
    EXPECT_NE(json.find("\"speed\":0.1"), std::string::npos);
    Reflect::FromJsonOverwrite(base, R"({"tabName":"Cars","speed":2})", registry);
    EXPECT_EQ(s.tabName, "Cars");
    EXPECT_EQ(s.speed, 2.0f);
}

TEST_F(Json, NonFiniteFloatsReadBackWhatIsWritten)
{
    // JSON has no number for infinity or NaN. The test leaves the written form open and only
    // requires that the reader understands it.
    CarSettings s;
    s.speed = std::numeric_limits<float>::infinity();
    s.money = std::numeric_limits<double>::quiet_NaN();
    std::string json = Reflect::ToJson(s, registry);
    CarSettings read;
    Reflect::FromJsonOverwrite(read, json, registry);
    EXPECT_TRUE(std::isinf(read.speed));
    // NaN is unequal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(read.money));
}

} // namespace

namespace {

// Contains a list of its own type, so the description alone puts no bound on how deep a value can
// go.
struct Node {
    int value = 0;
    std::vector<Node> children;
};

TEST(JsonNesting, DeepTextOfARecursiveTypeIsRefusedNotOverflowed)
{
    Reflect::Registry r;
    r.Class<Node>("Game.Node").Serializable().Field("value", &Node::value).Field("children", &Node::children);
    std::string deep;
    // Each turn opens an object and an array, which makes 200,000 levels in total.
    for (int i = 0; i < 100000; ++i) deep += R"({"children":[)";
    deep += "{}";
    for (int i = 0; i < 100000; ++i) deep += "]}";
    Node node;
    std::string error;
    EXPECT_FALSE(Reflect::TryFromJsonOverwrite(&node, r.Get<Node>(), deep, &error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    EXPECT_TRUE(node.children.empty());
    // A tree built in memory rather than parsed meets the reader's own limit.
    nlohmann::ordered_json tree = nlohmann::ordered_json::object();
    nlohmann::ordered_json* at = &tree;
    // Each turn adds an array with one object and moves into that object. The pointer stays valid
    // because no further item is added to an array once it has been entered.
    for (int i = 0; i < 100; ++i) at = &(*at)["children"].emplace_back(nlohmann::ordered_json::object());
    EXPECT_FALSE(Reflect::TryFromJsonTreeOverwrite(&node, r.Get<Node>(), tree, &error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;

    // The same node is used again after two refusals, and ordinary nesting of the recursive type
    // still works.
    Reflect::FromJsonOverwrite(node, R"({"value":1,"children":[{"value":2,"children":[{"value":3}]}]})", r);
    ASSERT_EQ(node.children.size(), 1u);
    EXPECT_EQ(node.children[0].children[0].value, 3);
}

} // namespace

namespace {

enum class Wide : std::uint64_t { Zero = 0 };
enum class Signed : std::int64_t { Zero = 0 };

// The cases below fill this aggregate by position, so reordering or inserting a field shifts their
// values.
struct Limits {
    float single = 0;
    double dbl = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    std::int8_t i8 = 0;
    std::uint32_t u32 = 0;
    Wide wide = Wide::Zero;
    Signed signedWide = Signed::Zero;
    std::vector<float> singles;
};

class JsonLimits : public ::testing::Test {
protected:
    JsonLimits()
    {
        r.Enum<Wide>("Game.Wide").Value("Zero", Wide::Zero);
        r.Enum<Signed>("Game.Signed").Value("Zero", Signed::Zero);
        r.Class<Limits>("Game.Limits")
            .Serializable()
            .Field("single", &Limits::single)
            .Field("dbl", &Limits::dbl)
            .Field("i64", &Limits::i64)
            .Field("u64", &Limits::u64)
            .Field("i8", &Limits::i8)
            .Field("u32", &Limits::u32)
            .Field("wide", &Limits::wide)
            .Field("signedWide", &Limits::signedWide)
            .Field("singles", &Limits::singles);
    }
    Reflect::Registry r;
};

TEST_F(JsonLimits, WhatIsWrittenAtTheEdgesOfEachTypeReadsBackEqual)
{
    using F = std::numeric_limits<float>;
    // The value 2^63 is one more than INT64_MAX, so wide and u64 would turn negative if they
    // passed through a signed 64-bit number. Most enum values used here have no named member and
    // must survive as plain numbers.
    const struct {
        const char* name;
        Limits value;
    } cases[] = {
        {"largest", {F::max(), DBL_MAX, INT64_MAX, UINT64_MAX, INT8_MAX, UINT32_MAX, Wide{UINT64_MAX},
                     Signed{INT64_MAX}, {F::max(), -F::max()}}},
        {"smallest", {F::lowest(), -DBL_MAX, INT64_MIN, 0, INT8_MIN, 0, Wide{std::uint64_t{1} << 63}, Signed{INT64_MIN},
                      {F::denorm_min(), F::min()}}},
        {"tiny", {-F::denorm_min(), std::numeric_limits<double>::denorm_min(), -1, std::uint64_t{1} << 63, -1, 1,
                  Wide{(std::uint64_t{1} << 63) + 1}, Signed{-1}, {-F::min(), F::epsilon()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = Reflect::ToJson(&c.value, r.Get<Limits>());
        Limits read;
        std::string error;
        ASSERT_TRUE(Reflect::TryFromJsonOverwrite(&read, r.Get<Limits>(), json, &error)) << error << "\n" << json;
        // Exact comparison is intended: the text must carry enough digits to restore the same
        // value, even for the smallest denormals.
        EXPECT_EQ(read.single, c.value.single);
        EXPECT_EQ(read.dbl, c.value.dbl);
        EXPECT_EQ(read.i64, c.value.i64);
        EXPECT_EQ(read.u64, c.value.u64);
        EXPECT_EQ(read.i8, c.value.i8);
        EXPECT_EQ(read.u32, c.value.u32);
        EXPECT_EQ(read.wide, c.value.wide);
        EXPECT_EQ(read.signedWide, c.value.signedWide);
        EXPECT_EQ(read.singles, c.value.singles);
    }
    // The unsigned enum's upper half is written as the unsigned number, never negative.
    Limits high;
    high.wide = Wide{UINT64_MAX};
    EXPECT_NE(Reflect::ToJson(&high, r.Get<Limits>()).find("\"wide\":18446744073709551615"), std::string::npos);
}

TEST_F(JsonLimits, NumbersBeyondAFloatAreStillRefused)
{
    // The last step above FLT_MAX would be 2^128, and the midpoint between them is about
    // 3.40282357e38. 3.4028236e38 lies above that and is refused, while 3.40282356e38 further down
    // lies below and rounds to FLT_MAX.
    for (const char* text : {R"({"single": 3.5e38})", R"({"single": -1e39})", R"({"singles": [1, 3.4028236e38]})"}) {
        SCOPED_TRACE(text);
        Limits read;
        read.single = 7;
        EXPECT_FALSE(Reflect::TryFromJsonOverwrite(&read, r.Get<Limits>(), text));
        EXPECT_EQ(read.single, 7.0f);
    }
    // Within half a step of FLT_MAX, a number rounds to it.
    Limits read;
    ASSERT_TRUE(Reflect::TryFromJsonOverwrite(&read, r.Get<Limits>(), R"({"single": 3.40282356e38})"));
    EXPECT_EQ(read.single, FLT_MAX);
}

TEST_F(JsonLimits, NestingDeeperThanTheLimitIsRefusedWhileParsingAndChangesNothing)
{
    // Brackets alone reach the depth, so the limit has to act during parsing, before any field is
    // matched.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string objects = [] {
        std::string text;
        for (int i = 0; i < 100000; ++i) text += R"({"a":)";
        text += "1";
        for (int i = 0; i < 100000; ++i) text += "}";
        return text;
    }();
    // The valid keys stand before and after the deep value. If fields were applied as they were
    // parsed, i8 would change from 1 to 5 even though the text is refused.
    const std::string cases[] = {
        // A deep value of a key the type lacks, with another key after it.
        R"({"i8": 5, "unknown": )" + deep + R"(, "u32": 9})",
        R"({"i8": 5, "unknown": )" + objects + R"(, "u32": 9})",
        R"({"singles": )" + deep + "}",
        deep,
    };
    for (const std::string& text : cases) {
        Limits read;
        read.i8 = 1;
        read.u32 = 2;
        std::string error;
        EXPECT_FALSE(Reflect::TryFromJsonOverwrite(&read, r.Get<Limits>(), text, &error));
        EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
        EXPECT_EQ(read.i8, 1);
        EXPECT_EQ(read.u32, 2u);
    }
}

} // namespace
