#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "app/print_font_families.h"
#include "dialog_fixture.h"

namespace {

constexpr const char* kCheckBoxes[] = {"CheckBoxHeader",      "CheckBoxSecIndexes", "CheckBoxPrintDate",
                                       "CheckBoxPrintPageNr", "CheckBoxPrintGrid",  "CheckBoxZebraPattern",
                                       "CheckBoxShowHints"};

// Qt takes clicks on a check box's or radio button's mark and caption only, not on the rest of its width.
QPoint IndicatorOf(const QWidget& button) {
    return {7, button.height() / 2};
}
void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, IndicatorOf(*button));
}

std::vector<int> DefaultLefts() {
    std::vector<int> lefts;
    for (int slot = 0; slot < 8; ++slot) lefts.push_back(15 + slot * 51);
    return lefts;
}

using ConfigurationDialog = DialogFixture;

TEST_F(ConfigurationDialog, WithoutSettingsFileShowsTheDefaults) {
    printFont = PrintFont{};  // what start-up reads from an absent file
    for (const char* name : kCheckBoxes) EXPECT_TRUE(Control<QCheckBox>(name)->isChecked()) << name;
    EXPECT_TRUE(Control<QRadioButton>("RadioPortrait")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>("RadioLandscape")->isChecked());
    EXPECT_EQ(Control<QComboBox>("ComboBoxZebraShading")->currentText(), "10 %");
    EXPECT_EQ(PanelLefts(), DefaultLefts());
    EXPECT_EQ(Control<QComboBox>("ComboBoxFontSize")->currentText(), "10");

    // "Arial" itself, also where the system prints it with a metric-compatible face of another name.
    EXPECT_EQ(Control<QComboBox>("ComboBoxFontName")->currentText(), "Arial");
    EXPECT_TRUE(SettingsText().empty()) << "loading writes nothing";
}

TEST_F(ConfigurationDialog, FirstSaveBuildsTheFileInWriteOrder) {
    QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);

    const std::vector<std::string> expected{
        "[FONT]",         "Name",      "Size",        "[Order]",          "Number",      "Name",
        "Type",           "Size",      "MinVal",      "MaxVal",           "DefVal",      "Index",
        "[Options]",      "PrintDate", "PrintPageNr", "PrintGrid",        "PrintHeader", "PrintZebraPattern",
        "SecondaryIndex", "Portrait",  "ShowHints",   "ColorZebraPattern"};
    EXPECT_EQ(SettingsLayout(), expected);
    EXPECT_EQ(Dialog().result(), QDialog::Accepted);
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(settings.ReadNumber("Order", kFieldColumns[column].order.name, -1), column);
    }
    EXPECT_EQ(settings.ReadText("Options", "PrintGrid", ""), "1");
    EXPECT_EQ(settings.ReadText("Options", "Portrait", ""), "1");
}

TEST_F(ConfigurationDialog, SaveWritesWhatTheControlsShow) {
    Dialog().show();
    Control<QComboBox>("ComboBoxFontSize")->setCurrentText("14");
    Control<QComboBox>("ComboBoxZebraShading")->setCurrentText("35 %");
    ClickIndicator(Control<QCheckBox>("CheckBoxPrintGrid"));
    ClickIndicator(Control<QCheckBox>("CheckBoxSecIndexes"));
    QTest::keyClick(&Dialog(), Qt::Key_Return);

    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(printFont.size, 14);
    EXPECT_EQ(printFont.name, Control<QComboBox>("ComboBoxFontName")->currentText());
    EXPECT_EQ(settings.ReadNumber("FONT", "Size", 0), 14);
    EXPECT_EQ(settings.ReadText("FONT", "Name", ""), printFont.name.toStdString());
    EXPECT_EQ(settings.ReadText("Options", "ColorZebraPattern", ""), "35 %");
    EXPECT_EQ(settings.ReadText("Options", "PrintGrid", ""), "0");
    EXPECT_EQ(settings.ReadText("Options", "SecondaryIndex", ""), "0");
    EXPECT_EQ(settings.ReadText("Options", "PrintHeader", ""), "1");
}

