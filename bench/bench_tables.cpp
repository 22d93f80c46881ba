#include "bench_tables.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "dbase_fixture_writer.h"
#include "paradox_data_blocks.h"
#include "paradox_writer.h"

namespace benchtables {
namespace {

using Bytes = std::vector<std::uint8_t>;

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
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

std::string WriteParadoxTable(const std::string& folder, const std::string& stem, std::uint32_t records) {
    testsupport::PxTable spec;
    spec.fields = {{"Name", 0x01, 20}, {"Amount", 0x06, 8}, {"Born", 0x02, 4}, {"Count", 0x03, 2}};
    spec.recordCount = records;
    spec.blockSizeKB = 4;
    const std::string path = folder + "/" + stem + ".DB";
    WriteFile(path, testsupport::WithDataBlocks(testsupport::ParadoxTableHeader(spec), records));
    return path;
}

}  // namespace benchtables
