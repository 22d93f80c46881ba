#include "report/field_texts.h"

#include <QCoreApplication>

#include "report/value_text.h"

namespace report {
namespace {

// The engine names field types in English, with these names; listed here so that they are translated.
[[maybe_unused]] constexpr const char* kFieldTypeNames[] = {
    QT_TRANSLATE_NOOP("StructureReport", "String"),   QT_TRANSLATE_NOOP("StructureReport", "Small Integer"),
    QT_TRANSLATE_NOOP("StructureReport", "Auto-Inc"), QT_TRANSLATE_NOOP("StructureReport", "Integer"),
    QT_TRANSLATE_NOOP("StructureReport", "Word"),     QT_TRANSLATE_NOOP("StructureReport", "Boolean"),
    QT_TRANSLATE_NOOP("StructureReport", "Float"),    QT_TRANSLATE_NOOP("StructureReport", "Money"),
    QT_TRANSLATE_NOOP("StructureReport", "BCD"),      QT_TRANSLATE_NOOP("StructureReport", "Date"),
    QT_TRANSLATE_NOOP("StructureReport", "Time"),     QT_TRANSLATE_NOOP("StructureReport", "Date/Time"),
    QT_TRANSLATE_NOOP("StructureReport", "Bytes"),    QT_TRANSLATE_NOOP("StructureReport", "VarBytes"),
    QT_TRANSLATE_NOOP("StructureReport", "Blob"),     QT_TRANSLATE_NOOP("StructureReport", "Memo"),
    QT_TRANSLATE_NOOP("StructureReport", "Graphic"),  QT_TRANSLATE_NOOP("StructureReport", "Unknown"),
};

}  // namespace

QString SizeText(std::int32_t n) {
    return n > 0 ? QString::number(n) : QCoreApplication::translate("StructureReport", "None");
}

QString YesNoText(bool flag) {
    return flag ? QCoreApplication::translate("StructureReport", "Yes")
                : QCoreApplication::translate("StructureReport", "No");
}

QString IndexMarkText(bool flag, const QString& marker) {
    return flag ? marker : QString();
}

QString LanguageDriverText(const engine::TableFacts& facts) {
    return facts.languageDriver ? QString::fromStdString(facts.languageDriver->name)
                                : QCoreApplication::translate("StructureReport", "Unknown");
}

QString FieldTypeName(const engine::DescribedField& field) {
    return QCoreApplication::translate("StructureReport", field.typeName.c_str());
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
