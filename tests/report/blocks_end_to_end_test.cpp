// The information block and both kinds of index section of the sample tables, printed to PDF through the
// engine and the Qt printer and read back with pdftotext -bbox.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/table.h"
#include "pdf_words.h"
#include "sample_pdf_fixture.h"

namespace {

class BlocksEndToEnd : public SamplePdfFixture {
  protected:
    void SetUp() override {
        SamplePdfFixture::SetUp();
        if (IsSkipped()) return;
        firstPageLines = ComputeVerticalGeometry(row - 25, 25, pageHeight, true, 0).firstPageLines;
    }

    std::vector<PdfWord> Print(const QString& fileName) {
        EXPECT_TRUE(report->PrintTableStructure(fileName)) << ui.events.join(u'|').toStdString();
        return ReadPdfWords(out.filePath(fileName + QStringLiteral(".pdf")));
    }

    int FieldCount(const char* fileName) const {
        return static_cast<int>(
            engine::Table::Open(std::string(QUARVEL_EXAMPLES_DIR) + "/" + fileName, session)->Fields().size());
    }

    // Whether a word text starts at (x, y), in device units, on the page.
    static bool WordAt(const std::vector<PdfWord>& words, const char* text, int x, int y, int page = 1) {
        const auto found = FindPdfWords(words, QString::fromUtf8(text));
        return std::any_of(found.begin(), found.end(), [&](const PdfWord& word) {
            return word.page == page && std::abs(word.xMin - DeviceUnitsToPoints(x)) < 0.6 &&
                   std::abs(word.yMin - DeviceUnitsToPoints(y)) < 1.0;
        });
    }

    // The x of a mark standing in the middle of the narrow column that starts at units.
    int MarkX(int units) const { return left + units * unit + (3 * unit) / 2 - 25; }

    // Expects the first words of the twelve labels where the block's two columns put them.
    void ExpectBlockLabels(const std::vector<PdfWord>& words) const {
        const struct {
            const char* firstWord;
            int rowOfBlock;
            bool right;
        } labels[] = {{"Name", 1, false},
                      {"Type", 2, false},
                      {"Language", 3, false},
                      {"Used", 4, false},
                      {"Used", 5, false},
                      {"Used", 6, false},
                      {"Phy.", 1, true},
                      {"Log.", 2, true},
                      {"File", 3, true},
                      {"Primary", 4, true},
                      {"Uni-directional:", 5, true},
                      {"Strict", 6, true}};
        for (const auto& label : labels) {
            EXPECT_TRUE(
                WordAt(words, label.firstWord, left + (label.right ? 15 * unit : 0), BlockRowY(label.rowOfBlock)))
                << label.firstWord << " on row " << label.rowOfBlock;
        }
    }

    int BlockRowY(int rowOfBlock) const { return pageOneListTop - (8 - rowOfBlock) * row; }

