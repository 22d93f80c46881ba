#pragma once

#include <string>

#include "engine/check_value.h"

namespace engine {

// A validity-check value as the describing outputs write it: integers in decimal, numbers in the shortest form that
// reads back the same, dates and times in ISO 8601 (2020-02-01, 01:00:01.000, 2020-02-01T01:00:01.000), Booleans as
// true or false, text as it is; empty for no value.
std::string CheckValueText(const CheckValue& value);

}  // namespace engine
