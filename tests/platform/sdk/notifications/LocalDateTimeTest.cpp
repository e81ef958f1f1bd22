/*
 * Exercises a calendar time kept as a single tick count: building it from parts, taking it apart,
 * moving it, printing it and hashing it. Ticks are 100 nanoseconds long and start at 0 on 1
 * January of year 1. Parts that name no real moment throw instead of rolling over into the next
 * month or day.
 */
#include "platform/sdk/notifications/LocalDateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Sdk::Notifications::LocalDateTime;

TEST(LocalDateTimeTest, CivilDatesAndTicksConvertBothWays)
{
    // A ticks value of 0 skips the tick comparison, so such rows check only the round trip. For
    // 1970 the count is 719162 days times 864,000,000,000 ticks a day.
    const struct {
        int y, mo, d, h, mi, s;
        long long ticks;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000LL},
        {2000, 2, 29, 23, 59, 59, 630'874'655'990'000'000LL},
        {2024, 12, 31, 12, 30, 5, 0},
        {2100, 3, 1, 0, 0, 0, 0},
        {9999, 12, 31, 23, 59, 59, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
        const LocalDateTime t = LocalDateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
        if (c.ticks) {
            EXPECT_EQ(t.ticks, c.ticks);
        }
        const auto p = t.ToParts();
        EXPECT_EQ(p.year, c.y);
        EXPECT_EQ(p.month, c.mo);
        EXPECT_EQ(p.day, c.d);
        EXPECT_EQ(p.hour, c.h);
        EXPECT_EQ(p.minute, c.mi);
        EXPECT_EQ(p.second, c.s);
    }
    // Day arithmetic crosses months, years and leap days.
    EXPECT_EQ(LocalDateTime::FromParts(2024, 2, 28, 23, 45).AddMinutes(30).AddDays(1).ToText(), "2024-03-01 00:15:00");
    // AddDays keeps the 18:00, giving 2024-01-01 18:00, and Date() then cuts it back to midnight.
    EXPECT_EQ(LocalDateTime::FromParts(2023, 12, 31, 18).AddDays(1).Date().ToText(), "2024-01-01 00:00:00");
    EXPECT_EQ(LocalDateTime::FromParts(2024, 5, 6, 7, 8, 9).LongTimeText(), "07:08:09");
}

TEST(LocalDateTimeTest, DatesThatDoNotExistAreRefused)
{
    EXPECT_THROW(LocalDateTime::FromParts(2023, 2, 29), std::invalid_argument);
    EXPECT_THROW(LocalDateTime::FromParts(2024, 13, 1), std::invalid_argument);
    EXPECT_THROW(LocalDateTime::FromParts(2024, 4, 31), std::invalid_argument);
    // Hours end at 23; midnight at the end of a day has to be written as hour 0 of the next.
    EXPECT_THROW(LocalDateTime::FromParts(2024, 1, 1, 24), std::invalid_argument);
    EXPECT_THROW(LocalDateTime::FromParts(0, 1, 1), std::invalid_argument);
    EXPECT_NO_THROW(LocalDateTime::FromParts(1900, 2, 28));
    // 1900 divides by 100 but not by 400, so it has no leap day, unlike 2000 in the table above.
    EXPECT_THROW(LocalDateTime::FromParts(1900, 2, 29), std::invalid_argument);
}

TEST(LocalDateTimeTest, TheHashFoldsTheHighHalfOfTheTicksIntoTheLow)
{
    EXPECT_EQ((LocalDateTime{0}).HashCode(), 0);
    EXPECT_EQ((LocalDateTime{0x0000000100000002LL}).HashCode(), 3);
    // The halves are combined by exclusive or: 0x00000001 ^ 0xFFFFFFFF is 0xFFFFFFFE, which is -2
    // as an int. Hashes can therefore be negative.
    EXPECT_EQ((LocalDateTime{0x00000001FFFFFFFFLL}).HashCode(), static_cast<int>(0xFFFFFFFE));
    // 2024-01-01 00:00 is 0x08DC0A5C_9900C000 ticks.
    EXPECT_EQ(LocalDateTime::FromParts(2024, 1, 1).ticks, 0x08DC0A5C9900C000LL);
    // The result is 0x91DCCA5C, whose top bit is set, so this real date also hashes to a negative
    // int.
    EXPECT_EQ(LocalDateTime::FromParts(2024, 1, 1).HashCode(), static_cast<int>(0x08DC0A5Cu ^ 0x9900C000u));
}
