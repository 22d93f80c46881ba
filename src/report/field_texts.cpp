#include "report/field_texts.h"

#include "report/value_text.h"

namespace report {

QString SizeText(std::int32_t n) {
    return n > 0 ? QString::number(n) : QStringLiteral("None");
}

QString YesNoText(bool flag) {
    return flag ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString IndexMarkText(bool flag, const QString& marker) {
    return flag ? marker : QString();
}

QString LanguageDriverText(const engine::TableFacts& facts) {
    return facts.languageDriver ? QString::fromStdString(facts.languageDriver->name) : QStringLiteral("Unknown");
}

QString FieldTypeName(const engine::DescribedField& field) {
    return QString::fromStdString(field.typeName);
}

QString MinValueText(const engine::DescribedField& field) {
    return ValueText(field.minimum);
}

QString MaxValueText(const engine::DescribedField& field) {
    return ValueText(field.maximum);
}

QString DefaultValueText(const engine::DescribedField& field) {
    return ValueText(field.defaultValue);
}

}  // namespace report
