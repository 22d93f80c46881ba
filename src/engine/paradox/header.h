#pragma once

// The header shared by every Paradox file kind: tables (.DB), primary indexes (.PX), secondary
// indexes (.Xnn/.XGn) and their trees (.Ynn/.YGn).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/paradox/field_types.h"
#include "engine/read_error.h"

namespace engine::paradox {

enum FileType : std::uint8_t {
    kKeyedTable = 0,
    kPrimaryIndex = 1,
    kUnkeyedTable = 2,
    kSecondaryIndex = 3,
    kSecondaryTree = 4,
    kSecondaryIndexMaintained = 5,
    kCompositeIndex = 6,
    kCompositeTree = 7,
    kCompositeIndexMaintained = 8,
};

inline constexpr std::size_t kFixedHeaderSize = 0x58;
// The fixed part plus the block that files of version 4.0 and later add.
inline constexpr std::size_t kHeaderProbeSize = 0x78;

struct Header {
    std::uint16_t recordSize = 0;
    std::uint16_t headerSize = 0;
    std::uint8_t fileType = 0;
    std::uint8_t blockSizeKB = 0;
    std::uint32_t recordCount = 0;
    std::uint16_t fileBlocks = 0;      // data blocks the file holds, used or free
    std::uint16_t firstBlock = 0;      // first data block of the table's chain; 0 when it has none
    std::uint8_t firstIndexField = 0;  // secondary indexes: table field number of the first index field
    std::uint16_t keyFieldCount = 0;   // tables: key fields; secondary indexes: index fields + trailing key fields
    std::uint32_t passwordChecksum = 0;
    std::uint8_t sortOrder = 0;
    std::uint8_t changeCounter = 0;  // copied into the .VAL file written with this header
    std::uint8_t versionId = 0;
    std::uint8_t auxPasswords = 0;
    std::uint8_t indexFlags = 0;  // secondary indexes: sort flags
    bool hasVersion4Block = false;
    std::uint16_t codePage = 0;    // version 4.0 and later
    std::uint32_t updateTime = 0;  // version 4.0 and later: when the table was last changed (see native_facts.h)

    std::vector<FieldSpec> fields;
    std::vector<std::string> fieldNames;      // in the table's code page; tables and secondary indexes only
    std::vector<std::uint16_t> fieldNumbers;  // version 4.0 and later; tables and secondary indexes only
    std::string sortOrderName;                // the language driver's symbol; version 4.0 and later
    std::string indexName;                    // secondary indexes
};

bool IsTable(std::uint8_t fileType);
bool IsSecondaryIndex(std::uint8_t fileType);

// Cheap look at the fixed part: a known file type, version and block size. Needs kFixedHeaderSize bytes.
bool LooksLikeHeader(std::span<const std::uint8_t> head);
// Where the field counts end: a file shorter than this is too short to tell as a Paradox file.
inline constexpr std::size_t kFieldCountsEnd = 0x25;

// Looser: the fixed part, as far as the file reaches (at least to the field counts), fails at most one of the
// checks LooksLikeHeader and ParseHeader make there. Such a file is a damaged Paradox file rather than another
// kind, and ParseHeader names its defect.
bool StartsLikeHeader(std::span<const std::uint8_t> head);

// Parses a header from the first bytes of a file (at least its headerSize bytes when the file has them).
// A header that is cut short, inconsistent or absurd gives the defect.
Parsed<Header> ParseHeader(std::span<const std::uint8_t> bytes);
// Reads the header from the start of a file, as many bytes as it declares.
Parsed<Header> ReadHeader(const ByteSource& file);

}  // namespace engine::paradox
