#include "engine/paradox/verify.h"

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

constexpr std::size_t kBlockHeaderSize = 6;  // next block, previous block, offset of the last record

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

    void CheckRecord(std::span<const std::uint8_t> record) {
        for (const BlobField& field : blobFields_) {
            const std::uint32_t place = U32At(record, field.locator) & 0xFFFFFF00u;
            const std::uint32_t length = U32At(record, field.locator + 4);
            if (length <= field.leader) continue;
            if (!blobFileSize_ || place >= *blobFileSize_) ++outside_;
        }
    }

    // The warning for values the .MB file does not hold; empty when it holds them all.
    std::string Finding() const {
        if (outside_ == 0) return {};
        if (!blobFileSize_) return std::to_string(outside_) + " blob values are kept in a .MB file, which is missing";
        return std::to_string(outside_) + " blob values lie past the end of the .MB file (" +
               std::to_string(*blobFileSize_) + " bytes)";
    }

  private:
    struct BlobField {
        std::size_t locator;  // offset in the record
        std::size_t leader;
    };
    std::vector<BlobField> blobFields_;
    std::optional<std::uint64_t> blobFileSize_;
    std::uint64_t outside_ = 0;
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
    BlobLocators blobs(header, blobFileSize);
    const bool checkBlobs = blobs.Any() && blobFileReadable;
    const bool encrypted = header.passwordChecksum != 0;
    std::vector<bool> visited(0x10000);
    std::uint64_t records = 0;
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
        auto data = table.ReadAt(header.headerSize + (block - 1u) * blockSize,
                                 checkBlobs || encrypted ? blockSize : kBlockHeaderSize);
        if (encrypted) DecryptDataBlock(data, header.passwordChecksum, block);
        const auto lastRecord = static_cast<std::int16_t>(U16At(data, 4));
        if (lastRecord >= 0) {
            if (lastRecord % header.recordSize != 0 || kBlockHeaderSize + lastRecord + header.recordSize > blockSize) {
                warn("data block " + std::to_string(block) + " gives its last record at byte " +
                     std::to_string(lastRecord) + ", where no record starts");
                break;
            }
            const std::size_t inBlock = static_cast<std::size_t>(lastRecord) / header.recordSize + 1;
            records += inBlock;
            if (checkBlobs && data.size() >= kBlockHeaderSize + inBlock * header.recordSize)
                for (std::size_t r = 0; r < inBlock; ++r)
                    blobs.CheckRecord(
                        std::span(data).subspan(kBlockHeaderSize + r * header.recordSize, header.recordSize));
        }
        block = U16At(data, 0);
    }
    if (records != header.recordCount)
        warn("the data blocks hold " + std::to_string(records) + " records; the header says " +
             std::to_string(header.recordCount));
    if (const std::string finding = blobs.Finding(); !finding.empty()) warn(finding);
}

}  // namespace engine::paradox
