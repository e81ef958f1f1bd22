/*
 * Converts between calendar parts and ticks by way of whole days: the date becomes days since
 * 1970, kEpochDays moves that to days since 0001-01-01, and the time of day is added in ticks.
 * ToParts runs the same path backwards, and both text forms are built from its result. FromParts
 * checks its input, while ticks set directly may even be negative.
 */
#include "platform/sdk/notifications/LocalDateTime.h"

#include "platform/engine/sdl/Application.h"

#include <cstdio>
#include <stdexcept>

namespace Sdk::Notifications {

namespace {

// Days between 0001-01-01 and 1970-01-01.
constexpr std::int64_t kEpochDays = 719'162;

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last. For 2024-02-29: y 2023, era 5, yoe 23, doy 337 + 28 = 365, doe 8765, and the
    // result is 730485 + 8765 - 719468 = 19782.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    // Integer division truncates towards zero, so a negative count is shifted first to land in the
    // era below.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365: doe 8765 gives (8765 - 6) / 365 = 23. Then
    // doy is 365 and mp 11, which is day 29 of month 2, and the year goes back up from 2023 to
    // 2024.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

} // namespace

LocalDateTime LocalDateTime::Now() { return {Engine::Application::LocalNowTicks()}; }

LocalDateTime LocalDateTime::FromParts(int year, int month, int day, int hour, int minute, int second)
{
    // The month is tested before DaysInMonth, which indexes its table with month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::invalid_argument("Not a date and time: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                    std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) +
                                    ":" + std::to_string(second));
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
    return {days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond};
}

LocalDateTime::Parts LocalDateTime::ToParts() const
{
    std::int64_t days = ticks / kTicksPerDay;
    std::int64_t rest = ticks % kTicksPerDay;
    // Ticks before year 1 leave a negative rest: -1 tick becomes day -1 with the last tick of that
    // day.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    Parts parts;
    CivilFromDays(days - kEpochDays, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(rest / kTicksPerHour);
    parts.minute = static_cast<int>(rest % kTicksPerHour / kTicksPerMinute);
    parts.second = static_cast<int>(rest % kTicksPerMinute / kTicksPerSecond);
    return parts;
}

std::string LocalDateTime::LongTimeText() const
{
    const Parts p = ToParts();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    return text;
}

std::string LocalDateTime::ToText() const
{
    const Parts p = ToParts();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return text;
}

std::int32_t LocalDateTime::HashCode() const
{
    const auto bits = static_cast<std::uint64_t>(ticks);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

} // namespace Sdk::Notifications
