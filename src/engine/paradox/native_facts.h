#pragma once

// What a Paradox header says in Paradox's own terms: field types by their names, the file version, the date of
// the last change.

#include <optional>
#include <string>

#include "engine/calendar.h"
#include "engine/paradox/field_types.h"
#include "engine/paradox/header.h"
#include "engine/table_description.h"

namespace engine::paradox {

// The type named as Paradox users know it ("alpha", "fmtmemo", "bcd", ...); width for alpha, bytes and the blob
// types (their leader in the record), decimals for bcd. Valid fields only.
NativeField NativeFieldOf(FieldSpec field);

// "Paradox 3", "Paradox 3.5", "Paradox 4", "Paradox 5", "Paradox 7" (which later versions still write).
std::string FormatVersionOf(std::uint8_t versionId);

// Paradox 5 and 7 keep the time of the last change as seconds since 1970 (UTC day taken). Tables of version 4
// written by Paradox for DOS keep a packed DOS date there, those written by the Windows engine seconds, with
// nothing in the header to tell the two apart; so older tables give nothing, as does a stamp of 0.
std::optional<CalendarDate> LastUpdateOf(const Header& header);

}  // namespace engine::paradox
