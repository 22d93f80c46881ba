/*
 * Pins the report's page arithmetic to worked numbers: margin and column unit from a page width;
 * row height, reserves, rows per page and page count from text height, spacing, page height, the
 * information-block flag and the field count; the zebra grey read from a percentage text; and the
 * first-character helper. The PrintTo overloads let googletest name a failing parameterised case
 * by its data.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "report/page_geometry.h"
#include "report/print_options.h"

namespace {

// A 960-unit page: 30 column units of 27 after the 80 margin end the table at 80 + 810 = 890,
// tying the two values together.
TEST(HorizontalGeometry, PageOf960GivesMargin80AndUnit27) {
    const HorizontalGeometry geometry = ComputeHorizontalGeometry(960);
    EXPECT_EQ(geometry.leftMargin, 80);
    EXPECT_EQ(geometry.columnUnit, 27);
    EXPECT_EQ(geometry.leftMargin + 30 * geometry.columnUnit, 890);  // the table's right edge
}

// Text 42 high plus spacing 25 gives rows 67 high; a page holds 11 of them, and page 1 keeps only
// 4 beside the information block.
TEST(VerticalGeometry, WorkedExampleWithGrid) {
    const VerticalGeometry geometry = ComputeVerticalGeometry(42, 25, 990, true, 20);
    EXPECT_EQ(geometry.rowHeight, 67);
    EXPECT_EQ(geometry.bottomReserve, 167);
    EXPECT_EQ(geometry.listTop, 44);
    EXPECT_EQ(geometry.linesPerPage, 11);
    EXPECT_EQ(geometry.firstPageLines, 4);
}

struct PageCountCase {
    bool printHeader;
    int fieldCount;
    int pages;
};

void PrintTo(const PageCountCase& c, std::ostream* os) {
    *os << (c.printHeader ? "block" : "noblock") << c.fieldCount;
}

class PageCount : public ::testing::TestWithParam<PageCountCase> {};

TEST_P(PageCount, FollowsRowsPerPage) {
    const auto& c = GetParam();
    EXPECT_EQ(ComputeVerticalGeometry(42, 25, 990, c.printHeader, c.fieldCount).pageCount, c.pages);
}

// Traced with 4 rows on page 1 beside the block and 11 on every page otherwise: 20 fields fill 4 +
// 11 + 5, three pages; 50 without the block need ceil(50/11) = 5; 50 with it need 4 + ceil(46/11)
// = 6.
INSTANTIATE_TEST_SUITE_P(WorkedExample, PageCount,
                         ::testing::Values(PageCountCase{true, 20, 3}, PageCountCase{true, 50, 6},
                                           PageCountCase{false, 50, 5},
                                           // all fields fit on page 1 beside the information block
                                           PageCountCase{true, 4, 1}, PageCountCase{true, 5, 2},
                                           // a multiple of the page's rows: no trailing page
                                           PageCountCase{false, 22, 2}, PageCountCase{false, 23, 3},
                                           // a table without fields still has its page
                                           PageCountCase{false, 0, 1}, PageCountCase{true, 0, 1}));

// At 100 high not one 67-high row fits, yet rows per page are held at 1, so 3 fields take 3 pages.
TEST(VerticalGeometry, PageTooSmallForOneRowStillHoldsOne) {
    const VerticalGeometry geometry = ComputeVerticalGeometry(42, 25, 100, false, 3);
    EXPECT_EQ(geometry.linesPerPage, 1);
    EXPECT_EQ(geometry.pageCount, 3);
    // With the information block page 1 has no room for rows at all; every field gets a later page.
    const VerticalGeometry withBlock = ComputeVerticalGeometry(42, 25, 100, true, 3);
    // Page 1 holding fewer than one row pushes all three fields past it: 1 + 3 = 4 pages.
    EXPECT_LT(withBlock.firstPageLines, 1);
    EXPECT_EQ(withBlock.pageCount, 4);
}

TEST(VerticalGeometry, WithoutGridRowsAreFiveHigherThanText) {
    EXPECT_EQ(ComputeVerticalGeometry(42, 5, 990, true, 1).rowHeight, 47);
}

struct ZebraCase {
    const char* text;
    int grey;
};

void PrintTo(const ZebraCase& c, std::ostream* os) {
    *os << c.grey;
}

class ZebraGrey : public ::testing::TestWithParam<ZebraCase> {};

TEST_P(ZebraGrey, FromTheFirstTwoDigits) {
    EXPECT_EQ(ZebraGreyFromText(QString::fromUtf8(GetParam().text)), GetParam().grey);
}

// The expected greys fit 255 × (100 − p) / 100 in integer arithmetic, e.g. 25 gives 191 and 99
// gives 2; the other texts, such as 5%, empty or x5, fall back to 229, the grey of 10 %.
INSTANTIATE_TEST_SUITE_P(Percentages, ZebraGrey,
                         ::testing::Values(ZebraCase{"05 %", 242}, ZebraCase{"10%", 229}, ZebraCase{"20 %", 204},
                                           ZebraCase{"25 %", 191}, ZebraCase{"50 %", 127}, ZebraCase{"99", 2},
                                           ZebraCase{"60", 102}, ZebraCase{"5%", 229}, ZebraCase{"", 229},
                                           ZebraCase{"x5", 229}, ZebraCase{"\xd9\xa1\xd9\xa2", 229}));

// Empty text stays empty, and the last case's leading character comes back with all its bytes, not
// cut after part of it.
TEST(FirstCharacter, KeepsAWholeCharacter) {
    EXPECT_EQ(FirstCharacter(QStringLiteral("#x")), QStringLiteral("#"));
    EXPECT_EQ(FirstCharacter(QString()), QString());
    EXPECT_EQ(FirstCharacter(QString::fromUtf8("\xf0\x9f\x94\x91k")), QString::fromUtf8("\xf0\x9f\x94\x91"));
}

}  // namespace
