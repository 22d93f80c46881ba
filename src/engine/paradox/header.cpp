#include "engine/paradox/header.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "engine/byte_reader.h"

namespace engine::paradox {

namespace {

constexpr std::uint8_t kFirstVersionId = 3;    // Paradox 3.0
constexpr std::uint8_t kLastVersionId = 12;    // Paradox 7
constexpr std::uint8_t kVersion4Id = 5;        // from here on: version 4 block, field numbers, sort order name
constexpr std::uint8_t kLongTableNameId = 12;  // from here on the stored table name takes 261 bytes
constexpr std::uint8_t kMaxBlockSizeKB = 32;
// Paradox tables have at most 255 fields.
constexpr std::int16_t kMaxFieldCount = 255;
constexpr std::size_t kVersionOffset = 0x39;
// Index trees and the primary index add block number, statistics and an unused word to every entry.
constexpr std::uint16_t kIndexEntryOverhead = 6;
// Longest language driver symbol we accept; real ones have at most 8 characters.
constexpr std::size_t kMaxSortOrderName = 31;

bool IsIndexTree(std::uint8_t fileType) {
    return fileType == kPrimaryIndex || fileType == kSecondaryTree || fileType == kCompositeTree;
}

// Reads a zero-terminated string; nothing when the bytes end before the zero.
std::optional<std::string> ReadTerminated(ByteReader& reader, std::size_t maxLength) {
    std::string out;
    while (reader.remaining() > 0) {
        const std::uint8_t c = reader.U8();
        if (c == 0) return out;
        if (out.size() == maxLength) return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return std::nullopt;
}

bool IsPrintable(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

struct Trailer {
    std::vector<std::uint16_t> fieldNumbers;
    std::string sortOrderName;
    std::string indexName;
};

// Field numbers, sort order name and index name, read from a given offset; nothing when they do not fit there.
std::optional<Trailer> ReadTrailer(ByteReader reader, std::size_t offset, std::size_t fieldCount, bool withIndexName) {
    reader.Seek(offset);
    Trailer trailer;
    trailer.fieldNumbers.reserve(fieldCount);
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const std::uint16_t number = reader.U16LE();
        // Bit 15 marks a descending index field; the rest must name a field.
        if ((number & 0x7FFF) == 0) return std::nullopt;
        trailer.fieldNumbers.push_back(number);
    }
    if (!reader.ok()) return std::nullopt;
    auto sortOrderName = ReadTerminated(reader, kMaxSortOrderName);
    if (!sortOrderName || !IsPrintable(*sortOrderName)) return std::nullopt;
    trailer.sortOrderName = *sortOrderName;
    if (withIndexName) {
        auto indexName = ReadTerminated(reader, reader.remaining());
        if (!indexName) return std::nullopt;
        trailer.indexName = *indexName;
    }
    return trailer;
}

}  // namespace

bool IsTable(std::uint8_t fileType) {
    return fileType == kKeyedTable || fileType == kUnkeyedTable;
}

bool IsSecondaryIndex(std::uint8_t fileType) {
    return fileType == kSecondaryIndex || fileType == kSecondaryIndexMaintained || fileType == kCompositeIndex ||
           fileType == kCompositeIndexMaintained;
}

bool LooksLikeHeader(std::span<const std::uint8_t> head) {
    if (head.size() < kFixedHeaderSize) return false;
    const std::uint8_t fileType = head[0x04];
    const std::uint8_t blockSizeKB = head[0x05];
    const std::uint8_t versionId = head[kVersionOffset];
    const std::uint16_t headerSize = static_cast<std::uint16_t>(head[0x02] | (head[0x03] << 8));
    return fileType <= kCompositeIndexMaintained && blockSizeKB >= 1 && blockSizeKB <= kMaxBlockSizeKB &&
           versionId >= kFirstVersionId && versionId <= kLastVersionId && headerSize >= kFixedHeaderSize;
}

bool StartsLikeHeader(std::span<const std::uint8_t> head) {
    if (head.size() < kFieldCountsEnd) return false;
    ByteReader reader(head);
    const std::uint16_t recordSize = reader.U16LE();
    const std::uint16_t headerSize = reader.U16LE();
    const std::uint8_t fileType = reader.U8();
    const std::uint8_t blockSizeKB = reader.U8();
    reader.Seek(0x21);
    const auto fieldCount = static_cast<std::int16_t>(reader.U16LE());
    const auto keyFieldCount = static_cast<std::int16_t>(reader.U16LE());
    const bool versionKnown = head.size() <= kVersionOffset ||
                              (head[kVersionOffset] >= kFirstVersionId && head[kVersionOffset] <= kLastVersionId);
    const bool checks[] = {
        recordSize != 0,
        headerSize >= kFixedHeaderSize,
        fileType <= kCompositeIndexMaintained,
        blockSizeKB >= 1 && blockSizeKB <= kMaxBlockSizeKB,
        fieldCount >= 1 && fieldCount <= kMaxFieldCount,
        keyFieldCount >= 0 && keyFieldCount <= fieldCount,
        versionKnown,
    };
    return std::count(std::begin(checks), std::end(checks), false) <= 1;
}

Parsed<Header> ParseHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kFixedHeaderSize)
        return ReadError::Truncated("the file has " + std::to_string(bytes.size()) +
                                    " bytes, too few for a Paradox header");

