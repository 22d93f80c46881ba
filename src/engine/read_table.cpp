#include "engine/read_table.h"

#include <string>

#include "engine/dbase/dbase_table.h"
#include "engine/dbase/verify.h"
#include "engine/duplicate_field_names.h"
#include "engine/paradox/paradox_table.h"
#include "engine/paradox/verify.h"

namespace engine {

namespace {

// Enough for both probes: the Paradox fixed header is the longer one.
constexpr std::size_t kProbeSize = 0x80;

Parsed<TableDescription> Describe(TableFiles& files, const Session& session, const OpenOptions& options) {
    const auto file = files.OpenTable();
    if (!file) return file.defect();
    const auto head = (*file)->ReadAt(0, kProbeSize);
    const bool isParadox = paradox::LooksLikeParadoxTable(head);
    if (!isParadox && !dbase::LooksLikeDbaseTable(head)) return ReadError::Foreign("not a Paradox or dBASE table");

    auto description = isParadox ? paradox::ReadParadoxTable(files, session) : dbase::ReadDbaseTable(files);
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
