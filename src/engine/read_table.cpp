#include "engine/read_table.h"

#include <optional>
#include <span>
#include <string>

#include "engine/dbase/dbase_table.h"
#include "engine/dbase/dbf_header.h"
#include "engine/dbase/verify.h"
#include "engine/duplicate_field_names.h"
#include "engine/paradox/header.h"
#include "engine/paradox/paradox_table.h"
#include "engine/paradox/verify.h"

namespace engine {

namespace {

// Enough for both probes: the Paradox fixed header is the longer one.
constexpr std::size_t kProbeSize = 0x80;

enum class Format { Paradox, Dbase };

// A file that looks whole to neither probe but starts like one format's is read as that format all the same,
// so that the user learns which check its damaged header fails.
std::optional<Format> Recognise(std::span<const std::uint8_t> head) {
    if (paradox::LooksLikeParadoxTable(head)) return Format::Paradox;
    if (dbase::LooksLikeDbaseTable(head)) return Format::Dbase;
    if (paradox::StartsLikeHeader(head)) return Format::Paradox;
    if (dbase::StartsLikeDbf(head)) return Format::Dbase;
    return std::nullopt;
}

Parsed<TableDescription> Describe(TableFiles& files, const Session& session, const OpenOptions& options) {
    const auto file = files.OpenTable();
    if (!file) return file.defect();
    const auto format = Recognise((*file)->ReadAt(0, kProbeSize));
    if (!format) return ReadError::Foreign("not a Paradox or dBASE table");
    const bool isParadox = format == Format::Paradox;

    auto description = isParadox ? paradox::ReadParadoxTable(files, session, options.encoding)
                                 : dbase::ReadDbaseTable(files, options.encoding);
    if (!description || !options.verify) return description;
    for (const std::string& text : DuplicateFieldNameWarnings(description->fieldNames))
        description->warnings.push_back({Warning::Kind::Mismatch, files.FileName(), text});
    if (isParadox)
        paradox::VerifyParadoxData(files, *description);
    else
        dbase::VerifyDbaseData(files, *description);
    return description;
}

}  // namespace

TableDescription ReadTable(TableFiles& files, const Session& session, const OpenOptions& options) {
    auto description = Describe(files, session, options);
    if (!description) throw DatabaseError(files.FileName(), description.defect());
    return std::move(*description);
}

}  // namespace engine
