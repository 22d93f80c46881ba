#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>

#include "dialog_fixture.h"

namespace {

using ConfigurationDialogLook = DialogFixture;

// Grabs the dialog as shown (and keeps the picture beside the test for a look by eye).
TEST_F(ConfigurationDialogLook, ColumnStripIsFramedAndItsPanelsSitSideBySide) {
    Dialog().show();
    const QImage image = Dialog().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(558, 235) * image.devicePixelRatio());
    image.save(QDir::current().filePath(QStringLiteral("config_dialog.png")));

    // The strip's group lies at (7, 121); its frame at (14, 25), 411 x 59; the panels inside from (15, 26).
    const QPoint strip(7, 121);
    const auto at = [&](int x, int y) { return image.pixel(strip + QPoint(x, y)); };
    const QRgb black = qRgb(0, 0, 0);
    for (int x : {14, 200, 424}) EXPECT_EQ(at(x, 25), black) << "top of the frame at " << x;
    for (int x : {14, 200, 424}) EXPECT_EQ(at(x, 83), black) << "bottom of the frame at " << x;
    for (int y : {30, 60}) EXPECT_EQ(at(14, y), black) << "left of the frame at " << y;
    for (int y : {30, 60}) EXPECT_EQ(at(424, y), black) << "right of the frame at " << y;
    for (int slot = 0; slot < 8; ++slot) {
        const int left = kSlotLeft + slot * kSlotStep;
        EXPECT_EQ(at(left + 3, 29), qRgb(255, 255, 255)) << "inside panel " << slot;
        EXPECT_NE(at(left, 50), qRgb(255, 255, 255)) << "border of panel " << slot;
    }
}

TEST_F(ConfigurationDialogLook, OpenShadingListShowsEveryItemWithItsSwatch) {
    Dialog().show();
    auto* shading = Control<QComboBox>("ComboBoxZebraShading");
    shading->showPopup();
    QAbstractItemView* list = shading->view();
    ASSERT_TRUE(list->isVisible());
    const QImage image = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.save(QDir::current().filePath(QStringLiteral("shading_list.png")));
    shading->hidePopup();

    for (int row = 0; row < shading->count(); ++row) {
        const QRect item = list->visualRect(shading->model()->index(row, 0));
        EXPECT_EQ(item.height(), 19);
        const int grey = 255 * (100 - 5 * (row + 1)) / 100;
        EXPECT_EQ(image.pixel(item.topLeft() + QPoint(9, 9)), qRgb(grey, grey, grey))
            << shading->itemText(row).toStdString();
    }
}

}  // namespace
