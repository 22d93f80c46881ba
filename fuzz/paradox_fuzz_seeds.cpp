// Writes fixture files for the Paradox fuzz targets into <folder>/tables, <folder>/validity and
// <folder>/indexes, so that the targets also run over inputs of every version and kind without the corpus.

#include <filesystem>
#include <iostream>

#include "file_bytes.h"
#include "paradox_writer.h"

namespace {

using namespace testsupport;
namespace fs = std::filesystem;

PxTable EveryKind(std::uint8_t versionId) {
    PxTable t;
    t.versionId = versionId;
    t.sortOrderName = versionId >= 5 ? "ANSII850" : "";
    t.codePage = 1252;
    t.fields = {{"Id", 0x04, 4}, {"Name", 0x01, 20}, {"Amount", 0x05, 8}, {"Day", 0x02, 4}, {"Count", 0x03, 2}};
    if (versionId >= 11) {
        t.fields.insert(t.fields.end(), {{"Flag", 0x09, 1},
                                         {"At", 0x14, 4},
                                         {"Stamp", 0x15, 8},
                                         {"Bcd", 0x17, 2},
                                         {"Memo", 0x0C, 20},
                                         {"Raw", 0x18, 8}});
    }
    t.keyFields = 1;
    t.checks = {{1, true, EncodeAlpha("A", 20), EncodeAlpha("Z", 20), EncodeAlpha("M", 20), "&*?"},
                {2, false, EncodeNumber(0), EncodeNumber(1e6), EncodeNumber(9.5), ""},
                {3, false, EncodeLong(693596), {}, EncodeLong(730000), ""},
                {4, true, EncodeShort(-1), EncodeShort(99), {}, ""},
                {1, false, {}, {}, {}, "", "codes.db", 0x03}};
    if (versionId >= 9) {
        t.references = {{"ToParent", "parent.db", true, {1, 2}, {1, 2}}};
        t.dependents = {{"FromChild", "child.db", {2, 1}}};
    }
    t.indexes = {
        {{2}, "", true, 0, false}, {{2, 3}, "NameAmount", true, 0x01, false}, {{5}, "Down", false, 0x10, true}};
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: paradox_fuzz_seeds FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    for (const char* kind : {"tables", "validity", "indexes"}) fs::create_directories(folder / kind);
    for (const std::uint8_t versionId : std::vector<std::uint8_t>{3, 4, 9, 11, 12}) {
        const PxTable table = EveryKind(versionId);
        const std::string stem = "v" + std::to_string(versionId);
        WriteFileBytes(folder / "tables" / (stem + ".DB"), ParadoxTableHeader(table));
        PxTable locked = table;
        locked.password = "123";
        WriteFileBytes(folder / "tables" / (stem + "locked.DB"), ParadoxTableHeader(locked));
        WriteFileBytes(folder / "validity" / (stem + ".VAL"), ParadoxValidityFile(table));
        WriteFileBytes(folder / "indexes" / (stem + ".PX"), ParadoxPrimaryIndexHeader(table));
        int namedOrdinal = 0;
        for (const PxIndex& index : table.indexes) {
            const std::string extension = SecondaryIndexExtension(index, namedOrdinal);
            if (!index.name.empty()) ++namedOrdinal;
            WriteFileBytes(folder / "indexes" / (stem + extension), ParadoxSecondaryIndexHeader(table, index));
            WriteFileBytes(folder / "indexes" / (stem + ".Y" + extension.substr(2)),
                           ParadoxIndexTreeHeader(table, index));
        }
    }
    return 0;
}
