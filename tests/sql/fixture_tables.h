#pragma once

// Small tables whose SQL shows each rule: every Paradox type with checks and indexes, awkward and hostile
// names, a dBASE level-7 table with numbers, properties and tags, a Visual FoxPro table with field flags.

#include <string>
#include <vector>

#include "scratch_directory.h"

namespace sqltest {

struct FixtureTables {
    std::string paradoxGolden;  // every Paradox type; Count (short) between -5 and 300
    std::string paradoxOrders;  // awkward names, a unique secondary index, a case-insensitive one, a key
    std::string hostile;        // a file and field names made to end names, literals and comments early
    std::string dbaseStock;     // N(8,0), N(8,2), required, minimum, default; tags: unique, UPPER(NAME)+CITY, DTOS()
    std::string visualFoxPro;   // auto-increment from 42 by 2, nullable, binary; CDX tags

    std::vector<std::string> All() const { return {paradoxGolden, paradoxOrders, hostile, dbaseStock, visualFoxPro}; }
};

FixtureTables WriteFixtureTables(const testsupport::ScratchDirectory& dir);

// The stem of the hostile table's file, which its SQL table is named after.
extern const char* const kHostileStem;

}  // namespace sqltest
