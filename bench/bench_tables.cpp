#include "bench_tables.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "dbase_fixture_writer.h"
#include "paradox_writer.h"

namespace benchtables {
namespace {

using Bytes = std::vector<std::uint8_t>;

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

void PutU16(Bytes& bytes, std::size_t at, std::size_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

}  // namespace

std::string WriteDbaseTable(const std::string& folder, const std::string& stem, std::uint32_t records) {
    testsupport::DbfLayout layout;
    layout.recordCount = records;
    layout.languageDriverId = 0x01;
    layout.fields = {{"NAME", 'C', 20}, {"AMOUNT", 'N', 10, 2}, {"BORN", 'D', 8}, {"MEMBER", 'L', 1}};
    const std::string path = folder + "/" + stem + ".DBF";
    WriteFile(path, testsupport::BuildDbf(layout));
    return path;
}

// The header the writer makes, followed by the data blocks of a table that holds its records: each block
// starts with its next and previous block numbers and the offset of its last record.
std::string WriteParadoxTable(const std::string& folder, const std::string& stem, std::uint32_t records) {
    testsupport::PxTable spec;
    spec.fields = {{"Name", 0x01, 20}, {"Amount", 0x06, 8}, {"Born", 0x02, 4}, {"Count", 0x03, 2}};
    spec.recordCount = records;
    spec.blockSizeKB = 4;
    Bytes file = testsupport::ParadoxTableHeader(spec);
    const std::size_t recordSize = 20 + 8 + 4 + 2;
    const std::size_t blockSize = spec.blockSizeKB * 1024u;
    const std::size_t perBlock = (blockSize - 6) / recordSize;
    const std::size_t blocks = (records + perBlock - 1) / perBlock;
    if (blocks > 0xFFFF) throw std::runtime_error("too many records for one Paradox table");
    PutU16(file, 0x0A, blocks);
    PutU16(file, 0x0C, blocks);
    PutU16(file, 0x0E, blocks > 0 ? 1 : 0);
    PutU16(file, 0x10, blocks);
    std::size_t left = records;
    for (std::size_t block = 1; block <= blocks; ++block) {
        const std::size_t at = file.size();
        file.resize(at + blockSize);
        const std::size_t here = std::min(left, perBlock);
        PutU16(file, at, block < blocks ? block + 1 : 0);
        PutU16(file, at + 2, block - 1);
        PutU16(file, at + 4, (here - 1) * recordSize);
        left -= here;
    }
    const std::string path = folder + "/" + stem + ".DB";
    WriteFile(path, file);
    return path;
}

}  // namespace benchtables
