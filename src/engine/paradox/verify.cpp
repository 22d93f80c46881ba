#include "engine/paradox/verify.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/paradox/field_types.h"
#include "engine/paradox/header.h"
#include "engine/paradox/password_checksum.h"
#include "engine/shown_path.h"

namespace engine::paradox {
namespace {

constexpr std::size_t kBlockHeaderSize = 6;    // next block, previous block, offset of the last record
constexpr std::uint64_t kMostBlocks = 0xFFFF;  // block numbers have 16 bits

std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return at + 1 < bytes.size() ? static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8) : 0;
}

std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(U16At(bytes, at) | static_cast<std::uint32_t>(U16At(bytes, at + 2)) << 16);
}

bool IsBlobType(std::uint8_t type) {
    return type >= 0x0C && type <= 0x10;
}

// The blob fields' locators: the last 10 bytes of the field give the value's place in the .MB file
// (the low byte numbers the value inside its block) and its length; a value no longer than the
// leader kept in the record has no place there.
class BlobLocators {
  public:
    BlobLocators(const Header& header, std::optional<std::uint64_t> blobFileSize) : blobFileSize_(blobFileSize) {
        std::size_t offset = 0;
        for (const FieldSpec& field : header.fields) {
            if (IsBlobType(field.type) && field.size >= kBlobLocatorSize) {
                const std::size_t leader = field.size - std::size_t{kBlobLocatorSize};
                blobFields_.push_back({offset + leader, leader});
            }
            offset += StoredSize(field);
        }
    }

    bool Any() const { return !blobFields_.empty(); }

    // The record's blob values that the .MB file does not hold.
    std::uint64_t OutsideIn(std::span<const std::uint8_t> record) const {
        std::uint64_t outside = 0;
        for (const BlobField& field : blobFields_) {
            const std::uint32_t place = U32At(record, field.locator) & 0xFFFFFF00u;
            const std::uint32_t length = U32At(record, field.locator + 4);
            if (length <= field.leader) continue;
            if (!blobFileSize_ || place >= *blobFileSize_) ++outside;
        }
        return outside;
    }

    // The warning for outside values the .MB file does not hold; empty when it holds them all.
    std::string Finding(std::uint64_t outside) const {
        if (outside == 0) return {};
        if (!blobFileSize_) return std::to_string(outside) + " blob values are kept in a .MB file, which is missing";
        return std::to_string(outside) + " blob values lie past the end of the .MB file (" +
               std::to_string(*blobFileSize_) + " bytes)";
    }

  private:
    struct BlobField {
        std::size_t locator;  // offset in the record
        std::size_t leader;
    };
    std::vector<BlobField> blobFields_;
    std::optional<std::uint64_t> blobFileSize_;
};

// What the walk of the chain needs of one data block.
struct BlockSummary {
    std::uint16_t next = 0;
    std::int16_t lastRecord = 0;     // offset of the last record; negative for an empty block
    std::uint64_t blobsOutside = 0;  // counted only when lastRecord is where a record starts
};

// Data blocks 1 to count, read in one pass from the start of the file's data: the chain may visit them in
// any order, and a pass costs one read per run of blocks where the walk would cost one per block.
class BlockPass {
  public:
    BlockPass(const Header& header, const BlobLocators* blobs) : header_(header), blobs_(blobs) {}

    std::vector<BlockSummary> Summaries(const ByteSource& table, std::uint64_t count) const {
        std::vector<BlockSummary> summaries(count + 1);  // numbered from 1
        const std::size_t blockSize = header_.blockSizeKB * std::size_t{1024};
        if (count == 0 || blockSize == 0) return summaries;
        const std::uint64_t perRun = std::max<std::size_t>(1, kReadRunBytes / blockSize);
        const std::size_t runBytes = static_cast<std::size_t>(std::min(perRun, count)) * blockSize;
        // Not zeroed first: only what a read has filled is looked at.
        const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(runBytes);
        const std::span run(buffer.get(), runBytes);
        for (std::uint64_t first = 1; first <= count; first += perRun) {
            const std::uint64_t inRun = std::min(perRun, count + 1 - first);
            const std::size_t got = table.ReadInto(header_.headerSize + (first - 1) * blockSize,
                                                   run.first(static_cast<std::size_t>(inRun) * blockSize));
            for (std::uint64_t i = 0; i < inRun; ++i) {
                const std::size_t start = static_cast<std::size_t>(i) * blockSize;
                const std::size_t length = got > start ? std::min(blockSize, got - start) : 0;
                summaries[first + i] = Summary(run.subspan(start, length), static_cast<std::uint16_t>(first + i));
            }
        }
        return summaries;
    }

