/*
 * Checks the text helpers, from null-safe tests and cuts through lines, number and version parsing
 * to edit distance, escapes and the clipboard. Texts are UTF-8, but lengths, limits and positions
 * count UTF-16 units, so several cases use characters where the two differ. A null text is passed
 * as an empty optional or a null pointer and gets a defined answer. The builder test relies on
 * storage that is kept between calls and separate on each thread, and the clipboard tests need the
 * fixture that starts SDL video.
 */
#include "HalvornTools/Utils/StringUtils.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace HalvornTools;

namespace {

const std::optional<std::string> missing;

TEST(StringUtils, NullSafeTestsAndCuts)
{
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(missing));
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(""));
    EXPECT_FALSE(StringUtils::IsNullOrEmpty(std::string("a")));
    EXPECT_FALSE(StringUtils::IsNullOrEmpty(std::optional<std::string>("a")));
    // A plain null pointer needs its own handling, since building a std::string from it is
    // undefined behaviour.
    const char* nullText = nullptr;
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(nullText));
    EXPECT_EQ(StringUtils::ToPrintable(nullText), "NullOrEmpty");
    EXPECT_EQ(StringUtils::ToPrintable("text"), "text");

    EXPECT_EQ(StringUtils::ToPrintable(missing), "NullOrEmpty");
    EXPECT_EQ(StringUtils::ToPrintable(""), "NullOrEmpty");
    EXPECT_EQ(StringUtils::ToPrintable("", "-"), "-");
    EXPECT_EQ(StringUtils::ToPrintable(std::optional<std::string>("x")), "x");

    EXPECT_EQ(StringUtils::LengthSafe(missing), 0);
    EXPECT_EQ(StringUtils::LengthSafe("abc"), 3);
    EXPECT_EQ(StringUtils::LengthSafe("\xC3\xA9\xF0\x9F\x98\x80"), 3); // é and a surrogate pair

    EXPECT_EQ(StringUtils::WithMaxLength("0123456789abcdef", 7), "0123456");
    EXPECT_EQ(StringUtils::WithMaxLength("short", 7), "short");
    // Null stays null and doesn't turn into an empty text.
    EXPECT_EQ(StringUtils::WithMaxLength(missing, 3), std::nullopt);
    // The split literal keeps b from joining the hex escape. A limit of 2 falls inside the pair,
    // so the result is one unit shorter than allowed.
    EXPECT_EQ(StringUtils::WithMaxLength("a\xF0\x9F\x98\x80" "b", 2), "a"); // half a pair is dropped
    EXPECT_EQ(StringUtils::WithMaxLength("a\xF0\x9F\x98\x80" "b", 3), "a\xF0\x9F\x98\x80");
    // Empty text has nothing to cut and passes even a negative limit; the same limit with abc
    // throws.
    EXPECT_EQ(StringUtils::WithMaxLength("", -1), "");
    // A malformed byte counts as one unit, as in LengthSafe, and does not swallow what follows.
    EXPECT_EQ(StringUtils::LengthSafe("\xE4" "ab"), 3);
    EXPECT_EQ(StringUtils::WithMaxLength("\xE4" "ab", 2), "\xE4" "a");
    EXPECT_THROW(StringUtils::WithMaxLength("abc", -1), std::invalid_argument);

    EXPECT_EQ(StringUtils::If("shown", true), "shown");
    EXPECT_EQ(StringUtils::If("shown", false), "");
}

