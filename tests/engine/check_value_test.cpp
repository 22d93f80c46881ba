// Value areas decoded by their field's type, and the calendar their dates stand on.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/calendar.h"
#include "engine/check_value.h"
#include "value_areas.h"

namespace engine {

// Readable failures.
void PrintTo(const CalendarDate& date, std::ostream* os) {
    *os << date.year << "-" << date.month << "-" << date.day;
}
void PrintTo(const TimeOfDay& time, std::ostream* os) {
    *os << time.milliseconds << " ms";
}
void PrintTo(const DateTime& dateTime, std::ostream* os) {
    PrintTo(dateTime.date, os);
    *os << " ";
    PrintTo(dateTime.time, os);
}

}  // namespace engine

namespace {

using engine::CalendarDate;
using engine::CheckValue;
using engine::DateTime;
using engine::FieldType;
using engine::TimeOfDay;
using valuetest::Area;
using valuetest::Bcd;
using valuetest::TextArea;

constexpr double kDay = 86'400'000.0;
constexpr CheckValue kNull{};

struct DecodeCase {
    const char* label;
    FieldType type;
    engine::ValueArea area;
    CheckValue value;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.label;
}

engine::ValueArea Unterminated() {
    engine::ValueArea area;
    area.fill('x');
    return area;
}

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesTheValueOfItsType) {
    EXPECT_EQ(engine::DecodeCheckValue(GetParam().type, GetParam().area), GetParam().value);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    ValueAreas, Decode,
    ::testing::Values(
        DecodeCase{"String", FieldType::String, TextArea("Andr\xC3\xA9"), std::string("Andr\xC3\xA9")},
        DecodeCase{"StringWithoutEnd", FieldType::String, Unterminated(), std::string(256, 'x')},
        DecodeCase{"SmallIntLowest", FieldType::SmallInt, Area<std::int16_t>(-32768), std::int64_t{-32768}},
        DecodeCase{"Integer", FieldType::Integer, Area<std::int32_t>(-2'000'000'000), std::int64_t{-2'000'000'000}},
        DecodeCase{"WordHighest", FieldType::Word, Area<std::uint16_t>(65535), std::int64_t{65535}},
        DecodeCase{"BooleanTrue", FieldType::Boolean, Area<std::uint8_t>(1), true},
        DecodeCase{"BooleanTwoIsFalse", FieldType::Boolean, Area<std::uint8_t>(2), false},
        DecodeCase{"BooleanZero", FieldType::Boolean, Area<std::uint8_t>(0), false},
        DecodeCase{"Float", FieldType::Float, Area(0.5), 0.5},
        DecodeCase{"Money", FieldType::Money, Area(-2.25), -2.25},
        DecodeCase{"FloatNaN", FieldType::Float, Area(kNaN), kNull},
        DecodeCase{"MoneyInfinite", FieldType::Money, Area(-kInfinity), kNull},
        DecodeCase{"Bcd", FieldType::Bcd, Bcd(4, 2, {0x12, 0x34}), 12.34},
        DecodeCase{"BcdNegative", FieldType::Bcd, Bcd(3, 0x80, {0x00, 0x50}), -5.0},
        DecodeCase{"BcdNegativeFraction", FieldType::Bcd, Bcd(4, 0x82, {0x01, 0x50}), -1.5},
        DecodeCase{"BcdDigitAboveNine", FieldType::Bcd, Bcd(4, 2, {0x01, 0x5A}), kNull},
        DecodeCase{"BcdMorePlacesThanDigits", FieldType::Bcd, Bcd(2, 3, {0x12}), kNull},
        DecodeCase{"DateDayOne", FieldType::Date, Area<std::int32_t>(1), CalendarDate{1, 1, 1}},
        DecodeCase{"Date1900", FieldType::Date, Area<std::int32_t>(693655), CalendarDate{1900, 3, 1}},
        DecodeCase{"DateLast", FieldType::Date, Area<std::int32_t>(3'652'059), CalendarDate{9999, 12, 31}},
        DecodeCase{"DateZero", FieldType::Date, Area<std::int32_t>(0), kNull},
        DecodeCase{"DateNegative", FieldType::Date, Area<std::int32_t>(-693655), kNull},
        DecodeCase{"DateAfterYear9999", FieldType::Date, Area<std::int32_t>(3'652'060), kNull},
        DecodeCase{"TimeMidnight", FieldType::Time, Area<std::int32_t>(0), TimeOfDay{0}},
        DecodeCase{"TimeNoon", FieldType::Time, Area<std::int32_t>(43'200'000), TimeOfDay{43'200'000}},
        DecodeCase{"TimeLastMillisecond", FieldType::Time, Area<std::int32_t>(86'399'999), TimeOfDay{86'399'999}},
        DecodeCase{"TimeOfTheNextDay", FieldType::Time, Area<std::int32_t>(86'400'000), kNull},
        DecodeCase{"TimeNegative", FieldType::Time, Area<std::int32_t>(-1), kNull},
        DecodeCase{"DateTime", FieldType::DateTime, Area(63'716'202'001'000.0),
                   DateTime{{2020, 2, 1}, TimeOfDay{3'601'000}}},
        DecodeCase{"DateTimeAtMidnight", FieldType::DateTime, Area(737456 * kDay), DateTime{{2020, 2, 1}, {0}}},
        DecodeCase{"DateTimeRoundsToTheMillisecond", FieldType::DateTime, Area(737456 * kDay + 0.6),
                   DateTime{{2020, 2, 1}, {1}}},
        DecodeCase{"DateTimeLastMillisecond", FieldType::DateTime, Area(3'652'060 * kDay - 1),
                   DateTime{{9999, 12, 31}, {86'399'999}}},
        DecodeCase{"DateTimeAfterYear9999", FieldType::DateTime, Area(3'652'060 * kDay), kNull},
        DecodeCase{"DateTimeOnDayZero", FieldType::DateTime, Area(kDay / 2), kNull},
        DecodeCase{"DateTimeNegative", FieldType::DateTime, Area(-kDay), kNull},
        DecodeCase{"DateTimeHuge", FieldType::DateTime, Area(1e300), kNull},
        DecodeCase{"DateTimeNaN", FieldType::DateTime, Area(kNaN), kNull},
        DecodeCase{"Memo", FieldType::Memo, TextArea("default"), kNull},
        DecodeCase{"Blob", FieldType::Blob, TextArea("default"), kNull},
        DecodeCase{"Graphic", FieldType::Graphic, TextArea("default"), kNull},
        DecodeCase{"Bytes", FieldType::Bytes, TextArea("default"), kNull},
        DecodeCase{"VarBytes", FieldType::VarBytes, TextArea("default"), kNull},
        DecodeCase{"UnknownType", FieldType::Unknown, TextArea("x"), kNull},
        DecodeCase{"TypeCode200", static_cast<FieldType>(200), TextArea("x"), kNull}),
    [](const auto& testInfo) { return std::string(testInfo.param.label); });

