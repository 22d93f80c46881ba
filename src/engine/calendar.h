#pragma once

// The engine's one calendar: day numbers count whole days from 1 = 1 January of year 1 (proleptic Gregorian),
// and date-times count milliseconds on the same scale. Tables of both formats hold years 1 to 9999 only.

#include <cstdint>
#include <optional>

namespace engine {

inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

struct CalendarDate {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    bool operator==(const CalendarDate&) const = default;
};

// The day number of a date; nothing for an impossible date or a year outside 1 to 9999.
std::optional<std::int32_t> DayNumber(int year, int month, int day);

// The date of a day number; nothing outside years 1 to 9999.
std::optional<CalendarDate> DateOfDayNumber(std::int64_t dayNumber);

}  // namespace engine
