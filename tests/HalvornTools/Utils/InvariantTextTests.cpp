/*
 * Checks number formatting at a given count of significant digits, strict parsing of 32-bit
 * integers, and conversion between UTF-8 and UTF-16, bad input included.
 */
#include "HalvornTools/Utils/InvariantNumbers.h"
#include "HalvornTools/Utils/Utf16.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace HalvornTools;

namespace {

struct GeneralCase {
    double value;
    int precision;
    const char* text;
};

TEST(InvariantNumbers, GeneralFormat)
{
    // Exponent form starts once the exponent reaches the precision: 1e15 at 15 digits has it,
    // 999999999999999 with exponent 14 doesn't. Rounding to 7 digits turns 16777216 into
    // 1.677722E+07.
    const GeneralCase cases[] = {
        {0.1 + 0.2, 15, "0.3"},
        {1e15, 15, "1E+15"},
        {999999999999999.0, 15, "999999999999999"},
        {123456789012345678.0, 15, "1.23456789012346E+17"},
        {-1.5e-7, 15, "-1.5E-07"},
        {0.0001, 15, "0.0001"},
        {1e100, 15, "1E+100"},
        {-0.0, 15, "0"},
        {100, 15, "100"},
        {1.0f / 3.0f, 7, "0.3333333"},
        {16777216.0f, 7, "1.677722E+07"},
        {1234567.0f, 7, "1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(InvariantNumbers::FormatGeneral(c.value, c.precision), c.text) << c.value;
    // The lowest value has no positive counterpart in 64 bits, so negating it before printing
    // would overflow.
    EXPECT_EQ(InvariantNumbers::FormatInt(INT64_MIN), "-9223372036854775808");
}

TEST(InvariantNumbers, Int32Parse)
{
    int32_t v = 0;
    EXPECT_TRUE(InvariantNumbers::TryParseInt32(" -12 ", v));
    EXPECT_EQ(v, -12);
    EXPECT_TRUE(InvariantNumbers::TryParseInt32("-2147483648", v));
    EXPECT_EQ(v, INT32_MIN);
    EXPECT_FALSE(InvariantNumbers::TryParseInt32("2147483648", v));
    EXPECT_FALSE(InvariantNumbers::TryParseInt32("", v));
    EXPECT_FALSE(InvariantNumbers::TryParseInt32("1.5", v));
    EXPECT_FALSE(InvariantNumbers::TryParseInt32("+", v));
}

TEST(Utf16, ConvertsBothWaysAndReplacesMalformedInput)
{
    // Sequences of one to four bytes; the last needs a surrogate pair, hence 5 units.
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    std::u16string units = Utf16::FromUtf8(text);
    EXPECT_EQ(units, (std::u16string{u'a', 0xE9, 0x4E2D, 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16::ToUtf8(units), text);
    EXPECT_EQ(Utf16::Length(text), 5u);

    // The literal is split so that the a isn't read as another hex digit of the escape.
    EXPECT_EQ(Utf16::FromUtf8("\xFF" "a"), (std::u16string{0xFFFD, u'a'}));
    EXPECT_EQ(Utf16::FromUtf8("\xE4\xB8"), (std::u16string{0xFFFD, 0xFFFD})); // cut short
    // One replacement for both bytes, unlike the cut sequence above, which gives one per byte.
    EXPECT_EQ(Utf16::FromUtf8("\xC0\xAF"), (std::u16string{0xFFFD})); // overlong
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx"); // lone surrogate
    EXPECT_EQ(Utf16::CodePointToUtf8(0x1F600), "\xF0\x9F\x98\x80");
}

} // namespace
