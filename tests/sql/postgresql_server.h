#pragma once

// A PostgreSQL server of the test's own: its cluster, socket and log in a temporary folder, reached through
// a Unix socket only (no TCP), stopped when the object goes. Run as root, the server runs as the unprivileged
// user nobody, as PostgreSQL demands.

#include <string>

#include "scratch_directory.h"

namespace sqltest {

class PostgreSqlServer {
  public:
    // Why no server can run here (empty when one can): the server programs are missing.
    static std::string Unavailable();

    PostgreSqlServer();
    ~PostgreSqlServer();
    PostgreSqlServer(const PostgreSqlServer&) = delete;
    PostgreSqlServer& operator=(const PostgreSqlServer&) = delete;

    bool Running() const { return running; }
    // What the server programs said, for a failed test's message.
    std::string Log() const;
    // libpq's connection string for the superuser's database.
    std::string Connection() const;

  private:
    bool RunServerProgram(const std::string& program, const std::vector<std::string>& arguments) const;

    testsupport::ScratchDirectory folder;
    bool running = false;
};

}  // namespace sqltest
