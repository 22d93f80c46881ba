#include "report/value_text.h"

#include <QLocale>
#include <QTime>
#include <cmath>
#include <cstring>

namespace report {
namespace {

constexpr std::int64_t kJulianDayOfDayZero = 1721425;  // day 1 = 1 January 1 = Julian day 1721426
constexpr double kMillisecondsPerDay = 86400000.0;
constexpr int kMaxTextLength = 255;

template <typename T>
T Read(const engine::ValueArea& value) {
    T out;
    std::memcpy(&out, value.data(), sizeof out);  // value areas are little-endian, as is every host we build for
    return out;
}

QString FloatText(double value) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString DateText(QDate date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

// The locale's long time format without its time zone: a time of day in a table belongs to no zone.
QString LongTimeFormat() {
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        result += c;
    }
    return result.trimmed();
}

QString TimeText(std::int64_t milliseconds) {
    const auto perDay = static_cast<std::int64_t>(kMillisecondsPerDay);
    const auto ofDay = static_cast<int>(((milliseconds % perDay) + perDay) % perDay);
    return QLocale::system().toString(QTime::fromMSecsSinceStartOfDay(ofDay), LongTimeFormat());
}

QString DateTimeText(double milliseconds) {
    // Beyond QDate's years a value is damage, not a date.
    constexpr double kMaxDays = 1e9;
    const double days = milliseconds / kMillisecondsPerDay;
    if (!std::isfinite(days) || std::fabs(days) > kMaxDays) return {};
    const double whole = std::floor(days);
    const auto timeOfDay = static_cast<std::int64_t>(std::llround((days - whole) * kMillisecondsPerDay));
    QString text = DateText(DateFromDayNumber(static_cast<std::int64_t>(whole)));
    if (timeOfDay % static_cast<std::int64_t>(kMillisecondsPerDay) != 0) text += u' ' + TimeText(timeOfDay);
    return text;
}

QString StringText(const engine::ValueArea& value) {
    const auto* bytes = reinterpret_cast<const char*>(value.data());
    const auto length = static_cast<qsizetype>(strnlen(bytes, value.size()));
    return QString::fromUtf8(bytes, length).left(kMaxTextLength);
}

}  // namespace

QDate DateFromDayNumber(std::int64_t dayNumber) {
    return QDate::fromJulianDay(kJulianDayOfDayZero + dayNumber);
}

QString ValueText(engine::FieldType type, const engine::ValueArea& value) {
    using engine::FieldType;
    switch (type) {
        case FieldType::String:
            return StringText(value);
        case FieldType::SmallInt:
            return QString::number(Read<std::int16_t>(value));
        case FieldType::Integer:
            return QString::number(Read<std::int32_t>(value));
        case FieldType::Word:
            return QString::number(Read<std::uint16_t>(value));
        case FieldType::Boolean:
            return value[0] == 1 ? QStringLiteral("true") : QStringLiteral("false");
        case FieldType::Float:
        case FieldType::Money:
            return FloatText(Read<double>(value));
        case FieldType::Bcd: {
            double number = 0;
            if (engine::BcdToFloat(value, number) != engine::kEngineOk) return {};
            return FloatText(number);
        }
        case FieldType::Date:
            return DateText(DateFromDayNumber(Read<std::int32_t>(value)));
        case FieldType::Time:
            return TimeText(Read<std::int32_t>(value));
        case FieldType::DateTime:
            return DateTimeText(Read<double>(value));
        default:
            return {};
    }
}

}  // namespace report
