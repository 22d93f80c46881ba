#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a table-driven test after its own name field.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& caseInfo) {
    return caseInfo.param.name;
}
