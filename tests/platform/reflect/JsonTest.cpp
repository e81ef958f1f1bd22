#include "platform/reflect/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Reflect::Kind;

namespace {

enum class Mode : std::int32_t { Infinity = 0, Time = 1 };

struct Range {
    float min;
    float max;
};

struct BaseSettings {
    virtual ~BaseSettings() = default;
    std::string tabName = "Base";
};

struct CarSettings : BaseSettings {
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
    std::vector<bool> flags{true, false};
    int hidden = 42;         // not serialized
    int privateKept = 5;     // private with the serialize-field mark
    int privateSkipped = 6;  // private, unmarked
    CarSettings* other = nullptr;
};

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

class Json : public ::testing::Test {
protected:
    Json() { RegisterSettings(registry); }
    Reflect::Registry registry;
};

TEST_F(Json, WritesOneLineOfSerializedFieldsInDeclarationOrderBaseFirst)
{
    CarSettings s;
    EXPECT_EQ(Reflect::ToJson(s, registry),
              R"({"tabName":"Base","speed":0.1,"lives":3,"big":1,"boost":true,"mode":1,"money":2.5,"price":"1.25",)"
              R"("title":"Car","turn":{"min":1.0,"max":2.0},"steps":[{"min":0.0,"max":1.0}],"tags":["a"],)"
              R"("flags":[true,false],"privateKept":5})");
}

TEST_F(Json, RoundTripAndOverwriteOnlyNamedFields)
{
    CarSettings written;
    written.speed = 12.75f;
    written.big = std::int64_t{1} << 50;
    written.mode = Mode::Infinity;
    written.title = "Zoom \"quoted\"\nline";
    written.steps = {{1, 2}, {3, 4}};
    written.flags = {false};
    std::string json = Reflect::ToJson(written, registry);
    EXPECT_EQ(json.find('\n'), std::string::npos);

    CarSettings read;
    read.hidden = 7;
    Reflect::FromJsonOverwrite(read, json, registry);
    EXPECT_EQ(read.speed, 12.75f);
    EXPECT_EQ(read.big, std::int64_t{1} << 50);
    EXPECT_EQ(read.mode, Mode::Infinity);
    EXPECT_EQ(read.title, written.title);
    ASSERT_EQ(read.steps.size(), 2u);
    EXPECT_EQ(read.steps[1].max, 4);
    EXPECT_EQ(read.flags, std::vector<bool>{false});
    EXPECT_EQ(read.hidden, 7);
    EXPECT_EQ(Reflect::ToJson(read, registry), json);

    CarSettings partial;
    partial.title = "kept";
    partial.lives = 9;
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
    BaseSettings& base = s;
    std::string json = Reflect::ToJson(base, registry);
    EXPECT_NE(json.find("\"speed\":0.1"), std::string::npos);
    Reflect::FromJsonOverwrite(base, R"({"tabName":"Cars","speed":2})", registry);
    EXPECT_EQ(s.tabName, "Cars");
    EXPECT_EQ(s.speed, 2.0f);
}

TEST_F(Json, NonFiniteFloatsReadBackWhatIsWritten)
{
    CarSettings s;
    s.speed = std::numeric_limits<float>::infinity();
    s.money = std::numeric_limits<double>::quiet_NaN();
    std::string json = Reflect::ToJson(s, registry);
    CarSettings read;
    Reflect::FromJsonOverwrite(read, json, registry);
    EXPECT_TRUE(std::isinf(read.speed));
    EXPECT_TRUE(std::isnan(read.money));
}

} // namespace

namespace {

struct Node {
    int value = 0;
    std::vector<Node> children;
};

TEST(JsonNesting, DeepTextOfARecursiveTypeIsRefusedNotOverflowed)
{
    Reflect::Registry r;
    r.Class<Node>("Game.Node").Serializable().Field("value", &Node::value).Field("children", &Node::children);
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += R"({"children":[)";
    deep += "{}";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    Node node;
    std::string error;
    EXPECT_FALSE(Reflect::TryFromJsonOverwrite(&node, r.Get<Node>(), deep, &error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos);
    EXPECT_TRUE(node.children.empty());

    Reflect::FromJsonOverwrite(node, R"({"value":1,"children":[{"value":2,"children":[{"value":3}]}]})", r);
    ASSERT_EQ(node.children.size(), 1u);
    EXPECT_EQ(node.children[0].children[0].value, 3);
}

} // namespace
