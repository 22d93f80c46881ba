#pragma once

// What the engine knows about one open table, as typed values: the model that every output renders
// (the printed report, --describe as JSON and text).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/check_value.h"
#include "engine/engine_records.h"
#include "engine/table.h"
#include "engine/table_relations.h"
#include "engine/warning.h"

namespace engine {

struct TableFacts {
    std::string type;  // "PARADOX", "DBASE", "FOXPRO"
    std::optional<LanguageDriverInfo> languageDriver;
    std::string textEncoding;     // what the table's text was converted from: "cp1252", or the user's encoding
    bool encodingChosen = false;  // the user's encoding overrode the table's own code page
    std::uint32_t recordCount = 0;
    std::uint16_t physicalRecordSize = 0;
    std::uint16_t logicalRecordSize = 0;
    std::uint16_t blockSizeKB = 0;
    std::uint16_t primaryKeySize = 0;
    std::uint16_t passwordCount = 0;
    bool uniDirectional = false;
    bool strictIntegrity = false;
    // Visual FoxPro: the database container (.DBC) the table belongs to, as its header names it; empty for a
    // free table and for other formats.
    std::string databaseContainer;
    std::string formatVersion;  // "dBASE III", "FoxPro", "Paradox 5", ...
    std::optional<CalendarDate> lastUpdate;

    // Whether the fields' flags say anything: other formats keep none, so theirs are all false.
    bool KeepsFieldFlags() const { return formatVersion == kVisualFoxPro; }
};

// A field that has a field object, with what its descriptor and validity checks say.
struct DescribedField {
    std::uint16_t number = 0;  // 1-based position in the table
    std::string name;
    FieldType type = FieldType::Unknown;
    std::string typeName;  // "String", "Auto-Inc", ...
    std::uint16_t size = 0;
    FieldDescriptor descriptor;
    // The field as its own format declares it (see NativeField); nothing when the engine does not know it.
    std::optional<std::string> nativeType;
    std::optional<std::uint16_t> width;
    std::optional<std::uint16_t> decimals;
    bool required = false;
    CheckValue minimum;
    CheckValue maximum;
    CheckValue defaultValue;
    bool indexed = false;  // key field of the index the table is open on
    FieldFlags flags;      // Visual FoxPro: nullable, binary, auto-increment; all false for other formats
};

struct DescribedIndex {
    std::string name;
    std::vector<std::string> fields;  // key field names; none for an expression index
    std::string expression;           // key expression of an expression index, else empty
    std::string filter;               // FOR condition of a dBASE tag, else empty
    bool primary = false;
    bool unique = false;
    bool descending = false;
    bool caseInsensitive = false;
    bool maintained = true;

    // The key field names as the engine lists them, joined by ";".
    std::string JoinedFields() const;
};

struct DescribedTable {
    TableFacts facts;
    std::vector<DescribedField> fields;   // in table order
    std::vector<DescribedIndex> indexes;  // the engine's order: primary first
    TableRelations relations;
    std::vector<Warning> warnings;
};

// Reads the table through the engine's calls. When several validity checks name one field, the last that
// carries a value gives it. Throws EDatabaseError naming the file and the engine's result when a call fails.
DescribedTable Describe(const Table& table);

}  // namespace engine
