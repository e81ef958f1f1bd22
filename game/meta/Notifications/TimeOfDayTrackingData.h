#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Roadix {

// The minutes of the day at which the game last went to the background, for the current and
// the previous day it did.
struct TimeOfDayTrackingData {
    struct Day {
        // Whole days since 2018-01-01 00:00 local time; 0 reads as no day.
        std::int32_t day = 0;
        // Earliest and latest minute of that day (0 to 1439) of an update.
        std::int32_t minMinute = 0;
        std::int32_t maxMinute = 0;

        bool exists() const { return day != 0; }
    };

    static constexpr std::int32_t kMinutesPerDay = 1440;

    Day prevDay;
    Day currDay;

    // prevDay when it exists, else currDay.
    const Day& prevExistigDay() const { return prevDay.exists() ? prevDay : currDay; }

    // Stored as base64 of six little-endian 32-bit numbers: prevDay, then currDay, each day,
    // minMinute, maxMinute. A layout of our own, read back field by field with range checks.
    std::string Encode() const;
    // None for text of another length or layout, or minutes out of range; the reason in error.
    static std::optional<TimeOfDayTrackingData> Decode(const std::string& text, std::string* error = nullptr);
};

} // namespace Roadix
