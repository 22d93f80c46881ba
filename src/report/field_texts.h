#pragma once

// The short texts the report prints about a table and its fields.

#include <QString>
#include <cstdint>
#include <vector>

#include "engine/engine_records.h"
#include "engine/table.h"

namespace report {

// n in decimal when above 0, else "None".
QString SizeText(std::int32_t n);
QString YesNoText(bool flag);
// The marker when flag is set, else nothing.
QString IndexMarkText(bool flag, const QString& marker);
// The table's language driver name, or "Unknown".
QString LanguageDriverText(const engine::Table& table);

// Type names and validity-check values of the fields of one open table. Each field is paired with its own
// descriptor and checks by its position in the table, also when fields before it have no field object.
class FieldTexts {
  public:
    // Reads the table's validity checks through the engine. Throws EDatabaseError when one cannot be read.
    FieldTexts(const engine::Table& openTable, const std::vector<engine::FieldDescriptor>& fieldDescriptors,
               int validityCheckCount);

    QString FieldTypeName(int fieldIndex, engine::FieldType type) const;
    QString MinValueText(int fieldIndex, engine::FieldType type) const;
    QString MaxValueText(int fieldIndex, engine::FieldType type) const;
    QString DefaultValueText(int fieldIndex, engine::FieldType type) const;

  private:
    enum class Bound { Minimum, Maximum, Default };
    QString CheckValueText(int fieldIndex, engine::FieldType type, Bound bound) const;
    int FieldNumber(int fieldIndex) const;

    const engine::Table& table;
    const std::vector<engine::FieldDescriptor>& descriptors;
    std::vector<engine::ValidityCheck> checks;
};

}  // namespace report
