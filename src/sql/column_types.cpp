#include "sql/column_types.h"

#include <algorithm>
#include <optional>

namespace sql {

namespace {

// Digits and places of a dBASE numeric field (N, F); none for the binary number types (Paradox number,
// dBASE O, FoxPro B), which are doubles.
struct NumericShape {
    std::uint16_t width = 0;
    std::uint16_t decimals = 0;
};

std::optional<NumericShape> NumericShapeOf(const engine::DescribedField& field) {
    const bool numeric = field.nativeType == "N" || field.nativeType == "F";
    if (!numeric || !field.width) return std::nullopt;
    return NumericShape{*field.width, field.decimals.value_or(0)};
}

std::string WithPrecision(std::uint16_t precision, std::uint16_t scale) {
    // A scale above the precision is no column type anywhere; the digits then all sit after the point.
    const std::uint16_t digits = std::max(precision, scale);
    return "NUMERIC(" + std::to_string(digits) + "," + std::to_string(scale) + ")";
}

// A dBASE number without places is an integer; its width counts the sign too.
std::string NumericType(NumericShape shape, Dialect dialect) {
    if (dialect == Dialect::Sqlite) return shape.decimals == 0 ? "INTEGER" : "NUMERIC";
    if (shape.decimals == 0 && shape.width <= 9) return "INTEGER";
    if (shape.decimals == 0 && shape.width <= 18) return "BIGINT";
    return WithPrecision(shape.width, shape.decimals);
}

std::string Pick(Dialect dialect, const char* postgreSql, const char* sqlite) {
    return dialect == Dialect::PostgreSql ? postgreSql : sqlite;
}

std::string BlobType(const engine::DescribedField& field, Dialect dialect) {
    const bool text = field.descriptor.subType == engine::kSubMemo && !field.flags.binary;
    return text ? "TEXT" : Pick(dialect, "BYTEA", "BLOB");
}

std::string StringType(const engine::DescribedField& field, Dialect dialect) {
    if (field.flags.binary) return Pick(dialect, "BYTEA", "BLOB");
    if (dialect == Dialect::Sqlite || field.size == 0) return "TEXT";
    return "VARCHAR(" + std::to_string(field.size) + ")";
}

}  // namespace

std::string ColumnType(const engine::DescribedField& field, Dialect dialect) {
    using engine::FieldType;
    switch (field.type) {
        case FieldType::String:
            return StringType(field, dialect);
        case FieldType::SmallInt:
            return Pick(dialect, "SMALLINT", "INTEGER");
        case FieldType::Integer:
        case FieldType::Word:
            return "INTEGER";
        case FieldType::Boolean:
            return Pick(dialect, "BOOLEAN", "INTEGER");
        case FieldType::Float: {
            const auto shape = NumericShapeOf(field);
            return shape ? NumericType(*shape, dialect) : Pick(dialect, "DOUBLE PRECISION", "REAL");
        }
        case FieldType::Money:
            return Pick(dialect, "NUMERIC(19,4)", "NUMERIC");
        case FieldType::Bcd:
            return dialect == Dialect::Sqlite ? "NUMERIC"
                                              : WithPrecision(field.descriptor.units1, field.decimals.value_or(0));
        case FieldType::Date:
            return Pick(dialect, "DATE", "TEXT");
        case FieldType::Time:
            return Pick(dialect, "TIME", "TEXT");
        case FieldType::DateTime:
            return Pick(dialect, "TIMESTAMP", "TEXT");
        case FieldType::Memo:
        case FieldType::Blob:
            return BlobType(field, dialect);
        case FieldType::Bytes:
        case FieldType::VarBytes:
        case FieldType::Graphic:
        case FieldType::Unknown:
            break;
    }
    return Pick(dialect, "BYTEA", "BLOB");
}

bool CountsUpByItself(const engine::DescribedField& field) {
    return field.descriptor.subType == engine::kSubAutoInc || field.flags.autoIncrement;
}

bool HoldsText(const engine::DescribedField& field) {
    return field.type == engine::FieldType::String && !field.flags.binary;
}

}  // namespace sql
