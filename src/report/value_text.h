#pragma once

// How one value of a validity check becomes text, by the field's type.

#include <QDate>
#include <QString>
#include <cstdint>

#include "engine/engine_records.h"
#include "engine/table.h"

namespace report {

// Day numbers count from 1 = 1 January of year 1 (proleptic Gregorian calendar).
QDate DateFromDayNumber(std::int64_t dayNumber);

// The value in the system's regional formats; empty for types without a printable value.
QString ValueText(engine::FieldType type, const engine::ValueArea& value);

}  // namespace report
