// Save writes every setting of the dialog in one replacement of the settings file, with the bytes that
// writing the settings one at a time leaves.

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dialog_fixture.h"
#include "rename_watch.h"

namespace {

struct SavedKey {
    const char* section;
    const char* key;
};

// In the order Save writes them.
constexpr SavedKey kSavedKeys[] = {{"FONT", "Name"},
                                   {"FONT", "Size"},
                                   {"Order", "Number"},
                                   {"Order", "Name"},
                                   {"Order", "Type"},
                                   {"Order", "Size"},
                                   {"Order", "MinVal"},
                                   {"Order", "MaxVal"},
                                   {"Order", "DefVal"},
                                   {"Order", "Index"},
                                   {"Options", "PrintDate"},
                                   {"Options", "PrintPageNr"},
                                   {"Options", "PrintGrid"},
                                   {"Options", "PrintHeader"},
                                   {"Options", "PrintZebraPattern"},
                                   {"Options", "SecondaryIndex"},
                                   {"Options", "Portrait"},
                                   {"Options", "ShowHints"},
                                   {"Options", "ColorZebraPattern"}};

using ConfigurationDialogSave = DialogFixture;

TEST_F(ConfigurationDialogSave, OneReplacementWithTheBytesOfSingleWrites) {
    struct Case {
        const char* name;
        bool fileExists;
        std::string before;
    };
    const Case cases[] = {
        {"absent", false, ""},
        {"CR LF, foreign sections, a duplicated key", true,
         "; by hand\r\n[Tools]\r\nEditor=vi\r\n\r\n[Options]\r\nPrintGrid=0\r\nPrintGrid=1\r\nIndexChar=#\r\n"
         "[order]\r\nIndex=0\r\nNumber=7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        if (c.fileExists) WriteSettings(c.before);
        Dialog().LoadSettings();
        Dialog().show();
        DragPanel("PanelName", "PanelType");

        testsupport::RenameWatch renames(folder.path().toStdString(), "QUARVL13.INI");
        QTest::mouseClick(Control<QPushButton>("OKButton"), Qt::LeftButton);
        EXPECT_EQ(renames.RenamesOnto(), 1);

        // The saved values written one at a time, as Save once did, into the same starting file.
        const std::string oneByOnePath = folder.filePath(QStringLiteral("one-by-one.ini")).toStdString();
        std::filesystem::remove(oneByOnePath);
        if (c.fileExists) std::ofstream(oneByOnePath, std::ios::binary) << c.before;
        SettingsFile oneByOne(oneByOnePath);
        for (const SavedKey& saved : kSavedKeys) {
            oneByOne.WriteText(saved.section, saved.key, settings.ReadText(saved.section, saved.key, "?"));
        }
        std::ifstream oneByOneFile(oneByOnePath, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(oneByOneFile)), std::istreambuf_iterator<char>());
        EXPECT_EQ(SettingsText(), expected);
        EXPECT_EQ(settings.ReadNumber("Order", "Name", -1), 2) << "the drag was saved";
    }
}

}  // namespace
