#pragma once

// The .DBF header: fixed part, level-7 extension and field descriptors (dBASE III+ to level 7, FoxPro).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/read_error.h"

namespace engine::dbase {

enum class DbfFlavor {
    DbaseII,  // recognised only to be refused: its header has another layout
    Dbase,    // dBASE III+, IV and 5 (32-byte field descriptors)
    Level7,   // dBASE level 7 (48-byte field descriptors, driver name in the header)
    FoxPro,   // FoxPro and Visual FoxPro
};

inline constexpr std::size_t kDbfFixedHeaderSize = 32;
inline constexpr std::size_t kLevel7HeaderSize = 68;

struct DbfField {
    std::string rawName;  // in the table's code page, without padding
    char type = 0;        // type letter as stored
    std::uint16_t width = 0;
    std::uint8_t decimals = 0;
    bool systemColumn = false;            // a hidden Visual FoxPro column such as _NullFlags
    bool autoIncrement = false;           // Visual FoxPro integer with a next value
    bool nullable = false;                // Visual FoxPro: may hold .NULL., told by a bit of the _NullFlags column
    bool binary = false;                  // Visual FoxPro: kept as bytes, never translated between code pages
    std::uint32_t autoIncrementNext = 0;  // autoIncrement: the value the next record gets
    std::uint8_t autoIncrementStep = 0;   // autoIncrement: what each record adds
};

struct DbfHeader {
    std::uint8_t version = 0;
    DbfFlavor flavor = DbfFlavor::Dbase;
    // Stored as years since 1900 or, by many writers, the year modulo 100: 0 to 79 count from 2000. Nothing when
    // the bytes make no date (zeros, a thirteenth month).
    std::optional<CalendarDate> lastUpdate;
    std::uint32_t recordCount = 0;
    std::uint16_t headerLength = 0;
    std::uint16_t recordLength = 0;  // includes the deletion flag
    bool encrypted = false;
    bool hasProductionIndex = false;  // dBASE: a .MDX; FoxPro: a structural .CDX
    std::uint8_t languageDriverId = 0;
    std::string languageDriverName;  // level 7 only
    std::vector<DbfField> fields;
    // Visual FoxPro: the database container (.DBC) the table belongs to, as its header names it (a path relative
    // to the table's folder, in the table's code page); empty for a free table.
    std::string databaseContainer;
    // Level 7: offset of the field properties structure within the header; 0 when there is none.
    std::size_t propertiesOffset = 0;
    std::vector<std::string> warnings;
};

// The kind of table a version byte stands for; nothing for a byte no dBASE or FoxPro program writes.
std::optional<DbfFlavor> FlavorOfVersion(std::uint8_t version);

// Visual FoxPro (3 and later), whose headers carry a database container backlink and field flags.
bool IsVisualFoxPro(std::uint8_t version);

// Cheap probe on the first bytes of a file; with 128 bytes it tells a table from a memo file.
bool LooksLikeDbf(std::span<const std::uint8_t> head);
// Looser: a table's version byte and a date of last update. Such a file is a damaged table rather than another
// kind, and ParseDbfHeader names its defect.
bool StartsLikeDbf(std::span<const std::uint8_t> head);

// The header length stored in the first bytes, or nothing when they are too few.
std::optional<std::uint16_t> DeclaredHeaderLength(std::span<const std::uint8_t> head);

// Reads the header from the file's first bytes (its whole header, or all of a shorter file).
Parsed<DbfHeader> ParseDbfHeader(std::span<const std::uint8_t> header);

}  // namespace engine::dbase
