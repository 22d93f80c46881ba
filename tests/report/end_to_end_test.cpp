// A sample table printed to PDF through the engine and the Qt printer, read back with pdftotext -bbox:
// the texts stand where the page geometry puts them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

#include "dbase_fixture_writer.h"
#include "pdf_words.h"
#include "sample_pdf_fixture.h"
#include "scratch_directory.h"

namespace {

// The words equal to text, on or below y (in points) of page 1 and anywhere on later pages.
std::vector<PdfWord> Find(const std::vector<PdfWord>& words, const QString& text, double belowY = 0) {
    std::vector<PdfWord> found;
    for (const auto& word : FindPdfWords(words, text))
        if (word.page > 1 || word.yMin >= belowY) found.push_back(word);
    return found;
}

double Points(int deviceUnits) {
    return DeviceUnitsToPoints(deviceUnits);
}

using EndToEnd = SamplePdfFixture;

TEST_F(EndToEnd, ParadoxSampleTextsStandOnTheirGrid) {
    ASSERT_TRUE(report->PrintTableStructure(QStringLiteral("CUSTOMER.DB"))) << ui.events.join(u'|').toStdString();
    const QString pdf = out.filePath(QStringLiteral("CUSTOMER.DB.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const auto words = ReadPdfWords(pdf);
    ASSERT_FALSE(words.empty());

    const struct {
        const char* text;
        int units;     // column start, in units from the left margin
        int rowsDown;  // rows below the header row (1 is the empty band)
    } cells[] = {{"No.", 0, 0},      {"Name", 2, 0},         {"Type", 7, 0},     {"Size", 11, 0},
                 {"Min.Val", 13, 0}, {"Max.Val", 18, 0},     {"Default", 23, 0}, {"Auto-Inc", 7, 2},
                 {"Cust", 2, 2},     {"Switzerland", 23, 6}, {"50000", 18, 9},   {"1000", 23, 9},
                 {"-10", 13, 15},    {"2500", 18, 15},       {"17", 0, 19},      {"Accounts", 2, 19}};
    for (const auto& cell : cells) {
        const auto found = Find(words, QString::fromLatin1(cell.text), Points(pageOneListTop) - 1);
        ASSERT_FALSE(found.empty()) << cell.text;
        EXPECT_NEAR(found[0].xMin, Points(left + cell.units * unit), 0.6) << cell.text;
        EXPECT_NEAR(found[0].yMin, Points(pageOneListTop + cell.rowsDown * row), 1.0) << cell.text;
    }
    // The key field's mark, one unit less 25 into the Index column of the first row.
    const auto mark = Find(words, QStringLiteral("*"), Points(pageOneListTop) - 1);
    ASSERT_FALSE(mark.empty());
    EXPECT_NEAR(mark[0].xMin, Points(left + 28 * unit + unit - 25), 0.6);
    EXPECT_NEAR(mark[0].yMin, Points(pageOneListTop + 2 * row), 1.0);

    // The footer ends at the bottom of the printable area.
    const auto product = Find(words, QStringLiteral("Quarvel"));
    ASSERT_EQ(product.size(), 1u);
    EXPECT_NEAR(product[0].xMin, Points(left - 25), 0.6);
    EXPECT_NEAR(product[0].yMax, Points(pageHeight), 1.5);
    EXPECT_LT(product[0].yMax - product[0].yMin, 10.0);  // 7 points, not the report's 10
    EXPECT_EQ(Find(words, QStringLiteral("V1.6")).size(), 1u);
    EXPECT_EQ(Find(words, QStringLiteral("Page:")).size(), 1u);
}

TEST_F(EndToEnd, WideSampleRunsOverTwoPagesWithTheHeaderRowOnEach) {
    ASSERT_TRUE(report->PrintTableStructure(QStringLiteral("ORDERS.DB")));
    const auto words = ReadPdfWords(out.filePath(QStringLiteral("ORDERS.DB.pdf")));
    const auto captions = Find(words, QStringLiteral("Min.Val"));
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0].page, 1);
    EXPECT_EQ(captions[1].page, 2);
    EXPECT_NEAR(captions[1].yMin, Points(listTop), 1.0);  // page 2 has no information block
    EXPECT_EQ(Find(words, QStringLiteral("Changed")).back().page, 2);
    const auto pageTwo = Find(words, QStringLiteral("2"));
    EXPECT_TRUE(std::any_of(pageTwo.begin(), pageTwo.end(), [](const PdfWord& w) { return w.page == 2; }));
}

TEST_F(EndToEnd, DbaseSampleShowsLevel7ChecksAndTagMarks) {
    ASSERT_TRUE(report->PrintTableStructure(QStringLiteral("PRODUCTS.DBF")));
    const auto words = ReadPdfWords(out.filePath(QStringLiteral("PRODUCTS.DBF.pdf")));
    EXPECT_FALSE(Find(words, QStringLiteral("General")).empty());
    EXPECT_FALSE(Find(words, QStringLiteral("99999.99")).empty());
    EXPECT_FALSE(Find(words, QStringLiteral("true")).empty());
    EXPECT_GE(Find(words, QStringLiteral("*")).size(), 2u);  // ID and NAME have tags of their own
}

// Field names of the double-byte code pages reach the page as their characters, in a font that has them where the
// report's own lacks them; a table without a mark is read in the encoding the settings file chooses.
TEST_F(EndToEnd, EastAsianFieldNamesArePrinted) {
    struct Case {
        const char* label;
        std::uint8_t languageDriverId;
        const char* encodingSetting;  // nullptr: none
        std::string nameBytes;
        QString name;
    };
    const std::vector<Case> cases = {
        {"GbkTable", 0x4D, nullptr, "\xC9\xE8\xBC\xC6\xB1\xE0\xBA\xC5", QStringLiteral("设计编号")},
        {"UnmarkedBig5Table", 0x00, "BIG5", "\xB9\x71\xB8\xDC", QStringLiteral("電話")},
    };
    const testsupport::ScratchDirectory tables;
    report->SetTableDirectory(QString::fromStdString(tables.Path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::DbfLayout layout;
        layout.languageDriverId = c.languageDriverId;
        layout.fields = {{c.nameBytes, 'C', 10}, {"CODE", 'C', 4}};
        const std::string file = std::string(c.label) + ".DBF";
        tables.Write(file, testsupport::BuildDbf(layout));
        if (c.encodingSetting) settings.WriteText("Text", "Encoding", c.encodingSetting);
        ASSERT_TRUE(report->PrintTableStructure(QString::fromStdString(file)));
        const auto words = ReadPdfWords(out.filePath(QString::fromStdString(file) + QStringLiteral(".pdf")));
        EXPECT_FALSE(Find(words, c.name).empty());
        EXPECT_FALSE(Find(words, QStringLiteral("CODE")).empty());
    }
}

}  // namespace
