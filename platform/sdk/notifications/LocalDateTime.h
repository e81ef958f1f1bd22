#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Sdk::Notifications {

// A local date and time as the notification package takes it: ticks of 100 ns since
// 0001-01-01 00:00 on the local wall clock (the engine's Application::LocalNowTicks), with the
// proleptic Gregorian calendar.
struct LocalDateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    std::int64_t ticks = 0;

    static LocalDateTime Now();
    // std::invalid_argument for a date or time that does not exist (month 13, 30 February,
    // hour 24, a year outside 1..9999).
    static LocalDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    Parts ToParts() const;

    LocalDateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    LocalDateTime AddMinutes(std::int64_t minutes) const { return {ticks + minutes * kTicksPerMinute}; }
    LocalDateTime AddDays(std::int64_t days) const { return {ticks + days * kTicksPerDay}; }
    LocalDateTime AddSeconds(std::int64_t seconds) const { return {ticks + seconds * kTicksPerSecond}; }

    // "HH:mm:ss", the invariant long time.
    std::string LongTimeText() const;
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToText() const;

    // The 32-bit hash of the ticks: low half XOR high half.
    std::int32_t HashCode() const;

    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

} // namespace Sdk::Notifications
