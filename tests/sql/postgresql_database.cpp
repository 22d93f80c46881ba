/*
 * Wraps one libpq connection for the SQL tests. Run executes statement text and returns the error
 * text instead of throwing, and rolls back any transaction left open. Tables, Columns and Values
 * all go through FirstColumn, which throws on failure and returns the first column as text.
 * StartOver moves the connection into a fresh schema, so later names land there.
 */
#include "postgresql_database.h"

#include <libpq-fe.h>

#include <stdexcept>

namespace sqltest {

// PQconnectdb returns a connection object even when connecting fails, so callers must check
// ConnectionProblem before running anything.
PostgreSqlDatabase::PostgreSqlDatabase(const std::string& connectionString)
    : connection(PQconnectdb(connectionString.c_str())) {}

PostgreSqlDatabase::~PostgreSqlDatabase() {
    PQfinish(connection);
}

std::string PostgreSqlDatabase::ConnectionProblem() const {
    return PQstatus(connection) == CONNECTION_OK ? std::string() : PQerrorMessage(connection);
}

std::string PostgreSqlDatabase::Run(const std::string& statements) {
    PGresult* result = PQexec(connection, statements.c_str());
    const ExecStatusType status = PQresultStatus(result);
    std::string error;
    // An empty statement text counts as success, so the error stays empty.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY)
        error = PQresultErrorMessage(result);
    PQclear(result);
    // A failed statement inside BEGIN leaves the connection in an aborted transaction; rolling
    // back returns it to idle, so the next Run starts clean and unfinished work is never
    // committed.
    if (PQtransactionStatus(connection) != PQTRANS_IDLE) PQclear(PQexec(connection, "ROLLBACK"));
    return error;
}

std::vector<std::string> PostgreSqlDatabase::FirstColumn(const char* query, const char* parameter) {
    // With no parameter the count is zero and &parameter is not read; results come back in text
    // format.
    PGresult* result = PQexecParams(connection, query, parameter ? 1 : 0, nullptr, &parameter, nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        const std::string message = PQresultErrorMessage(result);
        PQclear(result);
        throw std::runtime_error(message);
    }
    std::vector<std::string> values;
    // A NULL in the column comes back as an empty string.
    for (int row = 0; row < PQntuples(result); ++row) values.emplace_back(PQgetvalue(result, row, 0));
    PQclear(result);
    return values;
}

std::vector<std::string> PostgreSqlDatabase::Tables() {
    // Only ordinary tables of the current schema, in oid order, which follows the order they were
    // created.
    return FirstColumn(
        "SELECT c.relname FROM pg_class c WHERE c.relkind = 'r' AND c.relnamespace = "
        "current_schema()::regnamespace ORDER BY c.oid");
}

std::vector<std::string> PostgreSqlDatabase::Columns(const std::string& table) {
    // The table name goes in as $1, so it needs no quoting however odd it is.
    return FirstColumn(
        "SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() "
        "AND table_name = $1 ORDER BY ordinal_position",
        table.c_str());
}

std::vector<std::string> PostgreSqlDatabase::Values(const std::string& query) {
    return FirstColumn(query.c_str());
}

void PostgreSqlDatabase::StartOver() {
    // Connections of one process share the server; each place gets a name of its own.
    static int places = 0;
    // The counter is shared by every instance, giving load1, load2 and so on; earlier schemas stay
    // on the server.
    const std::string schema = "load" + std::to_string(++places);
    const std::string problem = Run("CREATE SCHEMA " + schema + "; SET search_path TO " + schema + ";");
    if (!problem.empty()) throw std::runtime_error(problem);
}

}  // namespace sqltest
