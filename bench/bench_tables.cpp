#include "bench_tables.h"

#include <vector>

#include "dbase_fixture_writer.h"
#include "file_bytes.h"
#include "paradox_data_blocks.h"
#include "paradox_writer.h"

namespace benchtables {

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

}  // namespace benchtables
