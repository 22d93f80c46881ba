#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "app/print_font_families.h"
#include "dialog_fixture.h"
#include "error_recording_ui.h"
#include "paradox_writer.h"
#include "printing/recording_printer.h"
#include "report/structure_report.h"
#include "scratch_directory.h"

namespace {

// What the dialog saves is what the next report prints with: the settings file and the program-wide font
// are the only link between the two.
class DialogAndReport : public DialogFixture {
  protected:
    DialogAndReport() {
        testsupport::PxTable table;
        table.fields = {{"Id", 0x04, 4}, {"Name", 0x01, 20}, {"Price", 0x06, 8}};
        table.keyFields = 1;
        testsupport::WriteParadoxTable(tables, "PARTS", table);

        auto recording = std::make_unique<printing::RecordingPrinter>(960, 990);
        printer = recording.get();
        report.SetPrinter(std::move(recording));
        report.SetTableDirectory(QString::fromStdString(tables.Path()) + "/");
    }

    bool PrintPartsTable() { return report.PrintTableStructure(QStringLiteral("PARTS.DB")); }

    testsupport::ScratchDirectory tables;
    engine::Session session;
    ErrorRecordingUi ui;
    StructureReport report{settings, session, ui, printFont};
    printing::RecordingPrinter* printer = nullptr;
};

TEST_F(DialogAndReport, TheNextReportPrintsWithWhatWasSaved) {
    const QString family = PrintFontFamilies().value(2);
    Dialog().show();
    Control<QComboBox>("ComboBoxFontName")->setCurrentText(family);
    Control<QComboBox>("ComboBoxFontSize")->setCurrentText("14");
    Control<QComboBox>("ComboBoxZebraShading")->setCurrentText("30 %");
    Control<QCheckBox>("CheckBoxPrintGrid")->setChecked(false);
    Control<QCheckBox>("CheckBoxSecIndexes")->setChecked(false);
    Control<QRadioButton>("RadioLandscape")->setChecked(true);
    DragPanel("PanelIndex", "PanelNumber");
    QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);

    ASSERT_TRUE(PrintPartsTable()) << ui.errors.join("; ").toStdString();
    const ReportContext& context = report.Context();
    EXPECT_EQ(context.ColumnOrder, (std::array<int, kFieldColumnCount>{7, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_FALSE(context.PrintGrid);
    EXPECT_FALSE(context.SecondaryIndex);
    EXPECT_TRUE(context.PrintHeader);
    EXPECT_EQ(context.ZebraGrey, 178);
    ASSERT_EQ(printer->Jobs().size(), 1u);
    EXPECT_EQ(printer->Jobs().back().orientation, printing::Orientation::Landscape);
    const auto nameCell = std::find_if(printer->Drawings().begin(), printer->Drawings().end(),
                                       [](const printing::Drawing& drawing) { return drawing.text == "Name"; });
    ASSERT_NE(nameCell, printer->Drawings().end());
    EXPECT_EQ(nameCell->font.name, family);
    EXPECT_EQ(nameCell->font.size, 14);

    // And back: portrait again for the report after the next Save.
    Dialog().show();
    Control<QRadioButton>("RadioPortrait")->setChecked(true);
    QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);
    ASSERT_TRUE(PrintPartsTable());
    EXPECT_EQ(printer->Jobs().back().orientation, printing::Orientation::Portrait);
}

}  // namespace
