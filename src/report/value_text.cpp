#include "report/value_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTime>

namespace report {
namespace {

constexpr int kMaxTextLength = 255;

QString FloatText(double value) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString DateText(const engine::CalendarDate& date) {
    return QLocale::system().toString(QDate(date.year, date.month, date.day), QLocale::ShortFormat);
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

QString TimeText(engine::TimeOfDay time) {
    return QLocale::system().toString(QTime::fromMSecsSinceStartOfDay(time.milliseconds), LongTimeFormat());
}

struct TextOf {
    QString operator()(std::monostate) const { return {}; }
    QString operator()(bool flag) const {
        return flag ? QCoreApplication::translate("StructureReport", "true")
                    : QCoreApplication::translate("StructureReport", "false");
    }
    QString operator()(std::int64_t integer) const { return QString::number(integer); }
    QString operator()(double number) const { return FloatText(number); }
    QString operator()(const engine::CalendarDate& date) const { return DateText(date); }
    QString operator()(engine::TimeOfDay time) const { return TimeText(time); }
    QString operator()(const engine::DateTime& dateTime) const {
        QString text = DateText(dateTime.date);
        if (dateTime.time.milliseconds != 0) text += u' ' + TimeText(dateTime.time);
        return text;
    }
    QString operator()(const std::string& text) const { return QString::fromStdString(text).left(kMaxTextLength); }
};

}  // namespace

QString ValueText(const engine::CheckValue& value) {
    return std::visit(TextOf{}, value);
}

}  // namespace report
