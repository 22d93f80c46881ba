#include "sql/columns.h"

#include "engine/ascii_case.h"

namespace sql {

const Column* FindColumn(const std::vector<Column>& columns, std::string_view fieldName) {
    for (const Column& column : columns)
        if (column.field->name == fieldName) return &column;
    for (const Column& column : columns)
        if (engine::EqualNoCase(column.field->name, fieldName)) return &column;
    return nullptr;
}

}  // namespace sql
