#include "engine/dbase/foxpro_fields.h"

#include <algorithm>
#include <string_view>

#include "engine/ascii_case.h"

namespace engine::dbase {

namespace {

bool HasNullFlagsColumn(const std::vector<DbfField>& fields) {
    return std::any_of(fields.begin(), fields.end(), [](const DbfField& field) {
        return field.systemColumn && EqualNoCase(field.rawName, "_NullFlags");
    });
}

bool HoldsText(char type) {
    return std::string_view("CMV").find(type) != std::string_view::npos;
}

}  // namespace

std::vector<FieldFlags> FieldFlagsOf(const std::vector<DbfField>& fields) {
    const bool nullsKept = HasNullFlagsColumn(fields);
    std::vector<FieldFlags> flags;
    for (const DbfField& field : fields) {
        FieldFlags f;
        f.nullable = field.nullable && nullsKept && !field.systemColumn;
        f.binary = field.binary && HoldsText(field.type);
        f.autoIncrement = field.autoIncrement;
        f.nextValue = field.autoIncrementNext;
        f.step = field.autoIncrementStep;
        flags.push_back(f);
    }
    return flags;
}

std::vector<std::size_t> NullableWithoutNullFlags(const std::vector<DbfField>& fields) {
    std::vector<std::size_t> positions;
    if (HasNullFlagsColumn(fields)) return positions;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].nullable) positions.push_back(i);
    return positions;
}

}  // namespace engine::dbase