TEST_F(ConfigurationDialog, EveryOptionIsLoadedFromItsOwnKey) {
    struct Case {
        const char* key;
        const char* checkBox;
    };
    const Case cases[] = {{"PrintPageNr", "CheckBoxPrintPageNr"}, {"PrintDate", "CheckBoxPrintDate"},
                          {"PrintGrid", "CheckBoxPrintGrid"},     {"PrintZebraPattern", "CheckBoxZebraPattern"},
                          {"PrintHeader", "CheckBoxHeader"},      {"SecondaryIndex", "CheckBoxSecIndexes"},
                          {"ShowHints", "CheckBoxShowHints"}};
    for (const Case& off : cases) {
        SCOPED_TRACE(off.key);
        WriteSettings(std::string("[Options]\n") + off.key + "=0\nPortrait=0\n");
        Dialog().LoadSettings();
        for (const Case& each : cases) EXPECT_EQ(Control<QCheckBox>(each.checkBox)->isChecked(), &each != &off);
        EXPECT_TRUE(Control<QRadioButton>("RadioLandscape")->isChecked());
        EXPECT_FALSE(Control<QRadioButton>("RadioPortrait")->isChecked());
    }
}

TEST_F(ConfigurationDialog, StoredShadingIsShownOrReplacedByTenPercent) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {{"10%", "10 %"}, {"25 %", "25 %"}, {"05 %", "05 %"}, {"50 %", "50 %"},
                          {"7%", "10 %"},  {"", "10 %"},     {"60 %", "10 %"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteSettings(std::string("[Options]\nColorZebraPattern=") + c.stored + "\n");
        Dialog().LoadSettings();
        Dialog().show();
        QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);
        EXPECT_EQ(settings.ReadText("Options", "ColorZebraPattern", "?"), c.shown) << "written with its blank";
    }
}

// A name that the system prints with a face of another family (Arial, with its metric-compatible substitute) is
// kept as it was chosen; a listed family is shown in the list's own spelling.
TEST_F(ConfigurationDialog, AStoredFontNameIsShownAndSavedAsChosen) {
    const QString listed = PrintFontFamilies().value(1);
    struct Case {
        QString stored;
        QString shown;
    };
    const Case cases[] = {{listed, listed},
                          {listed.toUpper(), listed},
                          {QStringLiteral("Arial"), QStringLiteral("Arial")},
                          {QStringLiteral("No Such Typeface"), QStringLiteral("No Such Typeface")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        printFont.name = c.stored;
        Dialog().LoadSettings();
        EXPECT_EQ(Control<QComboBox>("ComboBoxFontName")->currentText(), c.shown);
        Dialog().show();
        QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);
        EXPECT_EQ(printFont.name, c.shown) << "Save writes what is shown";
        EXPECT_EQ(settings.ReadText("FONT", "Name", ""), c.shown.toStdString());
    }
}

TEST_F(ConfigurationDialog, SaveWithoutASettingsFileKeepsTheDefaultFontName) {
    Dialog().show();
    QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);
    EXPECT_EQ(settings.ReadText("FONT", "Name", ""), "Arial");
}

// One entry per family: no foundry in brackets, no second entry in another spelling, no generic name standing
// for another family; and every family of the system is there.
TEST_F(ConfigurationDialog, TheFontListHoldsEachFamilyOnceByItsOwnName) {
    const auto* names = Control<QComboBox>("ComboBoxFontName");
    QStringList listed;
    for (int i = 0; i < names->count(); ++i) listed << names->itemText(i);
    for (const QString& name : listed) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.contains(u'[')) << "a foundry";
        EXPECT_EQ(name, name.trimmed());
        EXPECT_EQ(listed
                      .filter(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(name)),
                                                 QRegularExpression::CaseInsensitiveOption))
                      .size(),
                  1);
        for (const char* generic : {"Serif", "Sans Serif", "Monospace"}) EXPECT_NE(name, generic);
    }
    for (const QString& family : QFontDatabase::families()) {
        const QString name = family.section(QStringLiteral(" ["), 0, 0).trimmed();
        if (name == u"Serif" || name == u"Sans Serif" || name == u"Monospace") continue;
        EXPECT_TRUE(listed.contains(name, Qt::CaseInsensitive)) << family.toStdString();
    }
}

