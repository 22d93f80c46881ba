#pragma once

#include <string>

#include "test_database.h"

struct pg_conn;

namespace sqltest {

// A connection to a PostgreSQL server; each StartOver makes a new schema and works in it.
class PostgreSqlDatabase : public TestDatabase {
  public:
    explicit PostgreSqlDatabase(const std::string& connection);
    ~PostgreSqlDatabase() override;
    // Empty when connected, else libpq's message.
    std::string ConnectionProblem() const;

    std::string Run(const std::string& statements) override;
    std::vector<std::string> Tables() override;
    std::vector<std::string> Columns(const std::string& table) override;
    std::vector<std::string> Values(const std::string& query) override;
    void StartOver() override;

  private:
    std::vector<std::string> FirstColumn(const char* query, const char* parameter = nullptr);
    pg_conn* connection = nullptr;
};

}  // namespace sqltest
