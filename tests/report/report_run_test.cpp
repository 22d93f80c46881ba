// The report run: options read at every run with their write-backs, the job, and the four handled failures.

#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <algorithm>

#include "file_bytes.h"
#include "paradox_writer.h"
#include "report_fixture.h"

namespace {

using printing::RecordingPrinter;

// The settings file's text as it now stands on disk; a file that cannot be opened reads as empty,
// like one never written.
QString IniText(const ReportFixture& fixture) {
    QFile file(QString::fromStdString(fixture.settings.Path()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Besides the job itself, the run must leave the context's table pointer cleared and stop
// reporting printing. Its UI events must be exactly the five listed, with no beep or error.
TEST(ReportRun, PrintsOneJobTitledAfterTheTableAndRestoresTheScreen) {
    ReportFixture fixture(DescribeStringFields(3));
    ASSERT_TRUE(fixture.Print(QStringLiteral("CUSTOMER.DB")));
    ASSERT_EQ(fixture.printer->Jobs().size(), 1u);
    const auto& job = fixture.printer->Jobs()[0];
    EXPECT_EQ(job.title, QStringLiteral("Quarvel : CUSTOMER.DB"));
    EXPECT_EQ(job.documentFileName, QStringLiteral("CUSTOMER.DB"));
    EXPECT_TRUE(job.ended);
    // The engine was asked for the table inside the table directory, joined with a slash.
    EXPECT_EQ(fixture.engine->openedPaths,
              std::vector<std::string>{(fixture.folder.path() + QStringLiteral("/CUSTOMER.DB")).toStdString()});
    EXPECT_EQ(fixture.ui.events,
              (QStringList{"SetWaitCursor", "ShowProgress:Printing structure of table CUSTOMER.DB...",
                           "UpdateMainWindow", "HideProgress", "SetArrowCursor"}));
    EXPECT_EQ(fixture.report->Context().TablePrn, nullptr);
    EXPECT_FALSE(fixture.report->IsPrinting());
}

// The encoding of the tables' text: the settings file's own section, which files of older versions lack, and
// the command line's choice above it.
TEST(ReportRun, TablesAreOpenedInTheChosenEncoding) {
    struct Case {
        const char* label;
        const char* setting;  // nullptr: no [Text] section
        std::string overriding;
        std::string opened;
    };
    // The command line wins whenever it is non-empty; an empty setting opens like a missing one,
    // with an empty encoding, which the fake's header notes as the table's own.
    const std::vector<Case> cases = {
        {"OlderSettingsFile", nullptr, "", ""},
        {"EmptySetting", "", "", ""},
        {"Setting", "BIG5", "", "BIG5"},
        {"CommandLineOverSetting", "BIG5", "936", "936"},
        {"CommandLineAlone", nullptr, "GBK", "GBK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ReportFixture fixture(DescribeStringFields(1));
        if (c.setting) fixture.Set("Text", "Encoding", c.setting);
        fixture.report->SetTextEncoding(c.overriding);
        ASSERT_TRUE(fixture.Print());
        EXPECT_EQ(fixture.engine->openedEncodings, std::vector<std::string>{c.opened});
        // In every case the run leaves the Encoding key as it found it, and an absent key stays
        // absent.
        EXPECT_EQ(fixture.settings.ReadText("Text", "Encoding", "absent"), c.setting ? c.setting : "absent");
    }
}

// Of the defaults, two are written back into the empty settings file; the rest are checked only in
// the context and the job.
TEST(ReportRun, SettingsWithoutOptionsGiveDefaultsAndTheTwoWriteBacks) {
    ReportFixture fixture(DescribeStringFields(1));
    ASSERT_TRUE(fixture.Print());
    const ReportContext& context = fixture.report->Context();
    EXPECT_TRUE(context.PrintPageNr && context.PrintDate && context.PrintGrid && context.PrintHeader &&
                context.SecondaryIndex && context.PrintZebraPattern);
    EXPECT_EQ(context.FirstFieldNumber, 0);
    EXPECT_EQ(context.ZebraGrey, 229);
    EXPECT_EQ(context.IndexMarker, QStringLiteral("*"));
    EXPECT_EQ(fixture.printer->Jobs()[0].orientation, printing::Orientation::Portrait);
    EXPECT_EQ(fixture.settings.ReadText("Options", "OffsetFirstField", "absent"), "0");
    EXPECT_EQ(fixture.settings.ReadText("Options", "IndexChar", "absent"), "*");
}

// The settings before the run, their expected text after it, the number printed for the first
// field, and the marker the context keeps.
struct WriteBackCase {
    const char* offset;     // nullptr: key absent
    const char* indexChar;  // nullptr: key absent
    const char* offsetAfter;
    const char* indexCharAfter;
    int firstNumber;
    const char* marker;
};

void PrintTo(const WriteBackCase& c, std::ostream* os) {
    *os << (c.offset ? c.offset : "-") << "/" << (c.indexChar ? c.indexChar : "-");
}

class WriteBack : public ::testing::TestWithParam<WriteBackCase> {};

TEST_P(WriteBack, RewritesOnlyZeroOffsetAndStarMarker) {
    const auto& c = GetParam();
    // A single key field, so the marker is used and exactly one row is numbered.
    ReportFixture fixture(Describe({FieldLayout{"ID", engine::kFldZString, 0, 10, 0, 10, true}}));
    if (c.offset) fixture.Set("Options", "OffsetFirstField", c.offset);
    if (c.indexChar) fixture.Set("Options", "IndexChar", c.indexChar);
    ASSERT_TRUE(fixture.Print());
    EXPECT_EQ(fixture.settings.ReadText("Options", "OffsetFirstField", "absent"), c.offsetAfter);
    EXPECT_EQ(fixture.settings.ReadText("Options", "IndexChar", "absent"), c.indexCharAfter);
    // The number stands in the first column (the information block may print the same digits).
    const auto numbers = fixture.TextsEqualTo(QString::number(c.firstNumber));
    // Exactly one drawing of the number sits at the left margin, in the first field's row.
    EXPECT_EQ(std::count_if(numbers.begin(), numbers.end(),
                            [&](const printing::Drawing& d) { return d.x1 == fixture.report->Context().LeftMargin; }),
              1);
    EXPECT_EQ(fixture.report->Context().IndexMarker, QString::fromUtf8(c.marker));
}

// Traced per case: absent keys are written as 0 and *; #x stays in the file while the marker keeps
// only #; *x is rewritten to *, its first character being the star; 65537 prints as 1 (65537 −
// 65536) and, not being 0, keeps its text; -2 is kept as it stands.
INSTANTIATE_TEST_SUITE_P(Options, WriteBack,
                         ::testing::Values(WriteBackCase{nullptr, nullptr, "0", "*", 0, "*"},
                                           WriteBackCase{"1", "*", "1", "*", 1, "*"},
                                           WriteBackCase{"0", "#x", "0", "#x", 0, "#"},
                                           WriteBackCase{"5", "*x", "5", "*", 5, "*"},
                                           // an empty marker marks nothing, and the key keeps its empty text
                                           WriteBackCase{"-2", "", "-2", "", -2, ""},
                                           // integers keep their low 16 bits
                                           WriteBackCase{"65537", "*", "65537", "*", 1, "*"}));

// The recorded job carries the orientation, and the context's margin is computed for the turned
// page.
TEST(ReportRun, LandscapeWhenPortraitIsOff) {
    ReportFixture fixture(DescribeStringFields(1));
    fixture.Set("Options", "Portrait", "0");
    ASSERT_TRUE(fixture.Print());
    EXPECT_EQ(fixture.printer->Jobs()[0].orientation, printing::Orientation::Landscape);
    // The geometry follows the turned page: 990 wide gives margin 82.
    EXPECT_EQ(fixture.report->Context().LeftMargin, 82);
}

// Between the two runs only the settings file changes, so the second context can differ only by
// reading the file again: grid off brings spacing 5, and 50 % brings grey 127.
TEST(ReportRun, OptionsAreReadAgainAtEveryRun) {
    ReportFixture fixture(DescribeStringFields(1));
    ASSERT_TRUE(fixture.Print());
    EXPECT_TRUE(fixture.report->Context().PrintGrid);
    fixture.Set("Options", "PrintGrid", "0");
    fixture.Set("Options", "ColorZebraPattern", "50 %");
    ASSERT_TRUE(fixture.Print());
    EXPECT_FALSE(fixture.report->Context().PrintGrid);
    EXPECT_EQ(fixture.report->Context().ZebraGrey, 127);
    EXPECT_EQ(fixture.report->Context().RowSpacing, 5);
}

// An open document on the printer before the run stands for another job, and the report must keep
// letting events through until that job ends. The hook ends it on the third round, so exactly
// three rounds pass and the report's own job is the second one recorded.
TEST(ReportRun, WaitsForAnEarlierJobLettingEventsThrough) {
    ReportFixture fixture(DescribeStringFields(1));
    fixture.printer->BeginDoc();  // someone else's job still spooling
    int rounds = 0;
    fixture.ui.onProcessPendingEvents = [&] {
        if (++rounds == 3) fixture.printer->EndDoc();
    };
    ASSERT_TRUE(fixture.Print());
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(fixture.printer->Jobs().size(), 2u);
}

// The nested call comes from inside the first run's progress display, while IsPrinting is true. It
// must return false without opening a table or starting a job, and the outer run must still
// succeed.
TEST(ReportRun, ARunAskedForDuringARunIsRefused) {
    ReportFixture fixture(DescribeStringFields(1));
    bool nestedResult = true;
    fixture.ui.onShowProgress = [&] {
        EXPECT_TRUE(fixture.report->IsPrinting());
        nestedResult = fixture.report->PrintTableStructure(QStringLiteral("OTHER.DB"));
    };
    ASSERT_TRUE(fixture.Print());
    EXPECT_FALSE(nestedResult);
    EXPECT_EQ(fixture.printer->Jobs().size(), 1u);
    EXPECT_EQ(fixture.engine->openedPaths.size(), 1u);
}

// A settings file that cannot be written costs no report: the refused write-back is shown once, and every table
// prints.
TEST(ReportRun, AnUnwritableSettingsFileIsShownOnceAndEveryTablePrints) {
    ReportFixture fixture(DescribeStringFields(2));
    // A plain file takes the place of the folder, so any write to a settings path beneath it
    // fails.
    const std::string notAFolder = fixture.folder.filePath(QStringLiteral("not-a-folder")).toStdString();
    testsupport::WriteFileBytes(notAFolder, {'x'});
    fixture.settings = SettingsFile(notAFolder + "/QUARVL13.INI");

    EXPECT_TRUE(fixture.Print(QStringLiteral("A.DB")));
    EXPECT_TRUE(fixture.Print(QStringLiteral("B.DB")));

    // Both runs attempt the write-backs, but the error box naming the settings path appears once
    // in total.
    const QStringList errors = fixture.ui.events.filter(QStringLiteral("ShowError:"));
    EXPECT_EQ(
        errors,
        QStringList(
            {QStringLiteral("ShowError:Unable to write to %1/QUARVL13.INI").arg(QString::fromStdString(notAFolder))}));
    ASSERT_EQ(fixture.printer->Jobs().size(), 2u);
    EXPECT_TRUE(fixture.printer->Jobs()[0].ended);
    EXPECT_TRUE(fixture.printer->Jobs()[1].ended);
    EXPECT_EQ(fixture.report->Context().FirstFieldNumber, 0) << "the options are the defaults all the same";
}

// A preview's report beside the printing one: the user is told once for both.
TEST(ReportRun, AReportThatSharesTheNoticesOfAnotherDoesNotTellAgain) {
    ReportFixture fixture(DescribeStringFields(2));
    const std::string notAFolder = fixture.folder.filePath(QStringLiteral("not-a-folder")).toStdString();
    testsupport::WriteFileBytes(notAFolder, {'x'});
    fixture.settings = SettingsFile(notAFolder + "/QUARVL13.INI");
    // By now the fixture's report has shown the write error once.
    ASSERT_TRUE(fixture.Print(QStringLiteral("A.DB")));

    // Both new reports share one UI, so its error count covers the two of them: the one sharing
    // notices with the fixture's report stays silent, and the other shows its own box.
    RecordingUi otherUi;
    StructureReport sharing(fixture.settings, fixture.session, otherUi, fixture.font);
    StructureReport alone(fixture.settings, fixture.session, otherUi, fixture.font);
    sharing.ShareNoticesWith(*fixture.report);
    for (StructureReport* report : {&sharing, &alone}) {
        report->SetTableEngine(std::make_unique<FakeTableEngine>(DescribeStringFields(2)));
        // Built without metrics, unlike the fixture's printer; these runs are checked only for
        // success and errors.
        report->SetPrinter(std::make_unique<printing::RecordingPrinter>(960, 990));
        EXPECT_TRUE(report->PrintTableStructure(QStringLiteral("B.DB")));
    }
    EXPECT_EQ(otherUi.events.filter(QStringLiteral("ShowError:")).size(), 1) << "only the report that shares nothing";
}

// The engine knows why a damaged table cannot be opened: the box keeps its message and adds the reason.
TEST(ReportRun, TheEnginesReasonIsTheDetailOfTheOpeningError) {
    ReportFixture fixture(DescribeStringFields(1));
    // The real engine replaces the fake and reads a table header cut to its first 100 bytes.
    fixture.report->SetTableEngine(std::make_unique<TableEngine>());
    const std::vector<std::uint8_t> header = testsupport::ParadoxTableHeader(testsupport::PxTable{});
    testsupport::WriteFileBytes(fixture.folder.filePath(QStringLiteral("SHORT.DB")).toStdString(),
                                std::vector<std::uint8_t>(header.begin(), header.begin() + 100));
    EXPECT_FALSE(fixture.Print(QStringLiteral("SHORT.DB")));
    // A beep, then the error and nothing else: the failure comes before any cursor or progress
    // change.
    EXPECT_EQ(fixture.ui.events, (QStringList{"Beep", "ShowError:Error opening table to print!\r\n"}));
    ASSERT_EQ(fixture.ui.details.size(), 1);
    // The detail opens with the file name and mentions the 100 bytes, and it is the same text
    // LastFailureDetail returns.
    EXPECT_TRUE(fixture.ui.details.front().startsWith("SHORT.DB: ")) << fixture.ui.details.front().toStdString();
    EXPECT_TRUE(fixture.ui.details.front().contains("100")) << fixture.ui.details.front().toStdString();
    EXPECT_EQ(fixture.ui.details.front(), fixture.report->LastFailureDetail());
}

TEST(ReportRun, RealEngineMissingFileFailsToOpen) {
    ReportFixture fixture(DescribeStringFields(1));
    fixture.report->SetTableEngine(std::make_unique<TableEngine>());
    EXPECT_FALSE(fixture.Print(QStringLiteral("MISSING.DB")));
    EXPECT_EQ(fixture.ui.events, (QStringList{"Beep", "ShowError:Error opening table to print!\r\n"}));
    // Only that some detail exists is pinned here, not its wording.
    EXPECT_FALSE(fixture.report->LastFailureDetail().isEmpty());
}

enum class Failure { Open, Properties, Descriptors };

struct EarlyFailureCase {
    Failure failure;
    const char* message;
};

void PrintTo(const EarlyFailureCase& c, std::ostream* os) {
    *os << static_cast<int>(c.failure);
}

class EarlyFailure : public ::testing::TestWithParam<EarlyFailureCase> {};

// Each case arms exactly one of the fake's three failures.
TEST_P(EarlyFailure, BeepAndMessageWithoutJobOrPopUp) {
    ReportFixture fixture(DescribeStringFields(2));
    fixture.engine->openFails = GetParam().failure == Failure::Open;
    fixture.engine->propertiesFail = GetParam().failure == Failure::Properties;
    fixture.engine->descriptorsFail = GetParam().failure == Failure::Descriptors;
    EXPECT_FALSE(fixture.Print());
    // Only these two events: no wait cursor or progress comes before the failure.
    EXPECT_EQ(fixture.ui.events, (QStringList{"Beep", QStringLiteral("ShowError:") + GetParam().message}));
    EXPECT_TRUE(fixture.printer->Jobs().empty());
    EXPECT_FALSE(fixture.report->IsPrinting());
    // Nothing was written back: the options are read after the table is analysed.
    EXPECT_TRUE(IniText(fixture).isEmpty());
}

// A refused open and unreadable properties share one message; unreadable descriptors give another.
INSTANTIATE_TEST_SUITE_P(Failures, EarlyFailure,
                         ::testing::Values(EarlyFailureCase{Failure::Open, "Error opening table to print!\r\n"},
                                           EarlyFailureCase{Failure::Properties, "Error opening table to print!\r\n"},
                                           EarlyFailureCase{Failure::Descriptors,
                                                            "Unable to analyze table to print!\r\n"}));

struct PrinterFailureCase {
    RecordingPrinter::Operation operation;
    int occurrence;
};

void PrintTo(const PrinterFailureCase& c, std::ostream* os) {
    *os << static_cast<int>(c.operation) << "#" << c.occurrence;
}

class PrinterFailure : public ::testing::TestWithParam<PrinterFailureCase> {};

TEST_P(PrinterFailure, AbortsTheJobAndRestoresTheScreenBeforeTheMessage) {
    // With the block, 30 fields take 4 rows on page 1 and 26 on later pages of 11, ceil(26/11) =
    // 3, so four pages in all and NewPage has a second page to fail on.
    ReportFixture fixture(DescribeStringFields(30));  // four pages
    fixture.printer->FailAt(GetParam().operation, GetParam().occurrence);
    EXPECT_FALSE(fixture.Print());
    // The last four events fix the order: the cursor and the progress display are restored before
    // the error is shown.
    const QStringList tail = fixture.ui.events.mid(fixture.ui.events.size() - 4);
    EXPECT_EQ(tail,
              (QStringList{"Beep", "SetArrowCursor", "HideProgress", "ShowError:Error printing table structure!\r\n"}));
    EXPECT_EQ(fixture.ui.details, QStringList({fixture.report->LastFailureDetail()}));
    EXPECT_FALSE(fixture.ui.details.front().isEmpty()) << "the printer's own words";
    EXPECT_FALSE(fixture.printer->Printing());
    // A recorded job must be aborted, not ended; the guard allows for a failure that left no job
    // recorded.
    if (!fixture.printer->Jobs().empty()) {
        EXPECT_TRUE(fixture.printer->Jobs()[0].aborted);
        EXPECT_FALSE(fixture.printer->Jobs()[0].ended);
    }
    EXPECT_EQ(fixture.report->Context().TablePrn, nullptr);

    // The next run prints normally.
    fixture.printer->FailAt(GetParam().operation, 0);
    EXPECT_TRUE(fixture.Print());
}

// Failure points spread over the job: its start, the second page, the 40th text, the 5th rectangle
// and its end.
INSTANTIATE_TEST_SUITE_P(MidJob, PrinterFailure,
                         ::testing::Values(PrinterFailureCase{RecordingPrinter::Operation::BeginDoc, 1},
                                           PrinterFailureCase{RecordingPrinter::Operation::NewPage, 2},
                                           PrinterFailureCase{RecordingPrinter::Operation::TextOut, 40},
                                           PrinterFailureCase{RecordingPrinter::Operation::Rectangle, 5},
                                           PrinterFailureCase{RecordingPrinter::Operation::EndDoc, 1}));

TEST(ReportRun, UnreadableValidityCheckIsAReadingError) {
    engine::TableDescription table = DescribeStringFields(2);
    table.properties.validityCheckCount = 2;  // the engine holds only one of them
    table.validityChecks.resize(1);
    table.validityChecks[0].fieldNumber = 1;
    ReportFixture fixture(table);
    EXPECT_FALSE(fixture.Print());
    const QStringList tail = fixture.ui.events.mid(fixture.ui.events.size() - 4);
    EXPECT_EQ(tail,
              (QStringList{"Beep", "SetArrowCursor", "HideProgress", "ShowError:Error reading table structure!\r\n"}));
    // Unlike the early failures, a job had already begun, so the checks are read after the
    // document starts, and that job ends aborted.
    ASSERT_EQ(fixture.printer->Jobs().size(), 1u);
    EXPECT_TRUE(fixture.printer->Jobs()[0].aborted);
    EXPECT_EQ(fixture.report->Context().TablePrn, nullptr);
}

}  // namespace
