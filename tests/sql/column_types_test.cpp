// The column type of each kind of field in both databases.

#include <gtest/gtest.h>

#include "sql/column_types.h"

namespace {

using engine::FieldType;
using sql::Dialect;

struct TypeCase {
    const char* name;
    FieldType type;
    std::uint16_t size;
    std::uint16_t subType;
    std::uint16_t units1, units2;
    bool binary;
    const char* postgreSql;
    const char* sqlite;
};

TEST(ColumnTypes, EachFieldTypeHasItsColumnTypeWithWidthAndDecimalsWhereTheTargetKeepsThem) {
    const TypeCase cases[] = {
        {"alpha / character", FieldType::String, 30, 0, 30, 0, false, "VARCHAR(30)", "TEXT"},
        {"binary character", FieldType::String, 8, 0, 8, 0, true, "BYTEA", "BLOB"},
        {"short", FieldType::SmallInt, 0, 0, 0, 0, false, "SMALLINT", "INTEGER"},
        {"long", FieldType::Integer, 0, 0, 0, 0, false, "INTEGER", "INTEGER"},
        {"auto-increment", FieldType::Integer, 0, engine::kSubAutoInc, 0, 0, false, "INTEGER", "INTEGER"},
        {"word", FieldType::Word, 0, 0, 0, 0, false, "INTEGER", "INTEGER"},
        {"logical", FieldType::Boolean, 0, 0, 0, 0, false, "BOOLEAN", "INTEGER"},
        {"N(8,0)", FieldType::Float, 0, 0, 8, 0, false, "INTEGER", "INTEGER"},
        {"N(10,0)", FieldType::Float, 0, 0, 10, 0, false, "BIGINT", "INTEGER"},
        {"N(20,0)", FieldType::Float, 0, 0, 20, 0, false, "NUMERIC(20,0)", "INTEGER"},
        {"N(8,2)", FieldType::Float, 0, 0, 8, 2, false, "NUMERIC(8,2)", "NUMERIC"},
        {"N(2,3), more places than digits", FieldType::Float, 0, 0, 2, 3, false, "NUMERIC(3,3)", "NUMERIC"},
        {"Paradox number, dBASE double", FieldType::Float, 0, 0, 0, 0, false, "DOUBLE PRECISION", "REAL"},
        {"money, currency", FieldType::Money, 0, engine::kSubMoney, 0, 0, false, "NUMERIC(19,4)", "NUMERIC"},
        {"BCD with 2 places", FieldType::Bcd, 0, 0, 32, 2, false, "NUMERIC(32,2)", "NUMERIC"},
        {"date", FieldType::Date, 0, 0, 0, 0, false, "DATE", "TEXT"},
        {"time", FieldType::Time, 0, 0, 0, 0, false, "TIME", "TEXT"},
        {"timestamp", FieldType::DateTime, 0, 0, 0, 0, false, "TIMESTAMP", "TEXT"},
        {"memo", FieldType::Memo, 10, engine::kSubMemo, 10, 0, false, "TEXT", "TEXT"},
        {"binary memo", FieldType::Memo, 10, engine::kSubMemo, 10, 0, true, "BYTEA", "BLOB"},
        {"formatted memo", FieldType::Blob, 10, engine::kSubFmtMemo, 10, 0, false, "BYTEA", "BLOB"},
        {"OLE", FieldType::Blob, 10, engine::kSubOleObj, 10, 0, false, "BYTEA", "BLOB"},
        {"graphic", FieldType::Graphic, 10, engine::kSubGraphic, 10, 0, false, "BYTEA", "BLOB"},
        {"bytes", FieldType::Bytes, 16, 0, 16, 0, false, "BYTEA", "BLOB"},
        {"varbinary", FieldType::VarBytes, 16, 0, 16, 0, false, "BYTEA", "BLOB"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DescribedField field;
        field.type = c.type;
        field.size = c.size;
        field.descriptor.subType = c.subType;
        field.descriptor.units1 = c.units1;
        field.descriptor.units2 = c.units2;
        field.flags.binary = c.binary;
        EXPECT_EQ(sql::ColumnType(field, Dialect::PostgreSql), c.postgreSql);
        EXPECT_EQ(sql::ColumnType(field, Dialect::Sqlite), c.sqlite);
    }
}

}  // namespace
