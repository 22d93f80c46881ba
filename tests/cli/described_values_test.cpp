// Validity-check values as --describe shows them: JSON numbers, booleans and ISO dates and times.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "cli/described_table.h"

namespace {

using cli::DescribedValue;
using engine::FieldType;
using Kind = DescribedValue::Kind;

template <class T>
engine::ValueArea Area(T value) {
    engine::ValueArea area{};
    std::memcpy(area.data(), &value, sizeof value);  // little-endian host, as the value area is
    return area;
}

engine::ValueArea TextArea(const std::string& text) {
    engine::ValueArea area{};
    std::memcpy(area.data(), text.data(), text.size());
    return area;
}

struct ValueCase {
    const char* label;
    FieldType type;
    engine::ValueArea area;
    Kind kind;
    std::string text;  // the text, or the number printed in decimal
};

std::string Shown(const DescribedValue& v) {
    switch (v.kind) {
        case Kind::Boolean:
            return v.boolean ? "true" : "false";
        case Kind::Integer:
            return std::to_string(v.integer);
        case Kind::Number:
            return std::to_string(v.number);
        case Kind::Text:
            return v.text;
        default:
            return "null";
    }
}

TEST(DescribedValues, EachTypeGetsItsJsonForm) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ValueCase> cases = {
        {"string", FieldType::String, TextArea("Andr\xC3\xA9"), Kind::Text, "Andr\xC3\xA9"},
        {"small integer", FieldType::SmallInt, Area<std::int16_t>(-5), Kind::Integer, "-5"},
        {"integer", FieldType::Integer, Area<std::int32_t>(-2'000'000'000), Kind::Integer, "-2000000000"},
        {"word", FieldType::Word, Area<std::uint16_t>(65535), Kind::Integer, "65535"},
        {"boolean 1", FieldType::Boolean, Area<std::uint8_t>(1), Kind::Boolean, "true"},
        {"boolean 2 is false", FieldType::Boolean, Area<std::uint8_t>(2), Kind::Boolean, "false"},
        {"float", FieldType::Float, Area(0.5), Kind::Number, "0.500000"},
        {"money", FieldType::Money, Area(-2.25), Kind::Number, "-2.250000"},
        {"float NaN", FieldType::Float, Area(nan), Kind::Null, "null"},
        {"date, day 1", FieldType::Date, Area<std::int32_t>(1), Kind::Text, "0001-01-01"},
        {"date 28 February 1900", FieldType::Date, Area<std::int32_t>(693654), Kind::Text, "1900-02-28"},
        {"the day after is 1 March", FieldType::Date, Area<std::int32_t>(693655), Kind::Text, "1900-03-01"},
        {"date 31 December 9999", FieldType::Date, Area<std::int32_t>(3652059), Kind::Text, "9999-12-31"},
        {"date before year 1", FieldType::Date, Area<std::int32_t>(0), Kind::Null, "null"},
        {"time noon", FieldType::Time, Area<std::int32_t>(43'200'000), Kind::Text, "12:00:00.000"},
        {"time with milliseconds", FieldType::Time, Area<std::int32_t>(86'399'999), Kind::Text, "23:59:59.999"},
        {"time past midnight", FieldType::Time, Area<std::int32_t>(86'400'000), Kind::Null, "null"},
        {"date-time", FieldType::DateTime, Area(63'716'202'001'000.0), Kind::Text, "2020-02-01T01:00:01.000"},
        {"date-time at midnight", FieldType::DateTime, Area(737456.0 * 86'400'000), Kind::Text,
         "2020-02-01T00:00:00.000"},
        {"memo has no value", FieldType::Memo, TextArea("x"), Kind::Null, "null"},
        {"bytes have no value", FieldType::Bytes, TextArea("x"), Kind::Null, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const DescribedValue value = cli::ValueOf(c.type, c.area);
        EXPECT_EQ(value.kind, c.kind);
        EXPECT_EQ(Shown(value), c.text);
    }
}

TEST(DescribedValues, BcdBecomesANumber) {
    engine::ValueArea bcd{};
    bcd[0] = 4;
    bcd[1] = 0x80 | 2;
    bcd[2] = 0x01;
    bcd[3] = 0x50;
    const DescribedValue value = cli::ValueOf(FieldType::Bcd, bcd);
    ASSERT_EQ(value.kind, Kind::Number);
    EXPECT_DOUBLE_EQ(value.number, -1.5);
    bcd[3] = 0x5A;  // not a digit
    EXPECT_EQ(cli::ValueOf(FieldType::Bcd, bcd).kind, Kind::Null);
}

}  // namespace