TEST_F(ConfigurationDialog, SizesOutsideTheListShowTheFirstEntry) {
    struct Case {
        int stored;
        int shown;
    };
    const Case cases[] = {{5, 5}, {12, 12}, {20, 20}, {4, 5}, {21, 5}, {0, 5}, {-10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        printFont.size = c.stored;
        Dialog().LoadSettings();
        EXPECT_EQ(Control<QComboBox>("ComboBoxFontSize")->currentText(), QString::number(c.shown));
        Dialog().show();
        QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);
        EXPECT_EQ(printFont.size, c.shown) << "Save writes what is shown";
        EXPECT_EQ(settings.ReadNumber("FONT", "Size", -1), c.shown);
    }
}

TEST_F(ConfigurationDialog, DraggingIndexedOntoNumberSwapsThemAndSaveWritesTheSlots) {
    Dialog().show();
    DragPanel("PanelIndex", "PanelNumber");
    std::vector<int> expected = DefaultLefts();
    std::swap(expected.front(), expected.back());
    EXPECT_EQ(PanelLefts(), expected);
    EXPECT_TRUE(SettingsText().empty()) << "nothing is written before Save";

    QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);
    EXPECT_EQ(settings.ReadNumber("Order", "Index", -1), 0);
    EXPECT_EQ(settings.ReadNumber("Order", "Number", -1), 7);
    for (int column = 1; column < 7; ++column) {
        EXPECT_EQ(settings.ReadNumber("Order", kFieldColumns[column].order.name, -1), column);
    }
}

TEST_F(ConfigurationDialog, DroppingAnywhereButOnAnotherPanelLeavesThePanelsWhereTheyWere) {
    Dialog().show();
    const QPoint label3 = Control<QLabel>("Label3")->geometry().center();
    const QPoint frameBorder(14, 50);
    const QPoint groupCaption(200, 5);
    const QPoint outsideTheGroup(500, 50);
    const QPoint ownCentre = Panel("PanelName")->geometry().center();
    for (const QPoint& target : {label3, frameBorder, groupCaption, outsideTheGroup, ownCentre}) {
        SCOPED_TRACE(testing::Message() << target.x() << "," << target.y());
        DragPanelTo("PanelName", target);
        EXPECT_EQ(PanelLefts(), DefaultLefts());
    }
}

TEST_F(ConfigurationDialog, CancelPutsEveryPanelBackAtItsStoredSlot) {
    WriteSettings("[Order]\nNumber=7\nName=6\nType=5\nSize=4\nMinVal=3\nMaxVal=2\nDefVal=1\nIndex=0\n");
    const std::string stored = SettingsText();
    const std::vector<int> storedLefts = PanelLefts();
    EXPECT_EQ(storedLefts.front(), 15 + 7 * 51);

    Dialog().show();
    DragPanel("PanelIndex", "PanelNumber");
    DragPanel("PanelName", "PanelType");
    DragPanel("PanelSize", "PanelIndex");
    ClickIndicator(Control<QCheckBox>("CheckBoxPrintGrid"));
    ASSERT_NE(PanelLefts(), storedLefts);

    QTest::mouseClick(Control<QPushButton>("CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(Dialog().result(), QDialog::Rejected);
    EXPECT_EQ(PanelLefts(), storedLefts);
    EXPECT_TRUE(Control<QCheckBox>("CheckBoxPrintGrid")->isChecked());
    EXPECT_EQ(SettingsText(), stored) << "Cancel writes nothing";
}

TEST_F(ConfigurationDialog, EscapeIsCancel) {
    Dialog().show();
    DragPanel("PanelIndex", "PanelNumber");
    QTest::keyClick(&Dialog(), Qt::Key_Escape);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(PanelLefts(), DefaultLefts());
}

TEST_F(ConfigurationDialog, TheCloseBoxKeepsTheEditsAndWritesNothing) {
    Dialog().show();
    DragPanel("PanelIndex", "PanelNumber");
    ClickIndicator(Control<QCheckBox>("CheckBoxPrintGrid"));
    const std::vector<int> edited = PanelLefts();

    EXPECT_TRUE(Dialog().close());
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(SettingsText().empty());

    Dialog().show();
    EXPECT_EQ(PanelLefts(), edited);
    EXPECT_FALSE(Control<QCheckBox>("CheckBoxPrintGrid")->isChecked());
}

// Hand-edited slots are shown as the 16-bit left edges they give and written back unchanged while they fit.
TEST_F(ConfigurationDialog, HandEditedOrderValuesAreShownAndWrittenBackAsTheyAre) {
    struct Case {
        const char* key;
        const char* stored;
        int left;
        int written;
    };
    const Case cases[] = {
        {"Number", "3", 15 + 3 * 51, 3},   // a duplicate of Size
        {"Name", "-1", 15 - 51, -1},       // left of the frame
        {"Type", "12", 15 + 12 * 51, 12},  // right of the frame
        {"Size", "3", 15 + 3 * 51, 3},
        {"MinVal", "642", 32757, 642},         // the last slot whose edge fits in 16 bits
        {"MaxVal", "643", -32728, -642},       // its edge wraps, and so does the value written back
        {"DefVal", "0x10", 15 + 16 * 51, 16},  // hexadecimal, as every number of the file
        {"Index", "last", 15 + 7 * 51, 7},     // no number: the default
    };
    std::string file = "[Order]\n";
    for (const Case& c : cases) file += std::string(c.key) + "=" + c.stored + "\n";
    WriteSettings(file);

    const std::vector<int> lefts = PanelLefts();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lefts[i], cases[i].left) << cases[i].key;

    Dialog().show();
    QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);
    for (const Case& c : cases) EXPECT_EQ(settings.ReadNumber("Order", c.key, 999), c.written) << c.key;
}

