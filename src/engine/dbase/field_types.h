#pragma once

// How the engine reports a dBASE or FoxPro field: logical type, subtype, units and logical length.

#include <cstdint>

#include "engine/dbase/dbf_header.h"
#include "engine/engine_records.h"

namespace engine::dbase {

// The engine's descriptor of a field; engineType is kFldUnknown for a type letter the engine has no type for
// and for hidden system columns, so that the field gets no field object.
FieldDescriptor DescribeField(const DbfField& field, DbfFlavor flavor, std::uint16_t fieldNumber);

}  // namespace engine::dbase
