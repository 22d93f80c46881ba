#include "engine/dbase/verify.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/dbase/dbf_header.h"
#include "engine/dbase/memo_file.h"

namespace engine::dbase {
namespace {

struct MemoField {
    std::size_t offset;  // in the record
    std::size_t width;   // 10: block number in digits; 4: binary block number
};

std::vector<MemoField> MemoFields(const DbfHeader& header) {
    const std::string letters = header.flavor == DbfFlavor::FoxPro ? "MGPW" : "MBG";
    std::vector<MemoField> memoFields;
    std::size_t offset = 1;  // the deletion flag
    for (const DbfField& field : header.fields) {
        const bool fits = offset + field.width <= header.recordLength;  // the header may disagree with itself
        if (fits && letters.find(field.type) != std::string::npos && (field.width == 10 || field.width == 4))
            memoFields.push_back({offset, field.width});
        offset += field.width;
    }
    return memoFields;
}

// The block a memo reference names; nothing for an empty one.
std::optional<std::uint64_t> ReferencedBlock(std::span<const std::uint8_t> bytes) {
    if (bytes.size() == 4) {
        const std::uint32_t block =
            bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
        return block == 0 ? std::nullopt : std::optional<std::uint64_t>(block);
    }
    std::uint64_t block = 0;
    bool anyDigit = false;
    for (std::uint8_t c : bytes) {
        if (c >= '0' && c <= '9') {
            block = block * 10 + (c - '0');
            anyDigit = true;
        } else if (c != ' ' && c != 0) {
            return std::nullopt;
        }
    }
    return anyDigit && block != 0 ? std::optional<std::uint64_t>(block) : std::nullopt;
}

// The number of blocks in the table's memo file; nothing when there is no readable one.
std::optional<std::uint64_t> MemoBlocks(TableFiles& files, const DbfHeader& header) {
    const bool foxPro = header.flavor == DbfFlavor::FoxPro;
    const auto memoPath = files.Companion(foxPro ? ".FPT" : ".DBT");
    if (!memoPath) return std::nullopt;
    const auto memoFile = files.Open(*memoPath);
    if (!memoFile) return std::nullopt;
    const auto blockSize = MemoBlockSize((*memoFile)->ReadAt(0, kMemoHeaderBytes), MemoFileKindOf(header.version));
    if (!blockSize || *blockSize == 0) return std::nullopt;
    return ((*memoFile)->Size() + *blockSize - 1) / *blockSize;
}

}  // namespace

void VerifyDbaseData(TableFiles& files, TableDescription& description) {
    const std::string name = files.FileName();
    auto warn = [&](const std::string& text) { description.warnings.push_back({Warning::Kind::Mismatch, name, text}); };

    // Describing has read this header already: the file is open and sound.
    const auto file = files.OpenTable();
    if (!file) return;
    const ByteSource& table = **file;
    const auto headerLength = DeclaredHeaderLength(table.ReadAt(0, kDbfFixedHeaderSize));
    if (!headerLength) return;
    const auto header = ParseDbfHeader(table.ReadAt(0, *headerLength));
    if (!header || header->recordLength == 0) return;

    // A file too short for its records is a warning of the table already: its length costs no reading.
    const std::uint64_t fileSize = table.Size();
    const std::uint64_t wholeRecords =
        fileSize > header->headerLength ? (fileSize - header->headerLength) / header->recordLength : 0;
    if (wholeRecords > header->recordCount)
        warn("the file holds " + std::to_string(wholeRecords) + " whole records; the header says " +
             std::to_string(header->recordCount));

    // The records of an encrypted table hold no readable memo references.
    const std::vector<MemoField> memoFields = MemoFields(*header);
    if (memoFields.empty() || header->encrypted) return;
    const std::optional<std::uint64_t> memoBlocks = MemoBlocks(files, *header);
    if (!memoBlocks) return;  // a missing or unreadable memo file is already a warning of the table
    const std::uint64_t records = std::min<std::uint64_t>(header->recordCount, wholeRecords);
    const std::size_t recordLength = header->recordLength;
    const std::uint64_t perRun = std::max<std::size_t>(1, kReadRunBytes / recordLength);
    const std::size_t runBytes = static_cast<std::size_t>(std::min(perRun, records)) * recordLength;
    // Not zeroed first: only what a read has filled is looked at.
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(runBytes);
    const std::span run(buffer.get(), runBytes);
    std::uint64_t outside = 0;
    for (std::uint64_t first = 0; first < records; first += perRun) {
        const auto count = static_cast<std::size_t>(std::min(perRun, records - first));
        const std::size_t got =
            table.ReadInto(header->headerLength + first * recordLength, run.first(count * recordLength));
        for (std::size_t at = 0; at + recordLength <= got; at += recordLength)
            for (const MemoField& field : memoFields) {
                const auto block = ReferencedBlock(run.subspan(at + field.offset, field.width));
                if (block && *block >= *memoBlocks) ++outside;
            }
    }
    if (outside > 0)
        warn(std::to_string(outside) + " memo references point past the end of the memo file (" +
             std::to_string(*memoBlocks) + " blocks)");
}

}  // namespace engine::dbase
