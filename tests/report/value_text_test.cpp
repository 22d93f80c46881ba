// Value and small texts of the page: typed values in the system's regional formats, sizes, flags, marks and
// the language driver.

#include <gtest/gtest.h>

#include <ostream>

#include <QDate>
#include <QLocale>

#include "report/field_texts.h"
#include "report/value_text.h"

namespace {

using engine::CalendarDate;
using engine::CheckValue;
using engine::DateTime;
using engine::TimeOfDay;
using report::ValueText;

QString ShortDate(QDate date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString Number(double value) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

TEST(ValueText, DatesInTheShortDateFormat) {
    EXPECT_EQ(ValueText(CalendarDate{1, 1, 1}), ShortDate(QDate(1, 1, 1)));
    EXPECT_EQ(ValueText(CalendarDate{1900, 3, 1}), ShortDate(QDate(1900, 3, 1)));
    EXPECT_EQ(ValueText(CalendarDate{9999, 12, 31}), ShortDate(QDate(9999, 12, 31)));
}

TEST(ValueText, TimesInTheLongTimeFormat) {
    const QString noon = ValueText(TimeOfDay{43'200'000});
    EXPECT_TRUE(noon.contains(QStringLiteral("12:00:00"))) << noon.toStdString();
    // A time of day in a table has no zone.
    EXPECT_FALSE(noon.contains(QStringLiteral("UTC"))) << noon.toStdString();
    const QString early = ValueText(TimeOfDay{3'723'000});  // 01:02:03
    EXPECT_TRUE(early.contains(QStringLiteral("1:02:03"))) << early.toStdString();
}

TEST(ValueText, DateTimeAtMidnightIsTheDateAlone) {
    EXPECT_EQ(ValueText(DateTime{{2000, 1, 1}, {0}}), ShortDate(QDate(2000, 1, 1)));
    const QString noon = ValueText(DateTime{{2000, 1, 1}, {43'200'000}});
    EXPECT_TRUE(noon.startsWith(ShortDate(QDate(2000, 1, 1)) + u' ')) << noon.toStdString();
    EXPECT_TRUE(noon.contains(QStringLiteral("12:00:00"))) << noon.toStdString();
}

struct ValueCase {
    const char* name;
    CheckValue value;
    QString text;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class Values : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Values, RenderByKind) {
    EXPECT_EQ(ValueText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Values,
    ::testing::Values(ValueCase{"NoValue", CheckValue{}, QString()},
                      ValueCase{"String", std::string("Z\xC3\xBCrich"), QString::fromUtf8("Zürich")},
                      ValueCase{"StringCutTo255", std::string(256, 'x'), QString(255, u'x')},
                      ValueCase{"Integer", std::int64_t{-32768}, QStringLiteral("-32768")},
                      ValueCase{"True", true, QStringLiteral("true")},
                      ValueCase{"False", false, QStringLiteral("false")}, ValueCase{"Number", 2.5, Number(2.5)},
                      ValueCase{"NumberFifteenDigits", 0.1 + 0.2, Number(0.3)},
                      ValueCase{"NumberMillions", 1234567.25, Number(1234567.25)},
                      ValueCase{"NegativeFraction", -0.5, Number(-0.5)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Values, NumbersUseTheSystemDecimalSeparatorWithoutGrouping) {
    const QString text = ValueText(1234567.5);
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
    engine::TableFacts facts;
    EXPECT_EQ(report::LanguageDriverText(facts), QStringLiteral("Unknown"));
    facts.languageDriver = engine::LanguageDriverInfo{"ascii", 437};
    EXPECT_EQ(report::LanguageDriverText(facts), QStringLiteral("ascii"));
}

TEST(FieldTexts, TypeNameAndValuesOfTheField) {
    engine::DescribedField field;
    field.typeName = "Auto-Inc";
    field.minimum = std::int64_t{2};
    field.defaultValue = std::int64_t{7};
    EXPECT_EQ(report::FieldTypeName(field), QStringLiteral("Auto-Inc"));
    EXPECT_EQ(report::MinValueText(field), QStringLiteral("2"));
    EXPECT_EQ(report::MaxValueText(field), QString());
    EXPECT_EQ(report::DefaultValueText(field), QStringLiteral("7"));
}

}  // namespace