    int firstPageLines = 0;
};

TEST_F(BlocksEndToEnd, ParadoxSampleBlockAndSecondaryIndexes) {
    const int fields = FieldCount("CUSTOMER.DB");
    ASSERT_LT(fields + 5, firstPageLines);  // the sample fits page 1 with its section
    const auto words = Print(QStringLiteral("CUSTOMER.DB"));
    ASSERT_FALSE(words.empty());

    ExpectBlockLabels(words);
    const int valueX = left + 8 * unit;
    EXPECT_TRUE(WordAt(words, "CUSTOMER.DB", valueX, BlockRowY(1)));
    EXPECT_TRUE(WordAt(words, "PARADOX", valueX, BlockRowY(2)));
    EXPECT_TRUE(WordAt(words, "ascii", valueX, BlockRowY(3)));
    EXPECT_TRUE(WordAt(words, QString::number(fields).toUtf8().constData(), valueX, BlockRowY(4)));
    EXPECT_TRUE(WordAt(words, "4", valueX, BlockRowY(5)));  // the primary index and three secondary ones
    EXPECT_TRUE(WordAt(words, "None", valueX, BlockRowY(6)));
    EXPECT_TRUE(WordAt(words, "2", left + 23 * unit, BlockRowY(3)));  // block size in kilobytes
    EXPECT_EQ(FindPdfWords(words, QStringLiteral("KBytes")).size(), 1u);
    const auto bytes = FindPdfWords(words, QStringLiteral("Bytes"));  // also a type name in the field list
    EXPECT_EQ(std::count_if(bytes.begin(), bytes.end(),
                            [&](const PdfWord& word) { return word.yMin < DeviceUnitsToPoints(BlockRowY(6)); }),
              3);
    EXPECT_TRUE(WordAt(words, "No", left + 23 * unit, BlockRowY(5)));
    EXPECT_TRUE(WordAt(words, "No", left + 23 * unit, BlockRowY(6)));

    // The heading three rows below the last field row, one empty row, then the secondary indexes in order.
    const int headingY = pageOneListTop + (fields + 4) * row;
    EXPECT_TRUE(WordAt(words, "Sec.", left, headingY));
    EXPECT_TRUE(WordAt(words, "Used", left + 6 * unit, headingY));
    EXPECT_TRUE(WordAt(words, "Cased", left + 27 * unit, headingY));
    EXPECT_TRUE(FindPdfWords(words, QStringLiteral("Expression")).empty());
    const int firstRowY = headingY + 2 * row;
    const struct {
        const char* name;
        const char* fields;
        bool maintained;
        bool cased;
    } rows[] = {{"City", "City", true, true},
                {"ByCountryCity", "Country;City", true, false},
                {"ByNameDesc", "Name", false, true}};
    for (int i = 0; i < 3; ++i) {
        const auto& r = rows[i];
        const int y = firstRowY + i * row;
        EXPECT_TRUE(WordAt(words, r.name, left, y)) << r.name;
        EXPECT_TRUE(WordAt(words, r.fields, left + 6 * unit, y)) << r.name;
        EXPECT_EQ(WordAt(words, "*", MarkX(24), y), r.maintained) << r.name;
        EXPECT_EQ(WordAt(words, "*", MarkX(27), y), r.cased) << r.name;
    }
    // No row for the primary index, none after the last.
    const auto indexNames = std::count_if(words.begin(), words.end(), [&](const PdfWord& word) {
        return word.yMin > DeviceUnitsToPoints(headingY + row / 2) &&
               std::abs(word.xMin - DeviceUnitsToPoints(left)) < 0.6;
    });
    EXPECT_EQ(indexNames, 3);
}

TEST_F(BlocksEndToEnd, DbaseSampleListsEveryTagWithItsExpression) {
    const int fields = FieldCount("CONTACTS.DBF");
    const auto words = Print(QStringLiteral("CONTACTS.DBF"));
    ASSERT_FALSE(words.empty());

    ExpectBlockLabels(words);
    EXPECT_TRUE(WordAt(words, "CONTACTS.DBF", left + 8 * unit, BlockRowY(1)));
    EXPECT_TRUE(WordAt(words, "DBASE", left + 8 * unit, BlockRowY(2)));
    EXPECT_TRUE(WordAt(words, "DBWINUS0", left + 8 * unit, BlockRowY(3)));
    EXPECT_TRUE(WordAt(words, "4", left + 8 * unit, BlockRowY(5)));

    const int headingY = pageOneListTop + (fields + 4) * row;
    EXPECT_TRUE(WordAt(words, "Indexes", left, headingY));
    EXPECT_TRUE(WordAt(words, "Used", left + 6 * unit, headingY));
    const auto expression = FindPdfWords(words, QStringLiteral("Expression"));
    ASSERT_EQ(expression.size(), 1u);
    EXPECT_NEAR(expression[0].yMin, DeviceUnitsToPoints(headingY), 1.0);
    EXPECT_TRUE(WordAt(words, "Unique", left + 24 * unit, headingY));
    EXPECT_TRUE(WordAt(words, "Desc.", left + 27 * unit, headingY));
    const int firstRowY = headingY + 2 * row;
    const struct {
        const char* name;
        const char* secondColumn;
        bool unique;
        bool descending;
    } rows[] = {{"CONTACT_ID", "CONTACT_ID", true, false},
                {"FULLNAME", "UPPER(LASTNAME+FIRSTNAME)", false, false},
                {"EMAIL", "EMAIL", false, false},
                {"BIRTHDAY", "BIRTHDAY", false, true}};
    for (int i = 0; i < 4; ++i) {
        const auto& r = rows[i];
        const int y = firstRowY + i * row;
        EXPECT_TRUE(WordAt(words, r.name, left, y)) << r.name;
        EXPECT_TRUE(WordAt(words, r.secondColumn, left + 6 * unit, y)) << r.name;
        EXPECT_EQ(WordAt(words, "*", MarkX(24), y), r.unique) << r.name;
        EXPECT_EQ(WordAt(words, "*", MarkX(27), y), r.descending) << r.name;
    }
}

TEST_F(BlocksEndToEnd, SectionFollowsTheFieldListOnItsLastPage) {
    const int fields = FieldCount("ORDERS.DB");
    const int rowsOnPageTwo = fields - firstPageLines;
    ASSERT_GT(rowsOnPageTwo, 0);
    const auto words = Print(QStringLiteral("ORDERS.DB"));
    ASSERT_FALSE(words.empty());

    // The block on page 1 only.
    const auto tableLabels = FindPdfWords(words, QStringLiteral("table:"));
    ASSERT_EQ(tableLabels.size(), 2u);
    EXPECT_EQ(tableLabels[0].page, 1);
    EXPECT_EQ(tableLabels[1].page, 1);

    const int headingY = listTop + (rowsOnPageTwo + 4) * row;
    EXPECT_TRUE(WordAt(words, "Sec.", left, headingY, 2));
    EXPECT_TRUE(WordAt(words, "ByOrderDate", left, headingY + 3 * row, 2));
}

}  // namespace
