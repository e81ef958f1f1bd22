/*
 * Pins down how boxed values, number texts and decimals behave at their edges. A Value hands its
 * content back only as the exact type it was made from, so even a widening read throws, while a
 * null Value reads as a default. The text checks fix where plain digits give way to exponents. The
 * Decimal checks build numbers from text, from integers and from raw words, and expect an empty
 * result for input that does not fit.
 */
#include "platform/reflect/Decimal.h"
#include "platform/reflect/NumberText.h"
#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Reflect::Decimal;
using Reflect::Value;

namespace {

TEST(Value, TypedReadsAreExact)
{
    EXPECT_EQ(Value(std::int64_t{5}).TypeName(), "System.Int64");
    EXPECT_THROW(Value(std::int64_t{5}).As<int>(), Reflect::InvalidCastError);
    EXPECT_THROW(Value(5).As<std::int64_t>(), Reflect::InvalidCastError);
    EXPECT_THROW(Value(1.0f).As<double>(), Reflect::InvalidCastError);
    EXPECT_THROW(Value(true).As<int>(), Reflect::InvalidCastError);
    EXPECT_THROW(Value("5").As<int>(), Reflect::InvalidCastError);
    EXPECT_EQ(Value(std::uint8_t{200}).As<std::uint8_t>(), 200);
    EXPECT_EQ(Value(u'é').As<char16_t>(), u'é');
    EXPECT_EQ(Value(5).As<int>(), 5);
    EXPECT_TRUE(Value(5).Is<int>());
    // Types are compared by identity, not by size or range, so int and long stay distinct on
    // platforms where both are equally wide.
    EXPECT_FALSE(Value(5).Is<long>());
    // Null reads as the type's default.
    EXPECT_EQ(Value().As<int>(), 0);
    EXPECT_EQ(Value().As<std::string>(), "");
    EXPECT_EQ(Value().As<int*>(), nullptr);
}

TEST(Value, TextsOfValues)
{
    EXPECT_EQ(Value(true).ToString(), "True");
    EXPECT_EQ(Value(-7).ToString(), "-7");
    EXPECT_EQ(Value(1.5f).ToString(), "1.5");
    EXPECT_EQ(Value(0.1).ToString(), "0.1");
    EXPECT_EQ(Value(u'é').ToString(), "é");
    EXPECT_EQ(Value("text").ToString(), "text");
    EXPECT_EQ(Value().TypeName(), "null");
}

TEST(NumberText, ClassLibraryDefaults)
{
    struct Case {
        float value;
        const char* text;
    };
    // The rows sit on both sides of each switch to exponent form: 1234567 stays plain but 1e7 does
    // not, and 0.0001 stays plain but 0.00001 does not. Doubles switch later, between 1e14 and
    // 1e15.
    const Case singles[] = {{0.0f, "0"},        {1.0f, "1"},          {-2.5f, "-2.5"},      {0.1f, "0.1"},
                            {1234567.0f, "1234567"}, {1e7f, "1E+07"},   {12345678.0f, "1.2345678E+07"},
                            {0.0001f, "0.0001"}, {0.00001f, "1E-05"}, {3.4028235e38f, "3.4028235E+38"}};
    for (const auto& c : singles) EXPECT_EQ(Reflect::FormatSingle(c.value), c.text) << c.text;
    EXPECT_EQ(Reflect::FormatDouble(1e15), "1E+15");
    EXPECT_EQ(Reflect::FormatDouble(1e14), "100000000000000");
    EXPECT_EQ(Reflect::FormatDouble(0.30000000000000004), "0.30000000000000004");
    EXPECT_EQ(Reflect::FormatDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Reflect::FormatDouble(-std::numeric_limits<double>::infinity()), "-∞");
}

TEST(Decimal, TextAndEquality)
{
    auto d = Decimal::Parse("-12.50");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ToString(), "-12.50");
    EXPECT_EQ(d->Scale(), 2);
    EXPECT_TRUE(d->IsNegative());
    // The digits are held as one integer with sign and scale apart: -12.50 is 1250, scale 2,
    // negative.
    EXPECT_EQ(d->lo, 1250u);
    // Equality goes by numeric value, so 1250 at scale 2 equals 125 at scale 1, although the texts
    // differ.
    EXPECT_EQ(*d, *Decimal::Parse("-12.5"));
    EXPECT_EQ(*Decimal::Parse("0.000"), Decimal::FromInt64(0));
    // This is 2^96 - 1, the largest magnitude accepted; the same number plus one is among the
    // refused texts below.
    EXPECT_EQ(Decimal::Parse("79228162514264337593543950335")->ToString(), "79228162514264337593543950335");
    EXPECT_EQ(Decimal::FromInt64(INT64_MIN).ToString(), "-9223372036854775808");
    for (const char* bad : {"", "-", "1.2.3", "1e5", "79228162514264337593543950336", "0.00000000000000000000000000001", "1 "})
        EXPECT_FALSE(Decimal::Parse(bad)) << bad;
    // The fourth word holds the scale from bit 16 up and the sign in bit 31. Scale 29 is over the
    // limit of 28, and a stray low bit is refused too.
    EXPECT_FALSE(Decimal::FromBits(1, 0, 0, 29u << 16));
    EXPECT_FALSE(Decimal::FromBits(1, 0, 0, 1));
    EXPECT_TRUE(Decimal::FromBits(1, 0, 0, 0x80000000u | (28u << 16)));
}

} // namespace
