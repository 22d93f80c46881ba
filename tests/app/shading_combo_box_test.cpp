#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "app/shading_combo_box.h"

namespace {

QImage DrawListItem(ShadingComboBox& box, int index, bool selected) {
    QImage image(70, ShadingComboBox::kItemHeight, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QStyleOptionViewItem option;
    option.initFrom(box.view());
    option.rect = image.rect();
    option.state = selected ? QStyle::State_Selected | QStyle::State_Enabled : QStyle::State_Enabled;
    QPainter painter(&image);
    box.itemDelegate()->paint(&painter, option, box.model()->index(index, 0));
    return image;
}

// The first column from `from` on that holds a pixel other than the background, or -1.
int InkLeftOf(const QImage& image, QRgb background, int from) {
    for (int x = from; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) return x;
        }
    }
    return -1;
}

TEST(ShadingList, EachItemShowsItsTextAtTwentyBesideASwatchOfItsGrey) {
    struct Case {
        const char* text;
        int grey;
    };
    const Case cases[] = {{"05 %", 242}, {"10 %", 229}, {"15 %", 216}, {"20 %", 204}, {"25 %", 191},
                          {"30 %", 178}, {"35 %", 165}, {"40 %", 153}, {"45 %", 140}, {"50 %", 127}};
    ShadingComboBox box;
    for (const Case& c : cases) box.addItem(c.text);

    for (int index = 0; index < box.count(); ++index) {
        for (bool selected : {false, true}) {
            SCOPED_TRACE(testing::Message() << cases[index].text << (selected ? " selected" : ""));
            const QImage item = DrawListItem(box, index, selected);
            const QRgb background = item.pixel(18, 10);
            EXPECT_NE(background, qRgb(255, 0, 255)) << "the whole item is filled";
            EXPECT_EQ(item.pixel(10, 10), qRgb(cases[index].grey, cases[index].grey, cases[index].grey));
            // A 15-pixel square from (2, 2): black outline inside, background outside.
            EXPECT_EQ(item.pixel(2, 2), qRgb(0, 0, 0));
            EXPECT_EQ(item.pixel(16, 16), qRgb(0, 0, 0));
            EXPECT_EQ(item.pixel(17, 10), background);
            EXPECT_EQ(item.pixel(10, 17), background);
            const int textLeft = InkLeftOf(item, background, 17);
            EXPECT_GE(textLeft, 20);
            EXPECT_LT(textLeft, 26);
        }
    }
}

TEST(ShadingList, ItemsAreNineteenPixelsHigh) {
    ShadingComboBox box;
    box.addItem("05 %");
    QStyleOptionViewItem option;
    option.initFrom(box.view());
    EXPECT_EQ(box.itemDelegate()->sizeHint(option, box.model()->index(0, 0)).height(), 19);
}

TEST(ShadingList, TheClosedBoxShowsTheSwatchOfTheChosenItem) {
    ShadingComboBox box;
    box.addItems({"05 %", "50 %"});
    box.resize(70, 25);
    box.setCurrentIndex(1);
    const QImage closed = box.grab().toImage();
    int greyPixels = 0;
    for (int x = 0; x < 30; ++x) {
        for (int y = 0; y < closed.height(); ++y) greyPixels += closed.pixel(x, y) == qRgb(127, 127, 127);
    }
    EXPECT_GT(greyPixels, 50) << "a swatch of 50 % grey";
}

}  // namespace
