#include "sql/index_key.h"

#include "sql/column_types.h"
#include "sql/key_expression.h"
#include "sql/sql_text.h"

namespace sql {

namespace {

std::string IgnoringCase(const std::string& quotedColumn, Dialect dialect) {
    return dialect == Dialect::PostgreSql ? "lower(" + quotedColumn + ")" : quotedColumn + " COLLATE NOCASE";
}

IndexKey FieldListKey(const engine::DescribedIndex& index, const std::vector<Column>& columns, Dialect dialect) {
    if (index.fields.empty()) return {{}, "it names no key field"};
    IndexKey key;
    for (const std::string& name : index.fields) {
        const Column* column = FindColumn(columns, name);
        if (!column) return {{}, "its key field '" + name + "' is not a field of the table"};
        std::string part = QuoteIdentifier(column->name);
        if (index.caseInsensitive && HoldsText(*column->field)) part = IgnoringCase(part, dialect);
        if (index.descending) part += " DESC";
        key.sql += (key.sql.empty() ? "" : ", ") + part;
    }
    return key;
}

}  // namespace

IndexKey KeyOf(const engine::DescribedIndex& index, const std::vector<Column>& columns, Dialect dialect) {
    if (!index.filter.empty()) return {{}, "its FOR condition " + index.filter + " is not translated"};
    if (index.expression.empty()) return FieldListKey(index, columns, dialect);
    const KeyExpression expression = TranslateKeyExpression(index.expression, columns);
    if (!expression.problem.empty()) return {{}, "its key " + index.expression + ": " + expression.problem};
    return {"(" + expression.sql + ")" + (index.descending ? " DESC" : ""), {}};
}

}  // namespace sql