TEST_F(ConfigurationDialog, OverlappingPanelsCanStillBeDragged) {
    WriteSettings("[Order]\nNumber=3\n");  // Number lies on Size; Number comes first, so Size is drawn on top
    Dialog().show();
    DragPanel("PanelName", "PanelSize");
    EXPECT_EQ(Panel("PanelName")->x(), 15 + 3 * 51);
    EXPECT_EQ(Panel("PanelSize")->x(), 15 + 1 * 51);
    EXPECT_EQ(Panel("PanelNumber")->x(), 15 + 3 * 51);
}

TEST_F(ConfigurationDialog, ShowHintsSwitchesHintsAtOnceAndCancelRestoresThem) {
    Dialog().show();
    ASSERT_TRUE(toolTips.Shown());
    ClickIndicator(Control<QCheckBox>("CheckBoxShowHints"));
    EXPECT_FALSE(toolTips.Shown()) << "before any Save";
    QTest::mouseClick(Control<QPushButton>("CancelButton"), Qt::LeftButton);
    EXPECT_TRUE(toolTips.Shown()) << "the file says hints are on";

    WriteSettings("[Options]\nShowHints=0\n");
    Dialog().LoadSettings();
    EXPECT_FALSE(toolTips.Shown()) << "loading switches them too";
}

TEST_F(ConfigurationDialog, DoubleClickOnLandscapeChoosesItSavesEverythingAndCloses) {
    Dialog().show();
    // Through the window, as the window system delivers it: press, release, press, release.
    const QWidget* landscape = Control<QRadioButton>("RadioLandscape");
    QTest::mouseDClick(Dialog().windowHandle(), Qt::LeftButton, {},
                       landscape->mapTo(&Dialog(), IndicatorOf(*landscape)));
    EXPECT_TRUE(Control<QRadioButton>("RadioLandscape")->isChecked());
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(Dialog().result(), QDialog::Accepted);
    EXPECT_EQ(settings.ReadText("Options", "Portrait", ""), "0");
    EXPECT_EQ(SettingsLayout().size(), 22u) << "every setting written";
}

TEST_F(ConfigurationDialog, RefusedWriteStopsSavingButClosesTheDialogAndReportsIt) {
    // A plain file where the settings folder should be: the first write is refused, even for root.
    std::ofstream(folder.filePath("blocker").toStdString()) << "x";
    SettingsFile blocked(folder.filePath("blocker/QUARVL13.INI").toStdString());
    TForm_QelvarCfg blockedDialog(blocked, printFont, toolTips, printerSetup);
    blockedDialog.show();
    blockedDialog.findChild<QComboBox*>("ComboBoxFontSize")->setCurrentText("16");

    QString reported;
    QTimer::singleShot(0, [&reported] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            reported = box->text();
            box->accept();
        }
    });
    QTest::mouseClick(blockedDialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);

    EXPECT_FALSE(blockedDialog.isVisible());
    EXPECT_EQ(printFont.size, 16) << "the program-wide font is replaced before the first write";
    EXPECT_TRUE(reported.startsWith("Unable to write to")) << reported.toStdString();
}

}  // namespace
