// Dialogs open in the middle of the screen, and in the same place every time, although the window system
// frames a window only once it has been shown.

#include <QScreen>
#include <QTest>

#include "app/about_box.h"
#include "case_name.h"
#include "dialog_fixture.h"

namespace {

enum class Window { Configuration, About };

struct PlacementCase {
    const char* name;
    Window window;
};

class WindowPlacementTest : public DialogFixture, public testing::WithParamInterface<PlacementCase> {
  protected:
    QDialog& Shown() {
        QDialog& shown = GetParam().window == Window::Configuration ? static_cast<QDialog&>(Dialog()) : aboutBox;
        shown.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
        return shown;
    }

    TForm_OrderCopy aboutBox;
};

TEST_P(WindowPlacementTest, OpensCentredAndInTheSamePlaceEveryTime) {
    QDialog& first = Shown();
    const QRect firstPlace = first.geometry();
    EXPECT_EQ(firstPlace.center(), first.screen()->availableGeometry().center());
    first.hide();
    for (int opening = 2; opening <= 3; ++opening) {
        QDialog& again = Shown();
        EXPECT_EQ(again.geometry(), firstPlace) << "opening " << opening;
        again.hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WindowPlacementTest,
                         testing::Values(PlacementCase{"Configuration", Window::Configuration},
                                         PlacementCase{"About", Window::About}),
                         CaseName());

}  // namespace
