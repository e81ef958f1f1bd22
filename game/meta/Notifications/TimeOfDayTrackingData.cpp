/*
 * Turns the two tracked days into text and back. Both directions go through the same six fields in
 * the same order, so a change to one needs the same change in the other. Reading checks the byte
 * count before it takes a field and the minutes before it returns the record, so a caller gets a
 * full record or none.
 */
#include "game/meta/Notifications/TimeOfDayTrackingData.h"

#include "HalvornTools/Reflection/SerializationUtils.h"

#include <array>
#include <exception>

namespace Roadix {

namespace {

using Bytes = HalvornTools::SerializationUtils::Bytes;
constexpr std::size_t kFields = 6;

// Writes the lowest byte first by shifting, so the result does not depend on the machine's byte
// order: 1439 becomes 9F 05 00 00.
void Put(Bytes& bytes, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// The field is an index of four-byte numbers, not a byte offset. The caller must have checked the
// length first, as Decode does.
std::int32_t Take(const Bytes& bytes, std::size_t field)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes[field * 4 + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// The two outer bounds and the order between them keep both minutes within 0 to 1439; the day
// number is not tested.
bool MinutesValid(const TimeOfDayTrackingData::Day& day)
{
    constexpr std::int32_t last = TimeOfDayTrackingData::kMinutesPerDay - 1;
    return day.minMinute >= 0 && day.maxMinute <= last && day.minMinute <= day.maxMinute;
}

std::optional<TimeOfDayTrackingData> Fail(std::string* error, const std::string& reason)
{
    if (error) *error = reason;
    return std::nullopt;
}

} // namespace

std::string TimeOfDayTrackingData::Encode() const
{
    Bytes bytes;
    bytes.reserve(kFields * 4);
    for (const Day* d : {&prevDay, &currDay}) {
        Put(bytes, d->day);
        Put(bytes, d->minMinute);
        Put(bytes, d->maxMinute);
    }
    return HalvornTools::SerializationUtils::EncodeToString(bytes);
}

std::optional<TimeOfDayTrackingData> TimeOfDayTrackingData::Decode(const std::string& text, std::string* error)
{
    std::optional<Bytes> bytes;
    try {
        bytes = HalvornTools::SerializationUtils::DecodeFromString(text);
    } catch (const std::exception& e) {
        return Fail(error, e.what());
    }
    if (!bytes || bytes->size() != kFields * 4)
        return Fail(error, "expected " + std::to_string(kFields * 4) + " bytes, found " +
                               std::to_string(bytes ? bytes->size() : 0));
    TimeOfDayTrackingData data;
    data.prevDay = {Take(*bytes, 0), Take(*bytes, 1), Take(*bytes, 2)};
    data.currDay = {Take(*bytes, 3), Take(*bytes, 4), Take(*bytes, 5)};
    if (!MinutesValid(data.prevDay) || !MinutesValid(data.currDay)) return Fail(error, "a minute out of range");
    return data;
}

} // namespace Roadix
