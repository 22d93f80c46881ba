#pragma once

// What a .DBF header says in its own terms: field types by their letters, and which program's file it is.

#include <string>

#include "engine/dbase/dbf_header.h"
#include "engine/table_description.h"

namespace engine::dbase {

// The type letter and width of every field; decimals for the types that keep digits after the point (N, F,
// FoxPro's currency Y and its B double).
NativeField NativeFieldOf(const DbfField& field, DbfFlavor flavor);

// "dBASE III", "dBASE IV", "dBASE 5", "dBASE 7", "FoxBASE", "FoxPro" or "Visual FoxPro". Version byte 0x03 is
// written by all of dBASE III to 5 and FoxPro alike: it counts as FoxPro with a structural .CDX beside it, as
// dBASE IV when it names a language driver or a production .MDX (dBASE III had neither), else as dBASE III.
std::string FormatVersionOf(const DbfHeader& header, bool hasStructuralCdx);

}  // namespace engine::dbase
