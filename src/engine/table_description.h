#pragma once

// Everything a file reader learns about a table from its headers and companion files.
// The format readers (paradox/, dbase/) fill it; Table serves it through the engine's calls.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/engine_records.h"
#include "engine/table_relations.h"
#include "engine/warning.h"

namespace engine {

enum IndexOption : unsigned {
    kIndexPrimary = 1,
    kIndexUnique = 2,
    kIndexDescending = 4,
    kIndexCaseInsensitive = 8,
    kIndexExpression = 16,
};

struct IndexDef {
    std::string name;        // UTF-8
    std::string fields;      // key field names joined by ";"; empty for an expression index
    std::string expression;  // key expression of an expression index, else empty
    std::string filter;      // FOR condition of a dBASE tag, else empty
    unsigned options = 0;    // IndexOption bits
    bool maintained = true;
};

// What Visual FoxPro keeps about a field beyond its type; all false and 0 for other tables.
struct FieldFlags {
    bool nullable = false;        // may hold .NULL.
    bool binary = false;          // character or memo data kept as bytes, never translated between code pages
    bool autoIncrement = false;   // the integer counts up by itself
    std::uint32_t nextValue = 0;  // autoIncrement: the value the next record gets
    std::uint8_t step = 0;        // autoIncrement: what each record adds
};

// The format version of the one kind of table whose fields carry flags (FieldFlags).
inline constexpr const char* kVisualFoxPro = "Visual FoxPro";

// A field as its own format declares it, for readers who know that format or move the table to another.
struct NativeField {
    std::string type;                       // dBASE: the type letter; Paradox: "alpha", "short", "bcd", ...
    std::optional<std::uint16_t> width;     // where the type declares a length
    std::optional<std::uint16_t> decimals;  // where the type declares digits after the point
};

struct TableDescription {
    TableProperties properties;
    std::uint32_t recordCount = 0;
    bool hasLanguageDriver = false;
    LanguageDriverInfo languageDriver;
    std::string textEncoding;     // what the text below was converted from: "cp1252", or the encoding the user chose
    bool encodingChosen = false;  // the user's encoding overrode the table's own code page
    std::vector<std::string> fieldNames;        // UTF-8, one per field in table order
    std::vector<FieldDescriptor> descriptors;   // parallel to fieldNames
    std::vector<bool> keyFields;                // parallel: key field of the index the table is open on
    std::vector<FieldFlags> fieldFlags;         // parallel for dBASE and FoxPro tables; empty for Paradox
    std::vector<NativeField> nativeFields;      // parallel
    std::vector<IndexDef> indexes;              // the engine's order: primary first
    std::vector<ValidityCheck> validityChecks;  // properties.validityCheckCount == size()
    TableRelations relations;                   // Paradox: from the .VAL file
    std::vector<Warning> warnings;              // defects of companion files, stale files, etc.
    // Visual FoxPro: the database container (.DBC) the table belongs to, as its header names it; empty for a
    // free table and for other formats.
    std::string databaseContainer;
    std::string formatVersion;               // "dBASE IV", "Visual FoxPro", "Paradox 7", ...
    std::optional<CalendarDate> lastUpdate;  // as the header keeps it; nothing when it keeps none we can read
};

}  // namespace engine
