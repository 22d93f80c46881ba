#pragma once

// Writes small Paradox tables for tests: the .DB header, .PX, .Xnn/.XGn index headers and the .VAL file.
// Only headers are written (the tables have no data blocks), which is all the engine reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ScratchDirectory;

struct PxField {
    std::string name;
    std::uint8_t type = 0;  // Paradox type byte
    std::uint8_t size = 0;  // size byte as the header stores it
};

// One record of the .VAL file; values in the record encoding of the field (see the Encode... helpers).
struct PxCheck {
    std::uint8_t fieldIndex = 0;  // 0-based
    bool required = false;
    std::vector<std::uint8_t> minimum;  // empty: none
    std::vector<std::uint8_t> maximum;
    std::vector<std::uint8_t> defaultValue;
    std::string picture;
    std::string lookupTable{};     // empty: no table lookup
    std::uint8_t lookupFlags = 0;  // 0x01 all corresponding fields, 0x02 help and fill
};

// A referential-integrity rule in the .VAL of its child table (version 4.x and later).
struct PxReference {
    std::string name;
    std::string parentTable;  // file name
    bool cascade = true;
    std::vector<std::uint16_t> fields;  // 1-based, the child's
    std::vector<std::uint16_t> parentFields;
    std::optional<std::uint32_t> storedUpdateRule{};  // written instead of cascade's 1 or 0
};

// A rule seen from its parent, in the parent's .VAL.
struct PxDependent {
    std::string name;
    std::string childTable;
    std::vector<std::uint16_t> childFields;
};

// A secondary index: unnamed with one field gives .Xnn, named gives .XGn (in the order of the named ones).
struct PxIndex {
    std::vector<std::uint16_t> fieldNumbers;  // 1-based table field numbers
    std::string name;
    bool maintained = true;
    std::uint8_t flags = 0;            // header byte 0x55: 0x01 case-insensitive, 0x10 descending, 0x20 unique
    bool descendingFieldMark = false;  // bit 15 on the first field number
};

struct PxTable {
    std::uint8_t versionId = 12;  // 3 = 3.0, 4 = 3.5, 9 = 4.x, 11 = 5.x, 12 = 7.x
    std::vector<PxField> fields;
    std::uint16_t keyFields = 0;
    std::uint32_t recordCount = 0;
    std::uint8_t blockSizeKB = 2;
    std::string sortOrderName = "ascii";  // version 4.x and later
    std::uint8_t sortOrder = 0;
    std::uint16_t codePage = 437;
    std::uint32_t updateTime = 0;   // version 4.x and later: header bytes 0x60-0x63
    std::string password;           // empty: not protected
    std::uint8_t auxPasswords = 0;  // with a password, 256 bytes of crypt information follow the field names
    std::uint8_t changeCounter = 1;
    bool writePrimaryIndex = true;
    bool writeIndexTrees = true;  // the .Ynn/.YGn file beside each secondary index
    bool writeBlobFile = true;    // the .MB file of a table with blob fields
    std::vector<PxCheck> checks;  // a .VAL file is written when there are checks, references or dependents
    std::vector<PxReference> references;
    std::vector<PxDependent> dependents;
    std::uint8_t validityChangeCounter = 1;
    std::vector<PxIndex> indexes;
};

std::vector<std::uint8_t> ParadoxTableHeader(const PxTable& table);
std::vector<std::uint8_t> ParadoxPrimaryIndexHeader(const PxTable& table);
std::vector<std::uint8_t> ParadoxSecondaryIndexHeader(const PxTable& table, const PxIndex& index);
std::vector<std::uint8_t> ParadoxIndexTreeHeader(const PxTable& table, const PxIndex& index);
std::vector<std::uint8_t> ParadoxValidityFile(const PxTable& table);
// The extension of an index file: ".X03", ".XG0" (namedOrdinal counts the named indexes before it).
std::string SecondaryIndexExtension(const PxIndex& index, int namedOrdinal);

// Writes <stem>.DB and its companions into dir and returns the table's path.
std::string WriteParadoxTable(const ScratchDirectory& dir, const std::string& stem, const PxTable& table);

// Values in the record encoding of their type.
std::vector<std::uint8_t> EncodeAlpha(const std::string& bytes, std::uint8_t size);
std::vector<std::uint8_t> EncodeShort(std::int16_t value);
std::vector<std::uint8_t> EncodeLong(std::int32_t value);  // Long, Auto-Inc, Date (day number), Time (ms)
std::vector<std::uint8_t> EncodeNumber(double value);      // Number, Money, Timestamp (ms)
std::vector<std::uint8_t> EncodeLogical(bool value);
// digits: the 32 digits of the value, the last `decimals` of them after the point.
std::vector<std::uint8_t> EncodeBcd(bool negative, const std::string& digits, std::uint8_t decimals);

}  // namespace testsupport
