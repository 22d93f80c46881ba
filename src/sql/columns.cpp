#include "sql/columns.h"

#include <algorithm>

namespace sql {

namespace {

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

const Column* FindColumn(const std::vector<Column>& columns, std::string_view fieldName) {
    for (const Column& column : columns)
        if (column.field->name == fieldName) return &column;
    for (const Column& column : columns)
        if (EqualIgnoringAsciiCase(column.field->name, fieldName)) return &column;
    return nullptr;
}

}  // namespace sql
