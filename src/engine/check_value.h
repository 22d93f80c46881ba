#pragma once

// The value of a validity check, decoded from its value area by the type of its field.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/calendar.h"
#include "engine/engine_records.h"
#include "engine/table.h"

namespace engine {

struct TimeOfDay {
    std::int32_t milliseconds = 0;  // since midnight, less than kMillisecondsPerDay
    bool operator==(const TimeOfDay&) const = default;
};

struct DateTime {
    CalendarDate date;
    TimeOfDay time;
    bool operator==(const DateTime&) const = default;
};

// No value (std::monostate), a Boolean, an integer, a number, a date, a time of day, a date-time or UTF-8 text.
using CheckValue =
    std::variant<std::monostate, bool, std::int64_t, double, CalendarDate, TimeOfDay, DateTime, std::string>;

// The value that a value area holds for a field of the given type (native forms: engine_records.h).
// Types without values (blobs, bytes, unknown types) give no value, and so do values that no table can hold:
// a number that is not finite, BCD digits that are not decimal, a date outside years 1 to 9999, a time
// outside one day.
CheckValue DecodeCheckValue(FieldType type, const ValueArea& area);

}  // namespace engine
