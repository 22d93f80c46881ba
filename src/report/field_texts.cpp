#include "report/field_texts.h"

#include "engine/errors.h"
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

QString LanguageDriverText(const engine::Table& table) {
    engine::LanguageDriverInfo info;
    if (engine::GetLanguageDriver(table, info) != engine::kEngineOk) return QStringLiteral("Unknown");
    return QString::fromStdString(info.name);
}

FieldTexts::FieldTexts(const engine::Table& openTable, const std::vector<engine::FieldDescriptor>& fieldDescriptors,
                       int validityCheckCount)
    : table(openTable), descriptors(fieldDescriptors) {
    // Read once per report rather than once per cell: a wide table with many checks would otherwise
    // walk every check three times for every field.
    for (int k = 1; k <= validityCheckCount; ++k) {
        engine::ValidityCheck check;
        if (engine::GetValidityCheck(table, k, check) != engine::kEngineOk) throw engine::EDatabaseError("");
        checks.push_back(check);
    }
}

int FieldTexts::FieldNumber(int fieldIndex) const {
    const auto& fields = table.Fields();
    if (fieldIndex < 0 || static_cast<std::size_t>(fieldIndex) >= fields.size()) return 0;
    return fields[static_cast<std::size_t>(fieldIndex)].fieldNumber;
}

QString FieldTexts::FieldTypeName(int fieldIndex, engine::FieldType type) const {
    using engine::FieldType;
    switch (type) {
        case FieldType::String:
            return QStringLiteral("String");
        case FieldType::SmallInt:
            return QStringLiteral("Small Integer");
        case FieldType::Integer: {
            const int number = FieldNumber(fieldIndex);
            const bool autoIncrement = number >= 1 && static_cast<std::size_t>(number) <= descriptors.size() &&
                                       descriptors[static_cast<std::size_t>(number - 1)].subType == engine::kSubAutoInc;
            return autoIncrement ? QStringLiteral("Auto-Inc") : QStringLiteral("Integer");
        }
        case FieldType::Word:
            return QStringLiteral("Word");
        case FieldType::Boolean:
            return QStringLiteral("Boolean");
        case FieldType::Float:
            return QStringLiteral("Float");
        case FieldType::Money:
            return QStringLiteral("Money");
        case FieldType::Bcd:
            return QStringLiteral("BCD");
        case FieldType::Date:
            return QStringLiteral("Date");
        case FieldType::Time:
            return QStringLiteral("Time");
        case FieldType::DateTime:
            return QStringLiteral("Date/Time");
        case FieldType::Bytes:
            return QStringLiteral("Bytes");
        case FieldType::VarBytes:
            return QStringLiteral("VarBytes");
        case FieldType::Blob:
            return QStringLiteral("Blob");
        case FieldType::Memo:
            return QStringLiteral("Memo");
        case FieldType::Graphic:
            return QStringLiteral("Graphic");
        default:
            return QStringLiteral("Unknown");
    }
}

QString FieldTexts::CheckValueText(int fieldIndex, engine::FieldType type, Bound bound) const {
    const int number = FieldNumber(fieldIndex);
    QString text;
    // When several checks name the field, the last one that carries the value wins.
    for (const auto& check : checks) {
        if (check.fieldNumber != number) continue;
        switch (bound) {
            case Bound::Minimum:
                if (check.hasMinimum) text = ValueText(type, check.minimum);
                break;
            case Bound::Maximum:
                if (check.hasMaximum) text = ValueText(type, check.maximum);
                break;
            case Bound::Default:
                if (check.hasDefault) text = ValueText(type, check.defaultValue);
                break;
        }
    }
    return text;
}

QString FieldTexts::MinValueText(int fieldIndex, engine::FieldType type) const {
    return CheckValueText(fieldIndex, type, Bound::Minimum);
}
QString FieldTexts::MaxValueText(int fieldIndex, engine::FieldType type) const {
    return CheckValueText(fieldIndex, type, Bound::Maximum);
}
QString FieldTexts::DefaultValueText(int fieldIndex, engine::FieldType type) const {
    return CheckValueText(fieldIndex, type, Bound::Default);
}

}  // namespace report
