#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/about_box.h"
#include "app/engraved_label.h"
#include "main_window_fixture.h"

namespace {

// The colour of the first pixel, from the top, that differs from the background.
QColor TopmostInk(EngravedLabel& label, const QColor& background) {
    const QImage picture = label.grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y).rgb() != background.rgb()) return picture.pixelColor(x, y);
        }
    }
    return background;
}

TEST(EngravedLabelTest, RecessedTextIsShadedFromAboveAndRaisedTextLitFromAbove) {
    const QColor face(192, 192, 192);
    const QColor light(255, 255, 255);
    const QColor dark(0, 0, 128);
    EngravedLabel label;
    label.resize(120, 40);
    label.setText(QStringLiteral("TITLE"));
    QPalette colours;
    colours.setColor(QPalette::Window, face);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Light, light);
    colours.setColor(QPalette::Dark, dark);
    label.setPalette(colours);
    label.setAutoFillBackground(true);
    QFont font = label.font();
    font.setStyleStrategy(QFont::NoAntialias);  // plain colours, no blends
    label.setFont(font);

    label.SetTextStyle(EngravedLabel::Recessed);
    EXPECT_EQ(TopmostInk(label, face), dark);
    label.SetTextStyle(EngravedLabel::Raised);
    EXPECT_EQ(TopmostInk(label, face), light);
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

// Restores the application's colours when it goes.
class DarkTheme {
  public:
    DarkTheme() : saved(QApplication::palette()) {
        QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
    }
    ~DarkTheme() { QApplication::setPalette(saved); }
    DarkTheme(const DarkTheme&) = delete;
    DarkTheme& operator=(const DarkTheme&) = delete;

  private:
    QPalette saved;
};

TEST(AboutBoxTest, KeepsItsBlackLettersOnALightFaceInADarkTheme) {
    const DarkTheme theme;
    TForm_OrderCopy about;
    const QImage picture = about.grab().toImage();
    // Inside the frames, below the version line: the face itself.
    EXPECT_GE(picture.pixelColor(200, 200).lightness(), 200);
    for (const char* name : {"RzLabel1", "Label1"}) {
        const auto* label = about.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << name;
        EXPECT_GE(label->palette().color(QPalette::Window).lightness(), 200) << name;
    }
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
