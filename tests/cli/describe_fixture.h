/*
 * Builds the Paradox table spec that the golden describe outputs are written from: fields of many
 * type codes, a one-field key, checks on ten fields and two indexes. Check entries name their
 * field counting from 0, so 1 is Name. Index entries list fields counting from 1, so {2, 3} is
 * Name and Born.
 */
#pragma once

// The table the golden describe output shows: every kind of field, validity checks and indexes.

#include "paradox_writer.h"

namespace clitest {

inline testsupport::PxTable GoldenTable() {
    using namespace testsupport;
    PxTable t;
    t.sortOrderName = "ANSII850";
    t.sortOrder = 0x11;
    t.codePage = 1252;
    t.recordCount = 42;
    t.updateTime = 1'592'508'847;  // 18 June 2020
    // Each field gives a name, a type code and a size; the golden files show how each code is
    // described.
    t.fields = {{"Id", 0x16, 4},     {"Name", 0x01, 30},  {"Born", 0x02, 4},   {"Alarm", 0x14, 4}, {"Seen", 0x15, 8},
                {"Weight", 0x06, 8}, {"Fee", 0x05, 8},    {"Count", 0x03, 2},  {"Big", 0x04, 4},   {"Member", 0x09, 1},
                {"Price", 0x17, 2},  {"Notes", 0x0C, 40}, {"Photo", 0x10, 10}, {"Raw", 0x18, 16}};
    t.keyFields = 1;
    t.checks = {
        {1, true, {}, {}, EncodeAlpha("Andr\xE9", 30), ""},
        {2, false, EncodeLong(693596), EncodeLong(3652059), EncodeLong(693655), ""},
        {3, false, {}, {}, EncodeLong(43'200'000), ""},
        {4, false, {}, {}, EncodeNumber(63'716'202'001'000.0), ""},
        {5, false, EncodeNumber(0.5), EncodeNumber(1e20), {}, ""},
        {6, false, EncodeNumber(-2.25), {}, {}, ""},
        {7, false, EncodeShort(-5), EncodeShort(300), {}, ""},
        {8, false, {}, EncodeLong(2'000'000'000), {}, ""},
        {9, true, {}, {}, EncodeLogical(false), ""},
        {10, false, EncodeBcd(false, "00000000000000000000000000000150", 2), {}, {}, ""},
    };
    t.indexes = {{{2}, "", true, 0, false}, {{2, 3}, "ByNameBorn", true, 0x01, false}};
    return t;
}

}  // namespace clitest
