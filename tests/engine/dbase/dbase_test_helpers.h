#pragma once

// Opens fixture tables written into a scratch directory.

#include <gtest/gtest.h>

#include <string>

#include "dbase_fixture_writer.h"
#include "engine/dbase/dbase_table.h"
#include "engine/folder_listings.h"
#include "engine/read_error.h"
#include "engine/session.h"
#include "scratch_directory.h"

namespace dbasetest {

// Reads a table as a dBASE table whatever its first bytes say, its text in encoding (empty: its own code page);
// throws EDatabaseError as opening it would.
inline engine::TableDescription ReadTable(const std::string& path, const std::string& encoding = "") {
    engine::FolderListings folders;
    engine::TableFiles files(path, folders);
    auto table = engine::dbase::ReadDbaseTable(files, encoding);
    if (!table) throw engine::DatabaseError(files.FileName(), table.defect());
    return std::move(*table);
}

inline bool AnyWarningContains(const engine::TableDescription& table, const std::string& text) {
    for (const auto& warning : table.warnings)
        if (warning.Text().find(text) != std::string::npos) return true;
    return false;
}

// Names a parameterised case after its label.
template <class Case>
std::string CaseLabel(const ::testing::TestParamInfo<Case>& info) {
    return info.param.label;
}

}  // namespace dbasetest
