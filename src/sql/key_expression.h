#pragma once

// dBASE and FoxPro key expressions in SQL, where they are simple: field names, "+" of text and UPPER().

#include <string>
#include <string_view>
#include <vector>

#include "sql/columns.h"

namespace sql {

struct KeyExpression {
    std::string sql;      // the expression in SQL; empty when it is not translated
    bool isText = false;  // the expression's value is text
    std::string problem;  // why it is not translated
};

KeyExpression TranslateKeyExpression(std::string_view expression, const std::vector<Column>& columns);

}  // namespace sql
