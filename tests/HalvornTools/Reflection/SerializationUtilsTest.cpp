/*
 * Checks the text and byte forms that SerializationUtils produces and reads back: Base64 of raw
 * bytes, counted lists in a binary stream, and whole objects encoded through a type registry. The
 * cases climb in that order, because object text is an encoded object graph wrapped in the same
 * Base64. Two failure styles are pinned down: raw decoding throws FormatError on bad text, while
 * object decoding returns none and puts the reason in an error string. The last test covers the
 * serializable vector types, their conversions and their registered fields.
 */
#include "HalvornTools/Reflection/SerializableVector.h"
#include "HalvornTools/Reflection/SerializationUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using HalvornTools::SerializationUtils;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(SerializationUtils, Base64OfKnownByteStrings)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The prefixes of "foobar" run through both padding lengths and none at all. The last case
    // reaches the two symbols outside letters and digits: FB FF BF splits into the six-bit values
    // 62, 63, 62, 63, which gives "+/+/".
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
                          {std::string("\xFB\xFF\xBF", 3), "+/+/"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SerializationUtils::EncodeToString(Of(c.bytes)), c.text);
        // Empty text cannot make the round trip, since it decodes to none and not to an empty
        // array; NoneStaysNone checks that.
        if (!c.text.empty()) {
            EXPECT_EQ(SerializationUtils::DecodeFromString(c.text), Of(c.bytes)) << c.text;
        }
    }
    // The empty metadata of a world save: version pair 1, 1 and four zero counts.
    Bytes meta(24, 0);
    // Bytes 0 and 4 are the low bytes of two little-endian 32-bit ones. 24 bytes divide evenly by
    // three, so the text has 32 characters and no padding.
    meta[0] = meta[4] = 1;
    EXPECT_EQ(SerializationUtils::EncodeToString(meta), "AQAAAAEAAAAAAAAAAAAAAAAAAAAAAAAA");
    // Line breaks inside the text are skipped and do not count towards the groups of four.
    EXPECT_EQ(SerializationUtils::DecodeFromString(std::string("Zm9v\r\nYmFy")), Of("foobar"));
}

TEST(SerializationUtils, NoneStaysNone)
{
    // An absent array encodes to none, whereas an empty one encodes to an empty string.
    EXPECT_EQ(SerializationUtils::EncodeToString(std::optional<Bytes>()), std::nullopt);
    EXPECT_EQ(SerializationUtils::EncodeToString(Reflect::Value()), std::nullopt);
    // The cast gives the null pointer a type, so that the overload for objects is chosen.
    EXPECT_EQ(SerializationUtils::EncodeToString(static_cast<const HalvornTools::SerializableVector2*>(nullptr)), std::nullopt);
    EXPECT_EQ(SerializationUtils::DecodeFromString(std::nullopt), std::nullopt);
    EXPECT_EQ(SerializationUtils::DecodeFromString(std::string()), std::nullopt);
    Reflect::Registry registry;
    HalvornTools::RegisterReflectionTypes(registry);
    std::string error;
    EXPECT_EQ(SerializationUtils::DecodeFromString<HalvornTools::SerializableVector2>(std::nullopt, &error, registry), std::nullopt);
    EXPECT_EQ(SerializationUtils::DecodeFromString<HalvornTools::SerializableVector2>(std::string(), &error, registry),
              std::nullopt);
    // Absent or empty input is not a failure, so none comes back without a reason.
    EXPECT_EQ(error, "");
}

TEST(SerializationUtils, MalformedBase64IsAFormatError)
{
    // In turn: two lengths that are not a multiple of four, a character outside the alphabet,
    // three padding signs, data after the padding, a letter after a padding sign, and padding at
    // the start.
    for (const char* bad : {"Zm9", "Zm9vY", "Zm9v!A==", "Z===", "Zg==Zg==", "Zg=a", "=Zg="}) {
        EXPECT_THROW(SerializationUtils::DecodeFromString(std::string(bad)), Reflect::FormatError) << bad;
    }
}

// Read has to take the fields in the order Write puts them, the number first and then the string.
struct Pair : HalvornTools::IBinarySerializable {
    std::int32_t a = 0;
    std::string b;
    void Write(Reflect::BinaryWriter& bw) const override
    {
        bw.WriteInt32(a);
        bw.WriteString(b);
    }
    void Read(Reflect::BinaryReader& br) override
    {
        a = br.ReadInt32();
        b = br.ReadString();
    }
};

