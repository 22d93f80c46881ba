#pragma once

// Names that must differ within one scope: columns within a table, tables and indexes within a script.

#include <set>
#include <string>
#include <string_view>

namespace sql {

// PostgreSQL keeps the first 63 bytes of a name; longer names would silently meet each other.
inline constexpr std::size_t kMaxNameBytes = 63;

class UniqueNames {
  public:
    // The wanted name, cut to kMaxNameBytes at a character boundary, or with "_2", "_3", ... when that is taken
    // already. Names are compared ignoring ASCII case, as SQLite compares them.
    std::string Take(std::string_view wanted);

  private:
    std::set<std::string> taken;  // lower-cased
};

}  // namespace sql
