// Writes fixture files for the dBASE fuzz targets into <folder>/tables and <folder>/indexes, so that the
// targets also run over every table kind, level-7 field properties and index tags (.MDX and .CDX) without the
// corpus.

#include <filesystem>
#include <iostream>

#include "cdx_fixture_writer.h"
#include "dbase_fixture_writer.h"
#include "file_bytes.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

std::vector<std::uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

DbfLayout EveryKind(std::uint8_t version) {
    DbfLayout layout;
    layout.version = version;
    layout.recordCount = 2;
    layout.languageDriverId = 0x57;
    layout.productionIndex = true;
    layout.fields = {
        {"NAME", 'C', 20}, {"PRICE", 'N', 10, 2}, {"SINCE", 'D', 8}, {"ACTIVE", 'L', 1}, {"NOTES", 'M', 10}};
    if (IsLevel7(version)) {
        layout.level7DriverName = "DBWINUS0";
        layout.fields.insert(layout.fields.end(),
                             {{"QTY", 'I', 4}, {"ID", '+', 4}, {"WEIGHT", 'O', 8}, {"AT", '@', 8}});
        layout.properties = {{0, 1, 1, {}},
                             {1, 1, 4, Text("n/a")},
                             {2, 2, 2, Text("      0.00")},
                             {3, 3, 4, Text("20000101")},
                             {4, 6, 3, {0x80, 0x00, 0x03, 0xE8}},
                             {5, 8, 2, {0x40, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}};
    }
    if (version == 0x30) layout.fields.push_back({"AMOUNT", 'Y', 8, 4});
    return layout;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dbase_fuzz_seeds FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    for (const char* kind : {"tables", "indexes"}) fs::create_directories(folder / kind);
    for (const std::uint8_t version : std::vector<std::uint8_t>{0x03, 0x8B, 0x04, 0x8C, 0x30, 0xF5}) {
        WriteFileBytes(folder / "tables" / ("v" + std::to_string(version) + ".DBF"), BuildDbf(EveryKind(version)));
    }
    WriteFileBytes(folder / "tables" / "memo.DBT", BuildDbt(1024));
    WriteFileBytes(folder / "tables" / "memo.FPT", BuildFpt(64));
    WriteFileBytes(folder / "indexes" / "tags.MDX", BuildMdx({{"NAME", "NAME", "", true, false},
                                                              {"UPNAME", "UPPER(NAME)", "", false, true},
                                                              {"ACTIVE", "PRICE", ".NOT. DELETED()", true, true}}));
    const CdxLayout foxProTags{{{"CUSTNO", "custno", "", false, true, false},
                                {"NAME", "UPPER(lname+fname)", "", true, false, true},
                                {"NAMEACTIVE", "lname", ".NOT.DELETED()", false, false, false}}};
    WriteFileBytes(folder / "indexes" / "tags.CDX", BuildCdx(foxProTags).bytes);
    WriteFileBytes(folder / "indexes" / "leaves.CDX", BuildCdx({foxProTags.tags, 1}).bytes);
    return 0;
}
