#include "bench_tables.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "dbase_fixture_writer.h"
#include "file_bytes.h"
#include "paradox_data_blocks.h"
#include "paradox_writer.h"

namespace benchtables {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint64_t kLargeTableBytes = std::uint64_t{2} << 30;

void PutLittleEndian(Bytes& bytes, std::size_t at, std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Writes head at the start of path and each piece at its offset, then sets the file's size: what lies
// between is a hole, read as zero bytes.
void WriteSparseFile(const std::string& path, const Bytes& head,
                     const std::vector<std::pair<std::uint64_t, Bytes>>& pieces, std::uint64_t size) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        auto put = [&out](std::uint64_t at, const Bytes& bytes) {
            out.seekp(static_cast<std::streamoff>(at));
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        };
        put(0, head);
        for (const auto& [at, bytes] : pieces) put(at, bytes);
        if (!out.flush()) throw std::runtime_error("cannot write " + path);
    }
    std::filesystem::resize_file(path, size);
}

}  // namespace

std::string WriteDbaseTable(const std::string& folder, const std::string& stem, std::uint32_t records) {
    testsupport::DbfLayout layout;
    layout.recordCount = records;
    layout.languageDriverId = 0x01;
    layout.fields = {{"NAME", 'C', 20}, {"AMOUNT", 'N', 10, 2}, {"BORN", 'D', 8}, {"MEMBER", 'L', 1}};
    const std::string path = folder + "/" + stem + ".DBF";
    testsupport::WriteFileBytes(path, testsupport::BuildDbf(layout));
    return path;
}

std::string WriteParadoxTable(const std::string& folder, const std::string& stem, std::uint32_t records) {
    testsupport::PxTable spec;
    spec.fields = {{"Name", 0x01, 20}, {"Amount", 0x06, 8}, {"Born", 0x02, 4}, {"Count", 0x03, 2}};
    spec.recordCount = records;
    spec.blockSizeKB = 4;
    const std::string path = folder + "/" + stem + ".DB";
    testsupport::WriteFileBytes(path, testsupport::WithDataBlocks(testsupport::ParadoxTableHeader(spec), records));
    return path;
}

std::string WriteLargeDbaseTable(const std::string& folder, const std::string& stem) {
    testsupport::DbfLayout layout;
    layout.version = 0x83;  // dBASE III with a memo file
    layout.fields = {{"NAME", 'C', 20}, {"NOTES", 'M', 10}};
    Bytes head = testsupport::BuildDbf(layout);
    head.pop_back();  // the end-of-file mark after no records
    const std::uint64_t recordLength = 1 + 20 + 10;
    const auto records = static_cast<std::uint32_t>(kLargeTableBytes / recordLength);
    PutLittleEndian(head, 4, records, 4);
    const std::string path = folder + "/" + stem + ".DBF";
    WriteSparseFile(path, head, {}, head.size() + records * recordLength);
    testsupport::WriteFileBytes(folder + "/" + stem + ".DBT", testsupport::BuildDbt(512));
    return path;
}

std::string WriteLargeParadoxTable(const std::string& folder, const std::string& stem) {
    constexpr std::uint32_t kBlocks = 0xFFFF;
    constexpr std::uint64_t kBlockSize = 32 * 1024;
    testsupport::PxTable spec;
    spec.fields = {{"Name", 0x01, 20}, {"Notes", 0x0C, 20}};
    spec.blockSizeKB = 32;
    const std::uint32_t perBlock = (kBlockSize - 6) / 40;
    spec.recordCount = kBlocks * perBlock;
    // One block of records gives the header its block counts; the others are chained after it.
    Bytes oneBlock = testsupport::WithDataBlocks(testsupport::ParadoxTableHeader(spec), perBlock);
    const std::size_t headerSize = oneBlock.size() - kBlockSize;
    Bytes head(oneBlock.begin(), oneBlock.begin() + static_cast<std::ptrdiff_t>(headerSize));
    for (const std::size_t at : {0x0A, 0x0C, 0x10}) PutLittleEndian(head, at, kBlocks, 2);  // blocks, used, last
    std::vector<std::pair<std::uint64_t, Bytes>> blockHeads;
    for (std::uint32_t block = 1; block <= kBlocks; ++block) {
        Bytes blockHead(6);
        PutLittleEndian(blockHead, 0, block < kBlocks ? block + 1 : 0, 2);  // next
        PutLittleEndian(blockHead, 2, block - 1, 2);                        // previous
        PutLittleEndian(blockHead, 4, (perBlock - 1) * 40, 2);              // last record
        blockHeads.emplace_back(headerSize + (block - 1) * kBlockSize, std::move(blockHead));
    }
    const std::string path = folder + "/" + stem + ".DB";
    WriteSparseFile(path, head, blockHeads, headerSize + kBlocks * kBlockSize);
    return path;
}

}  // namespace benchtables
