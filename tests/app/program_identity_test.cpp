#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>

#include "app/about_box.h"
#include "app/program_identity.h"

namespace {

TEST(ProgramIdentityTest, TheWindowClassIsQuarvelAndEveryWindowCarriesTheIconInEachSize) {
    const QString savedName = QApplication::applicationName();
    SetProgramIdentity();
    EXPECT_EQ(QApplication::applicationName(), "quarvel");
    const QIcon icon = QApplication::windowIcon();
    EXPECT_EQ(icon.availableSizes(),
              QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    // Each size is a real picture, drawn for it.
    for (const QSize& size : icon.availableSizes()) EXPECT_EQ(icon.pixmap(size).size(), size);
    TForm_OrderCopy about;
    EXPECT_EQ(about.windowIcon().cacheKey(), icon.cacheKey());
    QApplication::setApplicationName(savedName);
    QApplication::setWindowIcon(QIcon());
}

}  // namespace
