#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/engraved_label.h"
#include "app/form_order_copy.h"
#include "main_window_fixture.h"

namespace {

// How many pixels of the label's picture have exactly this colour.
int PixelsOf(EngravedLabel& label, const QColor& colour) {
    const QImage picture = label.grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
    return count;
}

TEST(EngravedLabelTest, RecessedTextHasALightEdgeAndRaisedTextADarkOne) {
    EngravedLabel label;
    label.resize(120, 40);
    label.setText(QStringLiteral("Quarvel"));
    QPalette colours;
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Dark, QColor(0, 0, 128));
    label.setPalette(colours);
    label.setAutoFillBackground(true);

    label.SetTextStyle(EngravedLabel::Recessed);
    EXPECT_GT(PixelsOf(label, Qt::white), 0);
    EXPECT_EQ(PixelsOf(label, QColor(0, 0, 128)), 0);
    EXPECT_GT(PixelsOf(label, Qt::black), 0);

    label.SetTextStyle(EngravedLabel::Raised);
    EXPECT_EQ(PixelsOf(label, Qt::white), 0);
    EXPECT_GT(PixelsOf(label, QColor(0, 0, 128)), 0);
}

TEST(AboutBoxTest, ShowsTheProductInEngravedLettersAndTheVersion) {
    TForm_OrderCopy about;
    EXPECT_EQ(about.size(), QSize(429, 306));
    const auto* name = about.findChild<EngravedLabel*>(QStringLiteral("RzLabel1"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Quarvel");
    EXPECT_EQ(name->GetTextStyle(), EngravedLabel::Recessed);
    EXPECT_EQ(name->geometry(), QRect(76, 16, 276, 55));
    const auto* version = about.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "for Windows Version 1.6");
    const auto* ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
}

class AboutButtonTest : public MainWindowFixture {};

TEST_F(AboutButtonTest, TheAboutButtonShowsTheBoxModallyUntilOk) {
    auto window = OpenWindowOnTables();
    TForm_OrderCopy about(window.get());
    bool wasModal = false;
    QTimer::singleShot(50, [&] {
        wasModal = QApplication::activeModalWidget() == &about;
        about.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    window->SetAboutBox(about);
    Child<QToolButton>(*window, "SpeedButtonAbout")->click();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
