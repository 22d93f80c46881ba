#pragma once

// The short texts the report prints about a table and its fields.

#include <QString>
#include <cstdint>

#include "engine/described_table.h"

namespace report {

// n in decimal when above 0, else "None".
QString SizeText(std::int32_t n);
QString YesNoText(bool flag);
// The marker when flag is set, else nothing.
QString IndexMarkText(bool flag, const QString& marker);
// The table's language driver name, or "Unknown".
QString LanguageDriverText(const engine::TableFacts& facts);

// The field's type name: "String", "Auto-Inc", ...
QString FieldTypeName(const engine::DescribedField& field);
// The field's values from its validity checks, in the system's regional formats; empty when it has none.
QString MinValueText(const engine::DescribedField& field);
QString MaxValueText(const engine::DescribedField& field);
QString DefaultValueText(const engine::DescribedField& field);

}  // namespace report
