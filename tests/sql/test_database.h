#pragma once

// A real database that the tests load scripts into: SQLite in process, or a PostgreSQL server of the test's own.

#include <string>
#include <vector>

namespace sqltest {

class TestDatabase {
  public:
    virtual ~TestDatabase() = default;
    // Runs the statements; the database's message when one fails (its transaction is rolled back), else empty.
    virtual std::string Run(const std::string& statements) = 0;
    // The tables of the current place, and a table's columns in their order.
    virtual std::vector<std::string> Tables() = 0;
    virtual std::vector<std::string> Columns(const std::string& table) = 0;
    // The first column of a query's rows, as text.
    virtual std::vector<std::string> Values(const std::string& query) = 0;
    // An empty place for the next script: no table of an earlier one is seen.
    virtual void StartOver() = 0;
};

}  // namespace sqltest
