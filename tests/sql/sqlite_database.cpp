#include "sqlite_database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sqltest {

SqliteDatabase::SqliteDatabase() {
    StartOver();
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(db);
}

void SqliteDatabase::StartOver() {
    sqlite3_close(db);
    db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) throw std::runtime_error("SQLite cannot open a database in memory");
    // SQLite holds foreign keys only on a connection that asks for it.
    if (sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("SQLite cannot hold foreign keys");
}

std::string SqliteDatabase::Run(const std::string& statements) {
    char* message = nullptr;
    if (sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
    std::string error = message ? message : "unknown SQLite error";
    sqlite3_free(message);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
}

std::vector<std::string> SqliteDatabase::FirstColumn(const char* query, const char* parameter) {
    sqlite3_stmt* statement = nullptr;
    std::vector<std::string> values;
    if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    if (parameter) sqlite3_bind_text(statement, 1, parameter, -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW)
        values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return values;
}

std::vector<std::string> SqliteDatabase::Tables() {
    return FirstColumn("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
}

std::vector<std::string> SqliteDatabase::Columns(const std::string& table) {
    return FirstColumn("SELECT name FROM pragma_table_info(?1) ORDER BY cid", table.c_str());
}

std::vector<std::string> SqliteDatabase::Values(const std::string& query) {
    return FirstColumn(query.c_str());
}

}  // namespace sqltest
