#pragma once

namespace sql {

// The database a script is written for.
enum class Dialect { PostgreSql, Sqlite };

}  // namespace sql
