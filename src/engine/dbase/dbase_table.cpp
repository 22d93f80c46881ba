#include "engine/dbase/dbase_table.h"

#include "engine/errors.h"

namespace engine::dbase {

// Placeholder until the dBASE reader lands.
bool LooksLikeDbaseTable(std::span<const std::uint8_t>) { return false; }

TableDescription ReadDbaseTable(const TableFiles& files, const Session&, const OpenOptions&) {
    throw EDatabaseError(files.FileName() + ": dBASE tables cannot be read yet");
}

}  // namespace engine::dbase
