#include "engine/check_value_text.h"

#include <charconv>
#include <cstdio>

namespace engine {

namespace {

std::string DateText(const CalendarDate& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

std::string TimeText(TimeOfDay time) {
    const int ms = time.milliseconds;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60,
                  ms % 1000);
    return buffer;
}

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(std::int64_t integer) const { return std::to_string(integer); }
    std::string operator()(double number) const {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        return std::string(buffer, result.ptr);
    }
    std::string operator()(const CalendarDate& date) const { return DateText(date); }
    std::string operator()(TimeOfDay time) const { return TimeText(time); }
    std::string operator()(const DateTime& dateTime) const {
        return DateText(dateTime.date) + "T" + TimeText(dateTime.time);
    }
    std::string operator()(const std::string& text) const { return text; }
};

}  // namespace

std::string CheckValueText(const CheckValue& value) {
    return std::visit(TextOf{}, value);
}

}  // namespace engine
