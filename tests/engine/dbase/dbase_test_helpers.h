#pragma once

// Opens fixture tables written into a scratch directory.

#include <gtest/gtest.h>

#include <string>

#include "dbase_fixture_writer.h"
#include "engine/dbase/dbase_table.h"
#include "engine/session.h"
#include "scratch_directory.h"

namespace dbasetest {

inline engine::TableDescription ReadTable(const std::string& path) {
    engine::Session session;
    return engine::dbase::ReadDbaseTable(engine::TableFiles(path), session, engine::OpenOptions{});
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