    ByteReader reader(bytes);
    Header h;
    h.recordSize = reader.U16LE();
    h.headerSize = reader.U16LE();
    h.fileType = reader.U8();
    h.blockSizeKB = reader.U8();
    h.recordCount = reader.U32LE();
    reader.Seek(0x0C);
    h.fileBlocks = reader.U16LE();
    h.firstBlock = reader.U16LE();
    reader.Seek(0x15);
    h.firstIndexField = reader.U8();
    reader.Seek(0x21);
    const auto fieldCount = static_cast<std::int16_t>(reader.U16LE());
    const auto keyFieldCount = static_cast<std::int16_t>(reader.U16LE());
    const std::uint32_t oldPassword = reader.U32LE();
    h.sortOrder = reader.U8();
    reader.Seek(0x2E);
    h.changeCounter = reader.U8();
    reader.Seek(0x39);
    h.versionId = reader.U8();
    reader.Seek(0x3D);
    h.auxPasswords = reader.U8();
    reader.Seek(0x55);
    h.indexFlags = reader.U8();

    if (h.fileType > kCompositeIndexMaintained)
        return ReadError::Malformed("unknown file type " + std::to_string(h.fileType));
    if (h.versionId < kFirstVersionId || h.versionId > kLastVersionId)
        return ReadError::Unsupported("unknown file version " + std::to_string(h.versionId));
    if (h.blockSizeKB < 1 || h.blockSizeKB > kMaxBlockSizeKB)
        return ReadError::Malformed("block size of " + std::to_string(h.blockSizeKB) + " KB is out of range");
    if (h.headerSize < kFixedHeaderSize)
        return ReadError::Malformed("header size " + std::to_string(h.headerSize) +
                                    " is smaller than the fixed header");
    if (bytes.size() < h.headerSize)
        return ReadError::Truncated("the file ends at byte " + std::to_string(bytes.size()) + ", inside its " +
                                    std::to_string(h.headerSize) + "-byte header");
    if (fieldCount < 1) return ReadError::Malformed("field count " + std::to_string(fieldCount) + " is out of range");
    if (keyFieldCount < 0 || keyFieldCount > fieldCount)
        return ReadError::Malformed("key field count " + std::to_string(keyFieldCount) + " is out of range");
    h.keyFieldCount = static_cast<std::uint16_t>(keyFieldCount);

    const bool hasNames = IsTable(h.fileType) || IsSecondaryIndex(h.fileType);
    h.hasVersion4Block = hasNames && h.versionId >= kVersion4Id;
    // Everything the header describes must lie inside the header itself.
    ByteReader structure(bytes.first(h.headerSize));
    if (h.hasVersion4Block) {
        structure.Seek(0x5C);
        h.passwordChecksum = structure.U32LE();
        h.updateTime = structure.U32LE();
        structure.Seek(0x6A);
        h.codePage = structure.U16LE();
        structure.Seek(kHeaderProbeSize);
    } else {
        h.passwordChecksum = oldPassword;
        structure.Seek(kFixedHeaderSize);
    }

    const auto n = static_cast<std::size_t>(fieldCount);
    h.fields.reserve(std::min<std::size_t>(n, h.headerSize / 2));
    std::uint32_t storedSize = IsIndexTree(h.fileType) ? kIndexEntryOverhead : 0;
    for (std::size_t i = 0; i < n && structure.ok(); ++i) {
        FieldSpec field{structure.U8(), structure.U8()};
        if (!structure.ok()) break;
        if (!IsValidField(field))
            return ReadError::Malformed("field " + std::to_string(i + 1) + " has unknown type " +
                                        std::to_string(field.type) + " or size " + std::to_string(field.size));
        storedSize += StoredSize(field);
        h.fields.push_back(field);
    }
    structure.Skip(4);                    // in-memory pointer to the table name
    if (hasNames) structure.Skip(4 * n);  // in-memory pointers to the field names
    structure.Skip(h.versionId >= kLongTableNameId ? 261 : 79);
    if (!structure.ok())
        return ReadError::Malformed("the header is too short for its " + std::to_string(n) + " fields");
    if (storedSize != h.recordSize)
        return ReadError::Malformed("record size " + std::to_string(h.recordSize) + " does not match its fields (" +
                                    std::to_string(storedSize) + " bytes)");

    if (!hasNames) return h;

    h.fieldNames.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto name = ReadTerminated(structure, structure.remaining());
        if (!name) return ReadError::Malformed("the name of field " + std::to_string(i + 1) + " runs past the header");
        h.fieldNames.push_back(std::move(*name));
    }
    if (h.versionId < kVersion4Id) return h;

    // Encrypted tables may keep crypt information between the names and the field numbers:
    // one byte per field, or 256 bytes with auxiliary passwords.
    const std::size_t namesEnd = structure.position();
    const std::array<std::size_t, 3> gaps = {0, n, 256};
    for (std::size_t gap : gaps) {
        if (gap != 0 && h.passwordChecksum == 0) break;
        if (auto trailer = ReadTrailer(structure, namesEnd + gap, n, IsSecondaryIndex(h.fileType))) {
            h.fieldNumbers = std::move(trailer->fieldNumbers);
            h.sortOrderName = std::move(trailer->sortOrderName);
            h.indexName = std::move(trailer->indexName);
            return h;
        }
    }
    return ReadError::Malformed("the field numbers or the sort order name after the field names are damaged");
}

Parsed<Header> ReadHeader(const ByteSource& file) {
    // One read covers the usual 2 KB header.
    constexpr std::size_t kUsualHeaderSize = 2048;
    auto bytes = file.ReadAt(0, kUsualHeaderSize);
    if (bytes.size() >= 4) {
        const std::size_t headerSize = bytes[2] | (bytes[3] << 8);
        if (headerSize > bytes.size() && bytes.size() == kUsualHeaderSize) bytes = file.ReadAt(0, headerSize);
    }
    return ParseHeader(bytes);
}

}  // namespace engine::paradox
