#include "engine/calendar.h"

#include <chrono>

namespace engine {

namespace {

namespace chrono = std::chrono;

// The standard library's calendar counts days from 1 January 1970.
constexpr std::int64_t kDayNumberOf1970 = 719'163;

constexpr std::int64_t DayNumberOf(chrono::year_month_day date) {
    return chrono::sys_days{date}.time_since_epoch().count() + kDayNumberOf1970;
}

constexpr chrono::year_month_day kFirstDate = chrono::year{1} / chrono::January / 1;
constexpr chrono::year_month_day kLastDate = chrono::year{9999} / chrono::December / 31;
static_assert(DayNumberOf(kFirstDate) == 1, "day 1 is 1 January of year 1");

}  // namespace

std::optional<std::int32_t> DayNumber(int year, int month, int day) {
    // Checked before the standard calendar sees them: its types keep only the low bits of larger numbers.
    if (year < static_cast<int>(kFirstDate.year()) || year > static_cast<int>(kLastDate.year()) || month < 1 ||
        month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const chrono::year_month_day date{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                      chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    return static_cast<std::int32_t>(DayNumberOf(date));
}

std::optional<CalendarDate> DateOfDayNumber(std::int64_t dayNumber) {
    if (dayNumber < DayNumberOf(kFirstDate) || dayNumber > DayNumberOf(kLastDate)) return std::nullopt;
    const chrono::year_month_day date{chrono::sys_days{chrono::days{dayNumber - kDayNumberOf1970}}};
    return CalendarDate{static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                        static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace engine