// Pair has virtual methods and so is no aggregate; brace initialisation with values is not
// available and the fields are set one by one.
Pair MakePair(std::int32_t a, std::string b)
{
    Pair p;
    p.a = a;
    p.b = std::move(b);
    return p;
}

TEST(SerializationUtils, CountedLists)
{
    Reflect::BinaryWriter empty;
    // An empty list still writes its count, four zero bytes.
    SerializationUtils::WriteList(std::vector<Pair>{}, empty);
    EXPECT_EQ(empty.Bytes(), (Bytes{0, 0, 0, 0}));

    Reflect::BinaryWriter three;
    std::vector<int> ints{7, 8, 9};
    // Elements without a Write of their own go through a callback. The list writes only the count,
    // 3 as 3 0 0 0, and the callback adds one byte per element.
    SerializationUtils::WriteList(ints, three, [&](int v) { three.WriteByte(static_cast<std::uint8_t>(v)); });
    EXPECT_EQ(three.Bytes(), (Bytes{3, 0, 0, 0, 7, 8, 9}));

    Reflect::BinaryWriter w;
    SerializationUtils::WriteList(std::vector<Pair>{MakePair(1, "x"), MakePair(2, "yz")}, w);
    // Starts with five elements to show that ReadList replaces the old contents and does not
    // append to them.
    std::vector<Pair> read(5);
    Reflect::BinaryReader r(w.Bytes());
    SerializationUtils::ReadList(read, r);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].a, 2);
    EXPECT_EQ(read[1].b, "yz");
    // Nothing is left over, so reading consumed exactly what writing produced.
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(SerializationUtils, NegativeCountReadsEmptyAndEndOfInputKeepsWhatWasRead)
{
    // Four FF bytes are the count -1. The old contents go, only the count is consumed, and the AA
    // byte stays unread at position 4.
    Bytes minusOne{0xFF, 0xFF, 0xFF, 0xFF, 0xAA};
    Reflect::BinaryReader r(minusOne);
    std::vector<int> list{1, 2};
    SerializationUtils::ReadList(list, r, [&] { return static_cast<int>(r.ReadByte()); });
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(r.Position(), 4u);

    // The count promises three elements but two follow. The third read throws, and 5 and 6 are
    // already in the list by then.
    Bytes truncated{3, 0, 0, 0, 5, 6};
    Reflect::BinaryReader t(truncated);
    EXPECT_THROW(SerializationUtils::ReadList(list, t, [&] { return static_cast<int>(t.ReadByte()); }),
                 Reflect::EndOfStreamError);
    EXPECT_EQ(list, (std::vector<int>{5, 6}));
}

struct TimeOfDay {
    struct Day {
        std::int32_t day = 0;
        std::int32_t minMinute = 0;
        std::int32_t maxMinute = 0;
    };
    Day prevDay;
    Day currDay;
};

class ObjectText : public ::testing::Test {
protected:
    ObjectText()
    {
        HalvornTools::RegisterReflectionTypes(registry);
        // The plus sign follows the .NET way of naming a nested type. Day is registered as well
        // because both fields of TimeOfDay hold one.
        registry.Record<TimeOfDay::Day>("Game.TimeOfDay+Day", Reflect::Kind::SerializableRecord)
            .Field("day", &TimeOfDay::Day::day)
            .Field("minMinute", &TimeOfDay::Day::minMinute)
            .Field("maxMinute", &TimeOfDay::Day::maxMinute);
        registry.Record<TimeOfDay>("Game.TimeOfDay", Reflect::Kind::SerializableRecord)
            .Field("prevDay", &TimeOfDay::prevDay)
            .Field("currDay", &TimeOfDay::currDay);
    }
    // Built anew for each test, as gtest constructs the fixture every time, and handed explicitly
    // to the calls below.
    Reflect::Registry registry;
};

TEST_F(ObjectText, RoundTripThroughBase64)
{
    TimeOfDay data;
    // Only currDay is filled, so the zero read back from prevDay shows that the two records of one
    // type are not mixed up.
    data.currDay = {2000, 10, 1200};
    auto text = SerializationUtils::EncodeToString(&data, registry);
    ASSERT_TRUE(text);
    std::string error;
    auto read = SerializationUtils::DecodeFromString<TimeOfDay>(text, &error, registry);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->currDay.maxMinute, 1200);
    EXPECT_EQ(read->prevDay.day, 0);
}