TEST(StringUtils, CharactersAndCounts)
{
    EXPECT_EQ(StringUtils::GetCharSafe("ab", 1), u'b');
    EXPECT_EQ(StringUtils::GetCharSafe("ab", 2), 0);
    EXPECT_EQ(StringUtils::GetCharSafe("ab", -1), 0);
    EXPECT_EQ(StringUtils::GetCharSafe("\xC3\xA9x", 1), u'x');

    EXPECT_TRUE(StringUtils::IsLetter(u'a'));
    EXPECT_TRUE(StringUtils::IsLetter(u'\u00E9'));
    EXPECT_TRUE(StringUtils::IsLetter(u'\u4E2D'));
    EXPECT_FALSE(StringUtils::IsLetter(u'1'));
    EXPECT_FALSE(StringUtils::IsLetter(u'!'));
    EXPECT_FALSE(StringUtils::IsLetter(u'\xD83D')); // a surrogate half
    EXPECT_TRUE(StringUtils::IsDigit(u'7'));
    EXPECT_TRUE(StringUtils::IsDigit(u'\u0663')); // Arabic-Indic three
    EXPECT_FALSE(StringUtils::IsDigit(u'\u00B2')); // superscript two is not a decimal digit
    EXPECT_TRUE(StringUtils::IsLetterOrDigit(u'Z'));
    EXPECT_FALSE(StringUtils::IsLetterOrDigit(u' '));

    // Only the ASCII digits 1, 2 and 2 are counted, though IsDigit also accepts the Arabic-Indic
    // three.
    EXPECT_EQ(StringUtils::DigitsCount("a1b22\u0663"), 3);
    EXPECT_EQ(StringUtils::DigitsCount(missing), 0);
    EXPECT_EQ(StringUtils::LowerCaseLettersCount("aBcD\u00E9"), 2);
    EXPECT_EQ(StringUtils::LowerCaseLettersCount(missing), 0);
    EXPECT_TRUE(StringUtils::HasDigits("x9"));
    EXPECT_FALSE(StringUtils::HasDigits(missing));
    EXPECT_EQ(StringUtils::RemoveDigits("a1b2\xD9\xA3"), "ab\xD9\xA3"); // non-ASCII digits stay
    EXPECT_EQ(StringUtils::RemoveDigits("plain"), "plain");

    // Matches may overlap: the search moves on by one, finding aa at 0 and at 1.
    EXPECT_EQ(StringUtils::Count("aaa", "aa"), 2);
    EXPECT_EQ(StringUtils::Count("", "a"), 0);
    EXPECT_EQ(StringUtils::Count("abcabc", "bc"), 2);
    EXPECT_EQ(StringUtils::Count("\xC3\xA9\xC3\xA9", "\xC3\xA9"), 2);
    EXPECT_THROW(StringUtils::Count("abc", ""), std::invalid_argument);
}

TEST(StringUtils, SharedBuilderAndRepeat)
{
    std::string& sb = StringUtils::InitStringBuilder();
    sb += "leftover";
    // Asking for the builder clears it but returns the same object, so text from an earlier use is
    // lost and a reference held from before shows the new contents.
    EXPECT_TRUE(StringUtils::InitStringBuilder().empty());
    EXPECT_EQ(&StringUtils::InitStringBuilder(), &sb);
    EXPECT_EQ(StringUtils::Repeat("ab", 3), "ababab");
    EXPECT_EQ(StringUtils::Repeat("ab", 0), "");
    EXPECT_EQ(StringUtils::Repeat("ab", -2), "");
    EXPECT_EQ(StringUtils::Repeat(missing, 3), "");

    // Each thread builds in its own builder: another thread's use leaves this one's text.
    sb += "mine";
    // The async policy forces a new thread; a deferred call would run on this one at get() and
    // return the same builder.
    std::string& other = *std::async(std::launch::async, [] {
        std::string& theirs = StringUtils::InitStringBuilder();
        theirs += "theirs";
        return &theirs;
    }).get();
    EXPECT_NE(&other, &sb);
    EXPECT_EQ(sb, "mine");
}

TEST(StringUtils, LevenshteinDistanceOnSeveralThreadsAtOnce)
{
    // Different sizes on each thread, so a shared work matrix would be resized under the others.
    auto work = [](int n) {
        const std::string a(static_cast<size_t>(n), 'a');
        // b is a followed by n more letters, so the distance is exactly n.
        const std::string b = a + std::string(static_cast<size_t>(n), 'b');
        for (int i = 0; i < 200; ++i)
            if (StringUtils::LevenshteinDistance(a, b) != n) return false;
        return true;
    };
    std::vector<std::future<bool>> runs;
    for (int n = 5; n < 45; n += 10) runs.push_back(std::async(std::launch::async, work, n));
    for (auto& run : runs) EXPECT_TRUE(run.get());
}

