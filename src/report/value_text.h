#pragma once

// How one value of a validity check becomes text, in the system's regional formats.

#include <QString>

#include "engine/check_value.h"

namespace report {

// Dates in the short date format, times in the long time format (a date-time at midnight is its date alone),
// numbers with 15 significant digits, text cut to 255 characters; empty for no value.
QString ValueText(const engine::CheckValue& value);

}  // namespace report
