// Value and type texts: day numbers, times, date-times, BCD, Boolean, and the small texts.

#include <gtest/gtest.h>

#include <ostream>

#include <QLocale>
#include <QTime>
#include <cstring>

#include "engine/errors.h"
#include "report_fixture.h"
#include "report/field_texts.h"
#include "report/value_text.h"

namespace {

using engine::FieldType;
using report::DateFromDayNumber;
using report::ValueText;

template <typename T>
engine::ValueArea Area(T value) {
    engine::ValueArea area{};
    std::memcpy(area.data(), &value, sizeof value);
    return area;
}

QString ShortDate(QDate date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

TEST(DayNumber, CountsFromTheFirstOfJanuaryOfYearOne) {
    EXPECT_EQ(DateFromDayNumber(1), QDate(1, 1, 1));
    EXPECT_EQ(DateFromDayNumber(366), QDate(2, 1, 1));
    // 1900 is no leap year: the day after 28 February is 1 March.
    EXPECT_EQ(DateFromDayNumber(693654), QDate(1900, 2, 28));
    EXPECT_EQ(DateFromDayNumber(693655), QDate(1900, 3, 1));
    EXPECT_EQ(DateFromDayNumber(693594), QDate(1899, 12, 30));
    EXPECT_EQ(DateFromDayNumber(730120), QDate(2000, 1, 1));
    EXPECT_EQ(DateFromDayNumber(730179), QDate(2000, 2, 29));
}

TEST(ValueText, DatesInTheShortDateFormat) {
    EXPECT_EQ(ValueText(FieldType::Date, Area<std::int32_t>(1)), ShortDate(QDate(1, 1, 1)));
    EXPECT_EQ(ValueText(FieldType::Date, Area<std::int32_t>(693655)), ShortDate(QDate(1900, 3, 1)));
    EXPECT_EQ(ValueText(FieldType::Date, Area<std::int32_t>(657072)), ShortDate(QDate(1800, 1, 1)));
}

TEST(ValueText, TimesInTheLongTimeFormat) {
    const QString noon = ValueText(FieldType::Time, Area<std::int32_t>(43200000));
    EXPECT_TRUE(noon.contains(QStringLiteral("12:00:00"))) << noon.toStdString();
    // A time of day in a table has no zone.
    EXPECT_FALSE(noon.contains(QStringLiteral("UTC"))) << noon.toStdString();
    const QString early = ValueText(FieldType::Time, Area<std::int32_t>(3723000));  // 01:02:03
    EXPECT_TRUE(early.contains(QStringLiteral("1:02:03"))) << early.toStdString();
}

TEST(ValueText, DateTimeAtMidnightIsTheDateAlone) {
    const double day = 86400000.0;
    EXPECT_EQ(ValueText(FieldType::DateTime, Area(730120 * day)), ShortDate(QDate(2000, 1, 1)));
    const QString noon = ValueText(FieldType::DateTime, Area(730120 * day + day / 2));
    EXPECT_TRUE(noon.startsWith(ShortDate(QDate(2000, 1, 1)) + u' ')) << noon.toStdString();
    EXPECT_TRUE(noon.contains(QStringLiteral("12:00:00"))) << noon.toStdString();
    // Damage is no date.
    EXPECT_EQ(ValueText(FieldType::DateTime, Area(1e300)), QString());
}

engine::ValueArea Bcd(std::uint8_t precision, std::uint8_t signAndPlaces, std::initializer_list<std::uint8_t> digits) {
    engine::ValueArea area{};
    area[0] = precision;
    area[1] = signAndPlaces;
    std::size_t i = 2;
    for (std::uint8_t d : digits) area[i++] = d;
    return area;
}

QString Number(double value) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

struct ValueCase {
    const char* name;
    FieldType type;
    engine::ValueArea area;
    QString text;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class Values : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Values, RenderByType) {
    EXPECT_EQ(ValueText(GetParam().type, GetParam().area), GetParam().text);
}

engine::ValueArea Text(const char* text) {
    engine::ValueArea area{};
    std::memcpy(area.data(), text, std::strlen(text));
    return area;
}

engine::ValueArea Unterminated() {
    engine::ValueArea area;
    area.fill('x');
    return area;
}

INSTANTIATE_TEST_SUITE_P(
    Types, Values,
    ::testing::Values(ValueCase{"String", FieldType::String, Text("Zürich"), QString::fromUtf8("Zürich")},
                      ValueCase{"StringWithoutEnd", FieldType::String, Unterminated(), QString(255, u'x')},
                      ValueCase{"SmallInt", FieldType::SmallInt, Area<std::int16_t>(-32768), QStringLiteral("-32768")},
                      ValueCase{"Integer", FieldType::Integer, Area<std::int32_t>(-7), QStringLiteral("-7")},
                      ValueCase{"Word", FieldType::Word, Area<std::uint16_t>(65535), QStringLiteral("65535")},
                      ValueCase{"BooleanTrue", FieldType::Boolean, Area<std::uint8_t>(1), QStringLiteral("true")},
                      ValueCase{"BooleanTwo", FieldType::Boolean, Area<std::uint8_t>(2), QStringLiteral("false")},
                      ValueCase{"BooleanZero", FieldType::Boolean, Area<std::uint8_t>(0), QStringLiteral("false")},
                      ValueCase{"Float", FieldType::Float, Area(2.5), Number(2.5)},
                      ValueCase{"FloatFifteenDigits", FieldType::Float, Area(0.1 + 0.2), Number(0.3)},
                      ValueCase{"Money", FieldType::Money, Area(1234567.25), Number(1234567.25)},
                      ValueCase{"Bcd", FieldType::Bcd, Bcd(4, 2, {0x12, 0x34}), Number(12.34)},
                      ValueCase{"BcdNegativeFraction", FieldType::Bcd, Bcd(3, 0x81, {0x00, 0x50}), Number(-0.5)},
                      ValueCase{"BcdNegative", FieldType::Bcd, Bcd(3, 0x80, {0x00, 0x50}), Number(-5.0)},
                      ValueCase{"BcdDamaged", FieldType::Bcd, Bcd(2, 0, {0xAB}), QString()},
                      ValueCase{"Memo", FieldType::Memo, Text("default"), QString()},
                      ValueCase{"Blob", FieldType::Blob, Text("default"), QString()},
                      ValueCase{"Bytes", FieldType::Bytes, Text("default"), QString()},
                      ValueCase{"VarBytes", FieldType::VarBytes, Text("default"), QString()},
                      ValueCase{"Graphic", FieldType::Graphic, Text("default"), QString()},
                      ValueCase{"Unknown", static_cast<FieldType>(200), Text("x"), QString()}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Values, FloatsUseTheSystemDecimalSeparatorWithoutGrouping) {
    const QString text = ValueText(FieldType::Float, Area(1234567.5));
    EXPECT_TRUE(text.contains(QLocale::system().decimalPoint())) << text.toStdString();
    EXPECT_EQ(text.size(), 9);
}

TEST(SmallTexts, SizeYesNoAndIndexMark) {
    EXPECT_EQ(report::SizeText(0), QStringLiteral("None"));
    EXPECT_EQ(report::SizeText(-3), QStringLiteral("None"));
    EXPECT_EQ(report::SizeText(1), QStringLiteral("1"));
    EXPECT_EQ(report::YesNoText(true), QStringLiteral("Yes"));
    EXPECT_EQ(report::YesNoText(false), QStringLiteral("No"));
    EXPECT_EQ(report::IndexMarkText(true, QStringLiteral("#")), QStringLiteral("#"));
    EXPECT_EQ(report::IndexMarkText(false, QStringLiteral("#")), QString());
}

TEST(SmallTexts, LanguageDriverOrUnknown) {
    engine::TableDescription description = DescribeStringFields(1);
    const engine::Table without("T.DB", description);
    EXPECT_EQ(report::LanguageDriverText(without), QStringLiteral("Unknown"));
    description.hasLanguageDriver = true;
    description.languageDriver.name = "ascii";
    const engine::Table with("T.DB", description);
    EXPECT_EQ(report::LanguageDriverText(with), QStringLiteral("ascii"));
}

TEST(FieldTexts, TypeNames) {
    const engine::TableDescription description = Describe({
        FieldLayout{"A", engine::kFldInt32, engine::kSubAutoInc, 0, 0, 4},
        FieldLayout{"B", engine::kFldInt32, engine::kSubMoney, 0, 0, 4},
    });
    const engine::Table table("T.DB", description);
    const report::FieldTexts texts(table, description.descriptors, 0);
    EXPECT_EQ(texts.FieldTypeName(0, FieldType::Integer), QStringLiteral("Auto-Inc"));
    EXPECT_EQ(texts.FieldTypeName(1, FieldType::Integer), QStringLiteral("Integer"));
    EXPECT_EQ(texts.FieldTypeName(0, FieldType::Bcd), QStringLiteral("BCD"));
    EXPECT_EQ(texts.FieldTypeName(0, FieldType::DateTime), QStringLiteral("Date/Time"));
    EXPECT_EQ(texts.FieldTypeName(0, FieldType::SmallInt), QStringLiteral("Small Integer"));
    EXPECT_EQ(texts.FieldTypeName(0, static_cast<FieldType>(200)), QStringLiteral("Unknown"));
    EXPECT_EQ(texts.FieldTypeName(0, FieldType::Unknown), QStringLiteral("Unknown"));
}

TEST(FieldTexts, ValuesFromTheChecksTheLastCarryingOneWins) {
    engine::TableDescription description =
        Describe({FieldLayout{"A", engine::kFldInt32, 0, 0, 0, 4}, FieldLayout{"B", engine::kFldInt32, 0, 0, 0, 4}});
    engine::ValidityCheck first;
    first.fieldNumber = 1;
    first.hasMinimum = first.hasDefault = true;
    first.minimum = Area<std::int32_t>(1);
    first.defaultValue = Area<std::int32_t>(7);
    engine::ValidityCheck second;
    second.fieldNumber = 1;
    second.hasMinimum = true;
    second.minimum = Area<std::int32_t>(2);
    second.defaultValue = Area<std::int32_t>(99);  // present, but not flagged
    description.validityChecks = {first, second};
    description.properties.validityCheckCount = 2;
    const engine::Table table("T.DB", description);
    const report::FieldTexts texts(table, description.descriptors, 2);
    EXPECT_EQ(texts.MinValueText(0, FieldType::Integer), QStringLiteral("2"));
    EXPECT_EQ(texts.DefaultValueText(0, FieldType::Integer), QStringLiteral("7"));
    EXPECT_EQ(texts.MaxValueText(0, FieldType::Integer), QString());
    EXPECT_EQ(texts.MinValueText(1, FieldType::Integer), QString());
    // A default on a memo field prints nothing.
    EXPECT_EQ(texts.DefaultValueText(0, FieldType::Memo), QString());

    // A check that cannot be read is a database error.
    EXPECT_THROW(report::FieldTexts(table, description.descriptors, 3), engine::EDatabaseError);
}

}  // namespace
