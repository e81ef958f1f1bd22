#include "HalvornTools/Utils/UtilsNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <future>
#include <limits>
#include <stdexcept>
#include <string>

using namespace HalvornTools;

namespace {

struct SuffixCase {
    double value;
    const char* text;
};

TEST(UtilsNumbers, ToStringWithSuffixes)
{
    // Below 10000, and for all the negative amounts here, the value is rounded to an int with
    // halves to even. From 10000 up it is scaled by thousands and keeps about four significant
    // digits: 123456 / 1000 = 123.456 becomes 123.5K. The suffix is chosen before rounding, so
    // 999999 shows as 1000K and not as 1M, and 9999.5 becomes 10000 without a suffix.
    const SuffixCase cases[] = {
        {0, "0"},
        {9999, "9999"},
        {2.5, "2"},
        {3.5, "4"},
        {9999.5, "10000"},
        {-5.5, "-6"},
        {-123456, "-123456"},
        {10000, "10K"},
        {123456, "123.5K"},
        {999999, "1000K"},
        {1000000, "1M"},
        {1234567, "1.235M"},
        {12000000, "12M"},
        {2500000000, "2.5B"},
        {1e12, "1T"},
        {1e15, "1aa"},
        {1e36, "1ai"},
        {1e39, "1ak"},
        {1e42, "1MTTT"},
        {1.5e45, "1.5BTTT"},
        {1e48, "1TTTT"},
        {999e48, "999TTTT"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ToStringWithSuffixes(c.value), c.text) << c.value;
}

TEST(UtilsNumbers, SuffixesAreTheSixteenInOrder)
{
    // The suffix at index i stands for 10 to the power 3 * (i + 1), so "aa" at index 4 is 1e15.
    // The order is therefore part of the result, and removing or inserting an entry shifts the
    // meaning of those after it.
    const std::string expected[] = {"K",  "M",  "B",  "T",  "aa", "ab",   "ac",   "ad",
                                    "ae", "af", "ag", "ai", "ak", "MTTT", "BTTT", "TTTT"};
    ASSERT_EQ(Utils::suffixesCount, 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Utils::suffixes[i], expected[i]);
}

TEST(UtilsNumbers, AmountsPastTheLastSuffixKeepTheLastOne)
{
    // 1e51 is divided by the 1e48 of the last suffix, which leaves 1000 in front of it.
    EXPECT_EQ(Utils::ToStringWithSuffixes(1e51), "1000TTTT");
    EXPECT_EQ(Utils::ToStringWithSuffixes(2.5e53), "250000TTTT");
    // Huge mantissas fall back to the general format's exponent notation.
    EXPECT_EQ(Utils::ToStringWithSuffixes(1e70), "1E+22TTTT");
    EXPECT_EQ(Utils::ToStringWithSuffixes(std::numeric_limits<double>::max()), "1.79769313486232E+260TTTT");
}

TEST(UtilsNumbers, NonFiniteAndFarNegativeAmounts)
{
    // NaN and the infinities need a path of their own, because rounding to int would turn NaN into
    // 0 and the infinities into int limits.
    EXPECT_EQ(Utils::ToStringWithSuffixes(std::nan("")), "NaN");
    EXPECT_EQ(Utils::ToStringWithSuffixes(INFINITY), "Infinity");
    EXPECT_EQ(Utils::ToStringWithSuffixes(-INFINITY), "-Infinity");
    // A finite negative amount does go through the int rounding, so it saturates at the smallest
    // int.
    EXPECT_EQ(Utils::ToStringWithSuffixes(-1e300), "-2147483648");
}

TEST(UtilsNumbers, ToShownMoney)
{
    EXPECT_EQ(Utils::ToShownMoney(1500.4), "$1500");
    // The second argument switches the dollar sign off; it is on by default.
    EXPECT_EQ(Utils::ToShownMoney(12000000.0, false), "12M");
    EXPECT_EQ(Utils::ToShownMoney(123456), "$123.5K");
    EXPECT_EQ(Utils::ToShownMoney(-7, false), "-7");
}

struct FixedCase {
    double amount;
    int decimals;
    const char* text;
};

TEST(UtilsNumbers, ToStringRoundsHalfToEvenAndDropsTrailingZeros)
{
    // The amount is multiplied by a power of ten, rounded with halves to even and divided back:
    // 0.125 * 100 = 12.5 goes to 12, giving 0.12, while 37.5 goes to 38. Printing then uses 15
    // significant digits, so a 16-digit number takes an exponent, as does 0.00001. A negative
    // amount that rounds to zero loses its minus sign.
    const FixedCase cases[] = {
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {1.0, 3, "1"},
        {12.345, 2, "12.34"}, // the binary product is just below the half
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {1.23456, 3, "1.235"},
        {1234.5678, 1, "1234.6"},
        {0.00001, 5, "1E-05"},
        {0.0001, 4, "0.0001"},
        {123456789012345.0, 0, "123456789012345"},
        {1234567890123456.0, 0, "1.23456789012346E+15"},
        {1e20, 2, "1E+20"},
        {-0.001, 2, "0"},
        {0.1, 15, "0.1"},
        {1.0 / 3.0, 15, "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ToString(c.amount, c.decimals), c.text) << c.amount << " " << c.decimals;
    EXPECT_EQ(Utils::ToString(2.25f, 1), "2.2");
    EXPECT_EQ(Utils::ToString(0.1f, 3), "0.1");
}

TEST(UtilsNumbers, ToStringRejectsDecimalsOutside0To15)
{
    EXPECT_THROW(Utils::ToString(1.0, -1), std::out_of_range);
    EXPECT_THROW(Utils::ToString(1.0, 16), std::out_of_range);
    EXPECT_NO_THROW(Utils::ToString(1.0, 15));
}

TEST(UtilsNumbers, TextsUseADotWhateverTheLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // setlocale with a null locale only asks for the current name. The text is copied because a
    // later setlocale call may overwrite the buffer the pointer refers to.
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale installed";
    EXPECT_EQ(Utils::ToString(1.5, 1), "1.5");
    EXPECT_EQ(Utils::ToStringWithSuffixes(1234567), "1.235M");
    // The locale belongs to the whole process, so it is put back for the tests that follow. A
    // failing EXPECT does not leave the function, so this line is still reached.
    std::setlocale(LC_ALL, saved.c_str());
}

struct TimeCase {
    float seconds;
    const char* text;
};

TEST(UtilsNumbers, ToShownTime)
{
    // Whole units are taken from the largest down, with a month as 30 days and a year as 365, and
    // the text stops at the first zero unit: one year and one day is "1 y". The letter m means
    // minutes after hours but months after years. 100000 is 1 d 3 h with 2800 s left over, and
    // those minutes are not shown. Negative times keep the sign on each part, since division
    // truncates towards zero.
    const TimeCase cases[] = {
        {0, "0 s"},
        {0.9f, "0 s"},
        {59, "59 s"},
        {60, "1 m"},
        {61, "1 m 1 s"},
        {3600, "1 h"},
        {3605, "1 h"}, // a zero minute ends the text early
        {3660, "1 h 1 m"},
        {3661, "1 h 1 m 1 s"},
        {7200.5f, "2 h"},
        {86399, "23 h 59 m 59 s"},
        {86400, "1 d"},
        {90000, "1 d 1 h"},
        {100000, "1 d 3 h"},
        {2592000, "1 m"},
        {2592000 + 86400, "1 m 1 d"},
        {31536000, "1 y"},
        {31536000 + 86400, "1 y"},
        {31536000 + 2592000, "1 y 1 m"},
        {31536000 + 2592000 + 86400, "1 y 1 m 1 d"},
        {-5, "-5 s"},
        {-61, "-1 m -1 s"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ToShownTime(c.seconds), c.text) << c.seconds;
}

TEST(UtilsNumbers, ToShownPercentsTruncates)
{
    EXPECT_EQ(Utils::ToShownPercents(0.5f), "50%");
    EXPECT_EQ(Utils::ToShownPercents(0.5), "50%");
    EXPECT_EQ(Utils::ToShownPercents(0.29), "28%"); // 0.29 x 100 is just below 29 in double
    // The float product 28.9999992 is nearer to 29 than to the next lower float, so it rounds to
    // 29 before the truncation.
    EXPECT_EQ(Utils::ToShownPercents(0.29f), "29%");
    EXPECT_EQ(Utils::ToShownPercents(0.999f), "99%");
    // Truncation goes towards zero, so -25.5 becomes -25 and not -26.
    EXPECT_EQ(Utils::ToShownPercents(-0.255), "-25%");
    EXPECT_EQ(Utils::ToShownPercents(1.5), "150%");
}

struct FakeLabel {
    std::string text;
};
struct FakeImage {
    // Starts outside the 0 to 1 range of a real fill, so a write that never happened would show
    // up.
    float fillAmount = -1;
};
// Offers a setter where FakeLabel has a text field; ShowProgressbar must accept both kinds.
struct SetterLabel {
    std::string shown;
    void SetText(const std::string& t) { shown = t; }
};

TEST(UtilsNumbers, ShowProgressbar)
{
    FakeLabel label;
    FakeImage image;
    Utils::ShowProgressbar(3, 4, &label, &image);
    EXPECT_EQ(label.text, "3/4");
    EXPECT_FLOAT_EQ(image.fillAmount, 0.75f);

    // The text shows the numbers as given, while the fill is limited to 0 to 1: -2 / 5 would be
    // -0.4 and becomes 0.
    Utils::ShowProgressbar(-2, 5, &label, &image);
    EXPECT_EQ(label.text, "-2/5");
    EXPECT_FLOAT_EQ(image.fillAmount, 0.0f);

    // A null image is skipped. The cast gives the template a pointer type, which a bare nullptr
    // could not.
    Utils::ShowProgressbar(7, 5, &label, static_cast<FakeImage*>(nullptr));
    EXPECT_EQ(label.text, "7/5");

    SetterLabel setter;
    Utils::ShowProgressbar(1, 2, &setter, static_cast<FakeImage*>(nullptr));
    EXPECT_EQ(setter.shown, "1/2");
}

TEST(UtilsNumbers, ProgressbarWithMaximumZeroIsEmpty)
{
    FakeLabel label;
    FakeImage image;
    // 0 / 0 would be NaN and 3 / 0 infinity, so a maximum of zero is given an empty bar instead of
    // a division.
    Utils::ShowProgressbar(0, 0, &label, &image);
    EXPECT_EQ(label.text, "0/0");
    EXPECT_EQ(image.fillAmount, 0.0f);
    Utils::ShowProgressbar(3, 0, &label, &image);
    EXPECT_EQ(image.fillAmount, 0.0f);
    EXPECT_EQ(Utils::ProgressbarFill(9, 3), 1.0f);
}

TEST(UtilsNumbers, BuilderPoolLendsDistinctBuildersAndReusesReturnedOnes)
{
    std::string a = Utils::GetPCSB();
    std::string b = Utils::GetPCSB();
    a += "outer";
    b += "inner";
    EXPECT_EQ(a, "outer");
    EXPECT_EQ(b, "inner");
    // The large reserve gives this builder a capacity by which it can be recognised when the pool
    // lends it again, emptied but with its buffer kept.
    b.reserve(1000);
    auto capacity = b.capacity();
    Utils::ReturnPCSB(std::move(b));
    std::string c = Utils::GetPCSB();
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(c.capacity(), capacity);
    // Another thread has its own pool: it is never lent this thread's returned builder.
    Utils::ReturnPCSB(std::move(c));
    // launch::async forces a real second thread, since a deferred task would run in this one on
    // get(). The capacity of a fresh string shows that the builder there is new.
    EXPECT_EQ(std::async(std::launch::async, [] { return Utils::GetPCSB().capacity(); }).get(),
              std::string().capacity());
    EXPECT_EQ(Utils::GetPCSB().capacity(), capacity);
    Utils::ReturnPCSB(std::move(a));
}

} // namespace
