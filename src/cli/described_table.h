#pragma once

// What --describe reports about one table, independent of how it is laid out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "engine/table.h"

namespace cli {

// A validity-check value as a JSON-like value. Dates and times are text in ISO form.
struct DescribedValue {
    enum class Kind { Null, Boolean, Integer, Number, Text };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    double number = 0;
    std::string text;
};

struct DescribedField {
    std::string name;
    std::string type;  // the report's type name
    std::uint16_t size = 0;
    engine::FieldDescriptor descriptor;
    bool required = false;
    DescribedValue minimum;
    DescribedValue maximum;
    DescribedValue defaultValue;
    bool indexed = false;
};

struct DescribedIndex {
    engine::IndexDef definition;
    std::vector<std::string> fields;
};

struct DescribedTable {
    std::string file;   // as given on the command line
    std::string error;  // set when the table could not be read; nothing else is then
    engine::TableProperties properties;
    std::optional<engine::LanguageDriverInfo> languageDriver;
    std::uint32_t recordCount = 0;
    std::vector<engine::Warning> warnings;
    std::vector<DescribedField> fields;
    std::vector<DescribedIndex> indexes;
};

// The value of a value area for a field of the given type; Null for types without values and unreadable ones.
DescribedValue ValueOf(engine::FieldType type, const engine::ValueArea& area);

// Collects what the engine's calls report about an open table.
DescribedTable Describe(const std::string& file, const engine::Table& table);

}  // namespace cli
