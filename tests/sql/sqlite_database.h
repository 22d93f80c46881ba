#pragma once

#include <memory>

#include "test_database.h"

struct sqlite3;

namespace sqltest {

// An SQLite database in memory, a new one at each StartOver.
class SqliteDatabase : public TestDatabase {
  public:
    SqliteDatabase();
    ~SqliteDatabase() override;
    std::string Run(const std::string& statements) override;
    std::vector<std::string> Tables() override;
    std::vector<std::string> Columns(const std::string& table) override;
    std::vector<std::string> Values(const std::string& query) override;
    void StartOver() override;

  private:
    std::vector<std::string> FirstColumn(const char* query, const char* parameter = nullptr);
    sqlite3* db = nullptr;
};

}  // namespace sqltest