TEST_F(ObjectText, BadTextsGiveNoneWithAReason)
{
    TimeOfDay data;
    std::string good = *SerializationUtils::EncodeToString(&data, registry);
    HalvornTools::SerializableVector3 other(1, 2, 3);
    std::string foreign = *SerializationUtils::EncodeToString(&other, registry);
    struct Case {
        std::string text;
        std::string mentions;
    };
    // The cases fail at successive stages. Cutting four characters keeps a valid group length, so
    // the fault shows up only when the graph is read; cutting one breaks the Base64 itself. The
    // foreign text decodes to a complete object of another type, and the message has to name that
    // type.
    const Case cases[] = {
        {good.substr(0, good.size() - 4), ""},       // truncated but still valid base64
        {good.substr(0, good.size() - 1), "Base-64"}, // truncated base64
        {"!!!!", "Base-64"},
        {foreign, "HalvornTools.SerializableVector3"},
        {SerializationUtils::EncodeToString(Of("plain bytes")), "not an encoded object graph"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(SerializationUtils::DecodeFromString<TimeOfDay>(c.text, &error, registry), std::nullopt) << c.text;
        EXPECT_FALSE(error.empty()) << c.text;
        // An empty mention is found in any string, so the truncated graph only has to give some
        // reason.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST_F(ObjectText, DeserializeReadsOnlyTheGivenLength)
{
    TimeOfDay data;
    data.prevDay.day = 3;
    auto bytes = *SerializationUtils::SerializeToByteArray(&data, registry);
    int length = static_cast<int>(bytes.size());
    // One stray byte after the graph, which must not disturb a read limited to length.
    bytes.push_back(0xEE);
    // A negative length gives none even though the array holds a whole graph. The error pointer
    // may be null.
    EXPECT_EQ(SerializationUtils::Deserialize<TimeOfDay>(bytes, -1, nullptr, registry), std::nullopt);
    EXPECT_EQ(SerializationUtils::Deserialize<TimeOfDay>(bytes, length, nullptr, registry)->prevDay.day, 3);
    std::string error;
    EXPECT_EQ(SerializationUtils::Deserialize<TimeOfDay>(bytes, 2, &error, registry), std::nullopt);
    EXPECT_FALSE(error.empty());
    // The array has length + 1 bytes, so this asks for four more than exist and gets none.
    EXPECT_EQ(SerializationUtils::Deserialize<TimeOfDay>(bytes, length + 5, &error, registry), std::nullopt);
    EXPECT_EQ(SerializationUtils::Deserialize<TimeOfDay>(std::nullopt, -1, nullptr, registry), std::nullopt);
}

TEST(SerializableVector, ConversionsAndTexts)
{
    // Both directions convert implicitly, from the engine type here and back to it on the next
    // line.
    HalvornTools::SerializableVector2 v2 = Engine::Vector2(1.0f, 2.5f);
    Engine::Vector2 back = v2;
    EXPECT_EQ(back.y, 2.5f);
    EXPECT_EQ(v2.ToString(), "[1, 2.5]");
    HalvornTools::SerializableVector3 v3(0.1f, -2.0f, 1e7f);
    // Numbers print in a short form: no trailing zeros, 0.1f without its rounding tail, and an
    // exponent for ten million.
    EXPECT_EQ(v3.ToString(), "[0.1, -2, 1E+07]");
    EXPECT_EQ(v3.ToVec().z, 1e7f);
    HalvornTools::SerializableQuaternion q = Engine::Quaternion(0, 0, 0, 1);
    EXPECT_EQ(q.ToString(), "[0, 0, 0, 1]");
    EXPECT_EQ(q.ToQuaternion().w, 1.0f);

    Reflect::Registry registry;
    HalvornTools::RegisterReflectionTypes(registry);
    const auto& type = registry.Get<HalvornTools::SerializableVector3>();
    EXPECT_EQ(type.fullName, "HalvornTools.SerializableVector3");
    EXPECT_TRUE(type.IsSerializable());
    // Asserted, not just expected, because the next line indexes the third field.
    ASSERT_EQ(type.fields.size(), 3u);
    EXPECT_EQ(type.fields[2]->name, "z");
}

} // namespace
