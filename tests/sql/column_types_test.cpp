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
    const char* nativeType;
    int width, decimals;  // -1: none
    bool binary;
    const char* postgreSql;
    const char* sqlite;
};

TEST(ColumnTypes, EachFieldTypeHasItsColumnTypeWithWidthAndDecimalsWhereTheTargetKeepsThem) {
    const TypeCase cases[] = {
        {"alpha / character", FieldType::String, 30, 0, "C", 30, -1, false, "VARCHAR(30)", "TEXT"},
        {"binary character", FieldType::String, 8, 0, "C", 8, -1, true, "BYTEA", "BLOB"},
        {"short", FieldType::SmallInt, 0, 0, "short", -1, -1, false, "SMALLINT", "INTEGER"},
        {"long", FieldType::Integer, 0, 0, "long", -1, -1, false, "INTEGER", "INTEGER"},
        {"auto-increment", FieldType::Integer, 0, engine::kSubAutoInc, "autoinc", -1, -1, false, "INTEGER", "INTEGER"},
        {"word", FieldType::Word, 0, 0, "", -1, -1, false, "INTEGER", "INTEGER"},
        {"logical", FieldType::Boolean, 0, 0, "L", 1, -1, false, "BOOLEAN", "INTEGER"},
        {"N(8,0)", FieldType::Float, 0, 0, "N", 8, 0, false, "INTEGER", "INTEGER"},
        {"F(10,0)", FieldType::Float, 0, 0, "F", 10, 0, false, "BIGINT", "INTEGER"},
        {"N(20,0)", FieldType::Float, 0, 0, "N", 20, 0, false, "NUMERIC(20,0)", "INTEGER"},
        {"N(8,2)", FieldType::Float, 0, 0, "N", 8, 2, false, "NUMERIC(8,2)", "NUMERIC"},
        {"N(2,3), more places than digits", FieldType::Float, 0, 0, "N", 2, 3, false, "NUMERIC(3,3)", "NUMERIC"},
        {"Paradox number", FieldType::Float, 0, 0, "number", -1, -1, false, "DOUBLE PRECISION", "REAL"},
        {"dBASE double", FieldType::Float, 0, 0, "O", 8, -1, false, "DOUBLE PRECISION", "REAL"},
        {"FoxPro double", FieldType::Float, 0, 0, "B", 8, 2, false, "DOUBLE PRECISION", "REAL"},
        {"money, currency", FieldType::Money, 0, engine::kSubMoney, "currency", -1, -1, false, "NUMERIC(19,4)",
         "NUMERIC"},
        {"BCD with 2 places", FieldType::Bcd, 0, 0, "bcd", -1, 2, false, "NUMERIC(32,2)", "NUMERIC"},
        {"date", FieldType::Date, 0, 0, "D", 8, -1, false, "DATE", "TEXT"},
        {"time", FieldType::Time, 0, 0, "time", -1, -1, false, "TIME", "TEXT"},
        {"timestamp", FieldType::DateTime, 0, 0, "T", 8, -1, false, "TIMESTAMP", "TEXT"},
        {"memo", FieldType::Memo, 10, engine::kSubMemo, "M", 10, -1, false, "TEXT", "TEXT"},
        {"binary memo", FieldType::Memo, 10, engine::kSubMemo, "M", 4, -1, true, "BYTEA", "BLOB"},
        {"formatted memo", FieldType::Blob, 10, engine::kSubFmtMemo, "fmtmemo", 10, -1, false, "BYTEA", "BLOB"},
        {"OLE", FieldType::Blob, 10, engine::kSubOleObj, "ole", 10, -1, false, "BYTEA", "BLOB"},
        {"graphic", FieldType::Graphic, 10, engine::kSubGraphic, "graphic", 10, -1, false, "BYTEA", "BLOB"},
        {"bytes", FieldType::Bytes, 16, 0, "bytes", 16, -1, false, "BYTEA", "BLOB"},
        {"varbinary", FieldType::VarBytes, 16, 0, "Q", 16, -1, false, "BYTEA", "BLOB"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DescribedField field;
        field.type = c.type;
        field.size = c.size;
        field.descriptor.subType = c.subType;
        field.descriptor.units1 = c.type == FieldType::Bcd ? 32 : c.size;  // BCD values hold 32 digits
        field.nativeType = c.nativeType;
        if (c.width >= 0) field.width = static_cast<std::uint16_t>(c.width);
        if (c.decimals >= 0) field.decimals = static_cast<std::uint16_t>(c.decimals);
        field.flags.binary = c.binary;
        EXPECT_EQ(sql::ColumnType(field, Dialect::PostgreSql), c.postgreSql);
        EXPECT_EQ(sql::ColumnType(field, Dialect::Sqlite), c.sqlite);
    }
}

}  // namespace
