#pragma once

// Field names that a table holds more than once: both formats compare them without regard to case.

#include <string>
#include <vector>

namespace engine {

// Each repeated name once, as first spelt, with a warning text for it ("field name X appears 2 times").
std::vector<std::string> DuplicateFieldNameWarnings(const std::vector<std::string>& fieldNames);

}  // namespace engine
