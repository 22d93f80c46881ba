#include "engine/check_value.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/byte_reader.h"

namespace engine {

namespace {

double DoubleLE(ByteReader& reader) {
    const std::uint64_t low = reader.U32LE();
    const std::uint64_t high = reader.U32LE();
    return std::bit_cast<double>(high << 32 | low);
}

CheckValue Number(double value) {
    if (!std::isfinite(value)) return {};
    return value;
}

CheckValue Text(const ValueArea& area) {
    return std::string(area.begin(), std::find(area.begin(), area.end(), std::uint8_t{0}));
}

CheckValue DateValue(std::int64_t dayNumber) {
    const auto date = DateOfDayNumber(dayNumber);
    if (!date) return {};
    return *date;
}

CheckValue TimeValue(std::int64_t milliseconds) {
    if (milliseconds < 0 || milliseconds >= kMillisecondsPerDay) return {};
    return TimeOfDay{static_cast<std::int32_t>(milliseconds)};
}

CheckValue DateTimeValue(double milliseconds) {
    // Far beyond the calendar's last day, and false for NaN: what is left can be rounded without overflow.
    constexpr double kBeyondEveryDate = 1e15;
    if (!(milliseconds >= 0 && milliseconds < kBeyondEveryDate)) return {};
    const std::int64_t whole = std::llround(milliseconds);
    const std::int64_t dayNumber = whole / kMillisecondsPerDay;
    const auto date = DateOfDayNumber(dayNumber);
    if (!date) return {};
    return DateTime{*date, TimeOfDay{static_cast<std::int32_t>(whole - dayNumber * kMillisecondsPerDay)}};
}

}  // namespace

CheckValue DecodeCheckValue(FieldType type, const ValueArea& area) {
    ByteReader reader(area);
    switch (type) {
        case FieldType::String:
            return Text(area);
        case FieldType::SmallInt:
            return std::int64_t{static_cast<std::int16_t>(reader.U16LE())};
        case FieldType::Integer:
            return std::int64_t{static_cast<std::int32_t>(reader.U32LE())};
        case FieldType::Word:
            return std::int64_t{reader.U16LE()};
        case FieldType::Boolean:
            return reader.U8() == 1;
        case FieldType::Float:
        case FieldType::Money:
            return Number(DoubleLE(reader));
        case FieldType::Bcd: {
            double value = 0;
            if (BcdToFloat(area, value) != kEngineOk) return {};
            return Number(value);
        }
        case FieldType::Date:
            return DateValue(static_cast<std::int32_t>(reader.U32LE()));
        case FieldType::Time:
            return TimeValue(static_cast<std::int32_t>(reader.U32LE()));
        case FieldType::DateTime:
            return DateTimeValue(DoubleLE(reader));
        default:
            return {};
    }
}

}  // namespace engine
