#pragma once

// Writes small dBASE files for tests: a .DBF header (any version, level-7 field properties included),
// a production index (.MDX) with its tag headers, and memo file headers.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct DbfFieldLayout {
    std::string name;
    char type = 'C';
    std::uint8_t width = 10;
    std::uint8_t decimals = 0;
    std::uint8_t foxProFlags = 0;         // byte 18 of a FoxPro descriptor
    std::uint32_t autoIncrementNext = 0;  // bytes 19-22 of a FoxPro descriptor
    std::uint8_t autoIncrementStep = 0;   // byte 23 of a FoxPro descriptor
};

// One level-7 standard property: 1 required, 2 minimum, 3 maximum, 4 default; data in the field's record form.
struct DbfProperty {
    std::uint16_t generation = 0;
    std::uint16_t fieldNumber = 1;
    std::uint8_t property = 1;
    std::vector<std::uint8_t> data;
};

struct DbfLayout {
    std::uint8_t version = 0x03;
    std::array<std::uint8_t, 3> lastUpdate = {126, 1, 1};  // years since 1900, month, day: 1 January 2026
    std::uint32_t recordCount = 0;
    std::vector<DbfFieldLayout> fields;
    std::uint8_t languageDriverId = 0;
    std::string level7DriverName;  // versions whose low three bits are 4
    bool encrypted = false;
    bool productionIndex = false;
    std::vector<DbfProperty> properties;
    std::optional<std::uint8_t> terminator = 0x0D;  // nothing: the header ends right after the descriptors
    std::string databaseContainer;                  // Visual FoxPro: the backlink after the descriptors
};

bool IsLevel7(std::uint8_t version);

// Header, blank records and the end-of-file byte.
std::vector<std::uint8_t> BuildDbf(const DbfLayout& layout);

struct MdxTagLayout {
    std::string name;
    std::string expression;
    std::string forCondition;
    bool unique = false;  // the unique flag of the tag header
    bool descending = false;
    std::uint8_t uniqueByte = 0;  // byte 23 of the tag header: some writers mark a unique tag only there
};

// A dBASE IV production index holding the tags' headers (no keys).
std::vector<std::uint8_t> BuildMdx(const std::vector<MdxTagLayout>& tags);

// The first block of a dBASE IV/5/7 memo file (.DBT) and of a FoxPro memo file (.FPT).
std::vector<std::uint8_t> BuildDbt(std::uint16_t blockSize);
std::vector<std::uint8_t> BuildFpt(std::uint16_t blockSize);

}  // namespace testsupport
