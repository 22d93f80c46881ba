// Validity-check values as --describe writes them: shortest numbers, ISO dates and times.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/check_value_text.h"

namespace {

using engine::CalendarDate;
using engine::CheckValue;
using engine::DateTime;
using engine::TimeOfDay;

struct TextCase {
    const char* label;
    CheckValue value;
    std::string text;
};

TEST(DescribedValues, EachKindGetsItsText) {
    const std::vector<TextCase> cases = {
        {"no value", CheckValue{}, ""},
        {"text", std::string("Andr\xC3\xA9"), "Andr\xC3\xA9"},
        {"integer", std::int64_t{-2'000'000'000}, "-2000000000"},
        {"true", true, "true"},
        {"false", false, "false"},
        {"number", 0.5, "0.5"},
        {"negative number", -2.25, "-2.25"},
        {"large number", 1e20, "1e+20"},
        {"first date", CalendarDate{1, 1, 1}, "0001-01-01"},
        {"last date", CalendarDate{9999, 12, 31}, "9999-12-31"},
        {"time noon", TimeOfDay{43'200'000}, "12:00:00.000"},
        {"time with milliseconds", TimeOfDay{86'399'999}, "23:59:59.999"},
        {"date-time", DateTime{{2020, 2, 1}, {3'601'000}}, "2020-02-01T01:00:01.000"},
        {"date-time at midnight", DateTime{{2020, 2, 1}, {0}}, "2020-02-01T00:00:00.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(engine::CheckValueText(c.value), c.text);
    }
}

}  // namespace