TEST(StringUtils, Lines)
{
    EXPECT_EQ(StringUtils::FirstLine("one\ntwo"), "one");
    EXPECT_EQ(StringUtils::FirstLine("single"), "single");

    // Positions: a 0, line feed 1, b 2, c 3, carriage return 4, line feed 5, d 6. The length is 7,
    // so 7 is already out of range.
    const std::string text = "a\nbc\r\nd";
    EXPECT_EQ(StringUtils::GetLineWith(text, "b"), "bc");
    EXPECT_EQ(StringUtils::GetLineWith(text, "d"), "d");
    EXPECT_EQ(StringUtils::GetLineWith(text, "q"), std::nullopt);
    EXPECT_EQ(StringUtils::GetLineWithCharInd(text, 0), "a");
    EXPECT_EQ(StringUtils::GetLineWithCharInd(text, 1), ""); // points at a line feed
    EXPECT_EQ(StringUtils::GetLineWithCharInd(text, 3), "bc");
    EXPECT_EQ(StringUtils::GetLineWithCharInd(text, 6), "d");
    // In bytes, position 2 would be the line feed and give an empty line.
    EXPECT_EQ(StringUtils::GetLineWithCharInd("\xC3\xA9\nzz", 2), "zz"); // UTF-16 positions
    EXPECT_EQ(StringUtils::GetLineWithCharInd("\xE4\nab", 2), "ab"); // a malformed byte is one unit
    EXPECT_EQ(StringUtils::GetLineWith("\xE4\nab", "b"), "ab");
    EXPECT_THROW(StringUtils::GetLineWithCharInd(text, 7), std::out_of_range);
    EXPECT_THROW(StringUtils::GetLineWithCharInd(text, -1), std::out_of_range);
    EXPECT_EQ(StringUtils::GetLineWithCharInd("", 0), ""); // no line feed: start -1, end length - 1
    EXPECT_THROW(StringUtils::GetLineWithCharInd("", 1), std::out_of_range);
    EXPECT_EQ(StringUtils::GetLineWith("", ""), "");

    const std::string config = "speed = 1\nsize = 2\nspeed = 1\n";
    // Every line containing the pattern is replaced, and the final line feed is kept.
    EXPECT_EQ(StringUtils::ReplaceLineWith(config, "speed", "speed = 5"), "speed = 5\nsize = 2\nspeed = 5\n");
    EXPECT_EQ(StringUtils::ReplaceLineWith(config, "size",
                                           [](const std::string& line) { return line + " # checked"; }),
              "speed = 1\nsize = 2 # checked\nspeed = 1\n");
    EXPECT_THROW(StringUtils::ReplaceLineWith(config, "missing", "x"), std::invalid_argument);
    // The text contains this pattern, but no single line can, so there is no line to replace.
    EXPECT_THROW(StringUtils::ReplaceLineWith("a\n\nb", "\n\n", "x"), std::invalid_argument);
}

TEST(StringUtils, LineEndings)
{
    EXPECT_EQ(StringUtils::OSLineEnding, "\r\n");
    EXPECT_EQ(StringUtils::WithLineEndings("a\r\nb\nc", "\n"), "a\nb\nc");
    // A run of carriage returns before a line feed counts as a single ending.
    EXPECT_EQ(StringUtils::WithLineEndings("a\r\r\nb\n", "|"), "a|b|");
    EXPECT_EQ(StringUtils::ToCrLf("a\r\nb\nc"), "a\r\nb\r\nc");
    EXPECT_EQ(StringUtils::ToCrLf(StringUtils::ToCrLf("a\nb")), "a\r\nb");
    // Every carriage return is dropped, so a lone one joins b and c instead of breaking the line.
    EXPECT_EQ(StringUtils::ToLf("a\r\nb\rc"), "a\nbc");
}

struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

