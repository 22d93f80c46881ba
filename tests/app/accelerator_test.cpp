#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/file_list_box.h"
#include "case_name.h"
#include "main_window_fixture.h"

namespace {

struct DisabledAcceleratorCase {
    const char* name;
    const char* button;
    Qt::Key letter;
};

class DisabledAcceleratorTest : public MainWindowFixture,
                                public testing::WithParamInterface<DisabledAcceleratorCase> {};

// The Configure button is grey until the configuration dialog exists; Print until a table is named; Passwords
// when the password set-up failed.
TEST_P(DisabledAcceleratorTest, TypesNothingIntoTheTableName) {
    const DisabledAcceleratorCase& c = GetParam();
    const auto window = OpenWindowOnTables();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* edit = Child<QLineEdit>(*window, "EditTableName");
    Child<QToolButton>(*window, c.button)->setEnabled(false);
    const QString textBefore = edit->text();

    QTest::keyClick(edit, c.letter, Qt::AltModifier);

    EXPECT_EQ(edit->text(), textBefore);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DisabledAcceleratorTest,
                         testing::Values(DisabledAcceleratorCase{"Print", "SpeedButtonPrint", Qt::Key_P},
                                         DisabledAcceleratorCase{"Passwords", "SpeedButtonAddPassword", Qt::Key_W},
                                         DisabledAcceleratorCase{"Configure", "SpeedButtonConfig", Qt::Key_C}),
                         CaseName());

TEST_F(MainWindowFixture, TheAcceleratorOfAnEnabledButtonStillClicksIt) {
    const auto window = OpenWindowOnTables();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QStringList printed;
    window->SetPrintTable([&printed](const QString& fileName) {
        printed << fileName;
        return true;
    });
    ClickEntry(*Child<FileListBox>(*window, "FileListBox1"), QStringLiteral("CUST.DB"));
    ASSERT_TRUE(Child<QToolButton>(*window, "SpeedButtonPrint")->isEnabled());
    QTest::keyClick(Child<QWidget>(*window, "EditTableName"), Qt::Key_P, Qt::AltModifier);
    // An accelerator clicks its button the way a mouse does, after a moment.
    EXPECT_TRUE(QTest::qWaitFor([&printed] { return !printed.isEmpty(); }));
    EXPECT_EQ(printed, QStringList({"CUST.DB"}));
}

}  // namespace