struct CalendarCase {
    const char* label;
    std::int32_t dayNumber;
    CalendarDate date;
};

void PrintTo(const CalendarCase& c, std::ostream* os) {
    *os << c.label;
}

class Calendar : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(Calendar, DayNumbersAndDatesTurnIntoEachOther) {
    const CalendarCase& c = GetParam();
    EXPECT_EQ(engine::DateOfDayNumber(c.dayNumber), c.date);
    EXPECT_EQ(engine::DayNumber(c.date.year, c.date.month, c.date.day), c.dayNumber);
}

INSTANTIATE_TEST_SUITE_P(Days, Calendar,
                         ::testing::Values(CalendarCase{"FirstDay", 1, {1, 1, 1}},
                                           CalendarCase{"SecondYear", 366, {2, 1, 1}},
                                           CalendarCase{"Before1900", 693594, {1899, 12, 30}},
                                           // 1900 is no leap year: the day after 28 February is 1 March.
                                           CalendarCase{"February1900", 693654, {1900, 2, 28}},
                                           CalendarCase{"March1900", 693655, {1900, 3, 1}},
                                           CalendarCase{"Unix", 719163, {1970, 1, 1}},
                                           CalendarCase{"Millennium", 730120, {2000, 1, 1}},
                                           CalendarCase{"LeapDay2000", 730179, {2000, 2, 29}},
                                           CalendarCase{"LastDay", 3'652'059, {9999, 12, 31}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST(Calendar, NothingOutsideItsYears) {
    EXPECT_FALSE(engine::DateOfDayNumber(0));
    EXPECT_FALSE(engine::DateOfDayNumber(-1));
    EXPECT_FALSE(engine::DateOfDayNumber(3'652'060));
    EXPECT_FALSE(engine::DateOfDayNumber(std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(engine::DayNumber(0, 12, 31));
    EXPECT_FALSE(engine::DayNumber(10000, 1, 1));
    // Far beyond the standard calendar's own years, which would keep only their low bits.
    EXPECT_FALSE(engine::DayNumber(70000, 1, 1));
}

TEST(Calendar, NothingForImpossibleDates) {
    EXPECT_FALSE(engine::DayNumber(2023, 2, 29));
    EXPECT_FALSE(engine::DayNumber(1900, 2, 29));
    EXPECT_FALSE(engine::DayNumber(2023, 13, 1));
    EXPECT_FALSE(engine::DayNumber(2023, 0, 1));
    EXPECT_FALSE(engine::DayNumber(2023, 4, 31));
    EXPECT_FALSE(engine::DayNumber(2023, 1, 0));
}

}  // namespace
