#include "engine/field_type_names.h"

namespace engine {

std::string_view FieldTypeName(FieldType type, std::uint16_t subType) {
    switch (type) {
        case FieldType::String:
            return "String";
        case FieldType::SmallInt:
            return "Small Integer";
        case FieldType::Integer:
            return subType == kSubAutoInc ? "Auto-Inc" : "Integer";
        case FieldType::Word:
            return "Word";
        case FieldType::Boolean:
            return "Boolean";
        case FieldType::Float:
            return "Float";
        case FieldType::Money:
            return "Money";
        case FieldType::Bcd:
            return "BCD";
        case FieldType::Date:
            return "Date";
        case FieldType::Time:
            return "Time";
        case FieldType::DateTime:
            return "Date/Time";
        case FieldType::Bytes:
            return "Bytes";
        case FieldType::VarBytes:
            return "VarBytes";
        case FieldType::Blob:
            return "Blob";
        case FieldType::Memo:
            return "Memo";
        case FieldType::Graphic:
            return "Graphic";
        default:
            return "Unknown";
    }
}

}  // namespace engine
