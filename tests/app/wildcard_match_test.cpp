#include <gtest/gtest.h>

#include "app/wildcard_match.h"

namespace {

struct MaskCase {
    const char* name;
    const char* mask;
    bool matches;
};

class MaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskTest, MatchesAsTheOldFileDialogsDid) {
    EXPECT_EQ(MatchesMask(QString::fromUtf8(GetParam().name), QString::fromUtf8(GetParam().mask)), GetParam().matches)
        << GetParam().name << " against " << GetParam().mask;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaskTest,
    testing::Values(MaskCase{"CUSTOMER.DB", "*.db;*.dbf", true}, MaskCase{"orders.dbf", "*.db;*.dbf", true},
                    MaskCase{"Mixed.Db", "*.db;*.dbf", true}, MaskCase{"CUSTOMER.DBT", "*.db;*.dbf", false},
                    MaskCase{"archive.db.bak", "*.db;*.dbf", false}, MaskCase{"notes.txt", "*.db;*.dbf", false},
                    MaskCase{"README", "*.*", true}, MaskCase{"a.b.c", "*.*", true},
                    MaskCase{"CUST.DB", "C?ST.*", true}, MaskCase{"CUST", "CUST.*", true},
                    MaskCase{"CST.DB", "C?ST.DB", false}, MaskCase{"abab.db", "*ab.db", true},
                    MaskCase{"CUST.DB", "cust.db", true}, MaskCase{"[x].db", "[x].db", true},
                    MaskCase{"x.db", "[x].db", false}, MaskCase{"x.db", ";;", false}));

}  // namespace