TEST(StringUtils, TryParseAcceptsCommaOrDot)
{
    // Either mark is a decimal separator and there is no grouping, so 1,000.5 has one too many. A
    // trailing minus or surrounding brackets negate. Too small a number becomes 0, while one too
    // large is refused.
    const ParseCase cases[] = {
        {"1,5", true, 1.5},
        {"1.5", true, 1.5},
        {"-2e3", true, -2000},
        {"  42  ", true, 42},
        {"+7", true, 7},
        {"7-", true, -7},
        {"(3,25)", true, -3.25},
        {"1,5E-2", true, 0.015},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"\xC2\xA4" "12", true, 12},
        {"1e-400", true, 0},
        {"Infinity", true, INFINITY},
        {"-Infinity", true, -INFINITY},
        {"1,000.5", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"1e", false, 0},
        {"- 5", false, 0},
        {"(5", false, 0},
        {"5 5", false, 0},
        {"1e400", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        double d = -1;
        EXPECT_EQ(StringUtils::TryParse(c.text, d), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(d, c.value) << c.text;
        }
    }
    // NaN is unequal to itself, so it can't go through the table's comparison.
    double nan = 0;
    EXPECT_TRUE(StringUtils::TryParse("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));

    float f = 0;
    EXPECT_TRUE(StringUtils::TryParse("1,5", f));
    EXPECT_EQ(f, 1.5f);
    EXPECT_TRUE(StringUtils::TryParse("0,1", f));
    EXPECT_EQ(f, 0.1f);
    // The limit is that of the target type: the largest float is about 3.4e38, so only the double
    // version accepts this text.
    EXPECT_FALSE(StringUtils::TryParse("1e39", f)); // too large for a float
    double d = 0;
    EXPECT_TRUE(StringUtils::TryParse("1e39", d));
    EXPECT_EQ(d, 1e39);
}

TEST(StringUtils, VersionGreaterEquals)
{
    struct Case {
        const char* min;
        const char* checked;
        bool result;
    };
    // The minimum comes first. Parts are compared as numbers, so 1.10 is above 1.9, and the
    // preview suffix is ignored, which makes 2.0 and its previews equal.
    const Case cases[] = {
        {"1.2", "1.2.5", true},  {"1.2.5", "1.2", false},         {"1.9", "1.10", true},
        {"2.0-preview.3", "2.0", true}, {"2.0", "2.0-preview.1", true}, {"1.2.3", "1.2.3", true},
        {"1.3", "1.2.9", false}, {"2", "10", true},               {"1.0.1", "1.0.0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::VersionGreaterEquals(c.min, c.checked), c.result) << c.min << " " << c.checked;

    try {
        StringUtils::VersionGreaterEquals("1.x", "1.2");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        // Compared letter for letter, so the text can only change together with the code that
        // builds it.
        EXPECT_STREQ(e.what(), "cant parse verisons: 1.x or 1.2");
    }
    EXPECT_THROW(StringUtils::VersionGreaterEquals("1..2", "1.0.2"), std::invalid_argument);
}

TEST(StringUtils, LevenshteinDistance)
{
    struct Case {
        const char* s;
        const char* t;
        int distance;
    };
    // Case counts, a swap costs two edits, and é to e is one edit although é takes two bytes.
    const Case cases[] = {
        {"book", "back", 2}, {"abc", "abd", 1}, {"", "abc", 3}, {"abc", "", 3}, {"", "", 0},
        {"kitten", "sitting", 3}, {"Abc", "abc", 1}, {"\xC3\xA9t\xC3\xA9", "ete", 2},
        {"a much longer text than before", "a shorter one", 20}, {"ab", "ba", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::LevenshteinDistance(c.s, c.t), c.distance) << c.s << " / " << c.t;
    // Shorter texts after longer ones reuse the kept matrix; results stay right.
    EXPECT_EQ(StringUtils::LevenshteinDistance("book", "back"), 2);
}

TEST(StringUtils, WithUTF32Support)
{
    const std::string grinning = "\xF0\x9F\x98\x80";
    struct Case {
        std::string in;
        std::string out;
    };
    // An escape runs up to the first character that is no letter or digit, which stays in the
    // text: 0x41 and a space become A and a space.
    const Case cases[] = {
        {"0x1F600!", grinning + "!"},
        {"Hi 0x1F600", "Hi " + grinning},
        {"0x1F600 and 0x1F600.", grinning + " and " + grinning + "."},
        {"0x41 ", "A "},
        {"no escapes", "no escapes"},
        {"ends with 0x", "ends with 0x"},
        {"0x4", "0x4"}, // too close to the end
        {"0x2764 0x1F525", "\xE2\x9D\xA4 \xF0\x9F\x94\xA5"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::WithUTF32Support(c.in), c.out) << c.in;

    EXPECT_THROW(StringUtils::WithUTF32Support("0x1F600abcz!"), std::invalid_argument); // a letter lengthens the run
    EXPECT_THROW(StringUtils::WithUTF32Support("0xZZ!"), std::invalid_argument);
    EXPECT_THROW(StringUtils::WithUTF32Support("0x110000!"), std::out_of_range);
    // Surrogate values aren't characters on their own, so they are refused like values above
    // 0x10FFFF.
    EXPECT_THROW(StringUtils::WithUTF32Support("0xD800!"), std::out_of_range);
    // Read into a signed 32-bit number this would be -1, so a check of the upper bound alone would
    // miss it.
    EXPECT_THROW(StringUtils::WithUTF32Support("0xFFFFFFFF!"), std::out_of_range);
}

// SDL's clipboard belongs to the video subsystem, so that has to run; the dummy driver does
// without a display and must be chosen first.
class StringUtilsClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(StringUtilsClipboard, CopyAndPaste)
{
    const std::string text = "line one\r\nline two \xC3\xA9";
    StringUtils::CopyToClipboard(text);
    EXPECT_EQ(StringUtils::PasteFromClipboard(), text);
}

TEST_F(StringUtilsClipboard, EmptyClipboardPastesNothing)
{
    StringUtils::CopyToClipboard("");
    // An empty clipboard reads as null, so an empty text doesn't survive the round trip.
    EXPECT_EQ(StringUtils::PasteFromClipboard(), std::nullopt);
}

} // namespace