    bool LastRecordFits(std::int16_t lastRecord) const {
        return lastRecord % header_.recordSize == 0 &&
               kBlockHeaderSize + lastRecord + header_.recordSize <= header_.blockSizeKB * 1024u;
    }

    std::size_t RecordsIn(std::int16_t lastRecord) const {
        return static_cast<std::size_t>(lastRecord) / header_.recordSize + 1;
    }

  private:
    BlockSummary Summary(std::span<std::uint8_t> data, std::uint16_t block) const {
        if (header_.passwordChecksum != 0) DecryptDataBlock(data, header_.passwordChecksum, block);
        BlockSummary summary{U16At(data, 0), static_cast<std::int16_t>(U16At(data, 4))};
        if (blobs_ == nullptr || summary.lastRecord < 0 || !LastRecordFits(summary.lastRecord)) return summary;
        const std::size_t inBlock = RecordsIn(summary.lastRecord);
        if (data.size() < kBlockHeaderSize + inBlock * header_.recordSize) return summary;
        for (std::size_t r = 0; r < inBlock; ++r)
            summary.blobsOutside +=
                blobs_->OutsideIn(data.subspan(kBlockHeaderSize + r * header_.recordSize, header_.recordSize));
        return summary;
    }

    const Header& header_;
    const BlobLocators* blobs_;  // null when the blob locators are not checked
};

}  // namespace

void VerifyParadoxData(TableFiles& files, TableDescription& description) {
    const std::string name = files.FileName();
    auto warn = [&](const std::string& text) { description.warnings.push_back({Warning::Kind::Mismatch, name, text}); };

    // Describing has read this header already: the file is open and sound.
    const auto file = files.OpenTable();
    if (!file) return;
    const ByteSource& table = **file;
    const auto parsed = ReadHeader(table);
    if (!parsed) return;
    const Header& header = *parsed;
    const std::uint64_t blockSize = header.blockSizeKB * 1024u;
    const std::uint64_t fileSize = table.Size();
    const std::uint64_t declaredSize = header.headerSize + header.fileBlocks * blockSize;
    if (fileSize < declaredSize)
        warn("the file is " + std::to_string(fileSize) + " bytes, shorter than the " + std::to_string(declaredSize) +
             " bytes of its " + std::to_string(header.fileBlocks) + " blocks");
    const std::uint64_t blocksInFile =
        fileSize > header.headerSize && blockSize > 0 ? (fileSize - header.headerSize) / blockSize : 0;

    // An .MB file that cannot be opened is named as such, and the blob locators are not checked against it.
    std::optional<std::uint64_t> blobFileSize;
    bool blobFileReadable = true;
    if (const auto blobPath = files.Companion(".MB")) {
        const auto blobFile = files.Open(*blobPath);
        if (blobFile) {
            blobFileSize = (*blobFile)->Size();
        } else {
            blobFileReadable = false;
            description.warnings.push_back(DamagedFileWarning(ShownFileName(*blobPath), blobFile.defect()));
        }
    }
    const BlobLocators blobs(header, blobFileSize);
    const BlockPass pass(header, blobs.Any() && blobFileReadable ? &blobs : nullptr);
    const std::vector<BlockSummary> summaries = pass.Summaries(table, std::min(blocksInFile, kMostBlocks));
    std::vector<bool> visited(summaries.size());
    std::uint64_t records = 0;
    std::uint64_t blobsOutside = 0;
    for (std::uint16_t block = header.firstBlock; block != 0;) {
        if (block > blocksInFile) {
            warn("the chain of data blocks leads to block " + std::to_string(block) + ", past the end of the file");
            break;
        }
        if (visited[block]) {
            warn("the chain of data blocks loops back to block " + std::to_string(block));
            break;
        }
        visited[block] = true;
        const BlockSummary& summary = summaries[block];
        if (summary.lastRecord >= 0) {
            if (!pass.LastRecordFits(summary.lastRecord)) {
                warn("data block " + std::to_string(block) + " gives its last record at byte " +
                     std::to_string(summary.lastRecord) + ", where no record starts");
                break;
            }
            records += pass.RecordsIn(summary.lastRecord);
            blobsOutside += summary.blobsOutside;
        }
        block = summary.next;
    }
    if (records != header.recordCount)
        warn("the data blocks hold " + std::to_string(records) + " records; the header says " +
             std::to_string(header.recordCount));
    if (const std::string finding = blobs.Finding(blobsOutside); !finding.empty()) warn(finding);
}

}  // namespace engine::paradox
