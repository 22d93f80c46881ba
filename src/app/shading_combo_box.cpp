#include "app/shading_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

// Items of the open list: fixed height, drawn by the combo box's own routine.
class ShadingItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setBrush(option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        ShadingComboBox::ComboBoxZebraShadingDrawItem(*painter, option.rect, index.data().toString());
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            const QWidget* widget = option.widget;
            (widget ? widget->style() : QApplication::style())
                ->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ShadingComboBox::kItemHeight};
    }
};

}  // namespace

ShadingComboBox::ShadingComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new ShadingItemDelegate(this));
}

int ShadingGrey(const QString& itemText) {
    const int percent = itemText.left(2).toInt();
    return 255 * (100 - percent) / 100;
}

void ShadingComboBox::ComboBoxZebraShadingDrawItem(QPainter& painter, const QRect& itemRect, const QString& text) {
    painter.fillRect(itemRect, painter.brush());
    painter.drawText(QRect(itemRect.left() + 20, itemRect.top() + 2, itemRect.width() - 20, itemRect.height() - 2),
                     Qt::AlignLeft | Qt::AlignTop, text);

    // A square swatch of side (height - 4) at the left, outlined in black, filled with the item's grey.
    const int side = itemRect.height() - 4;
    const int grey = ShadingGrey(text);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(grey, grey, grey));
    painter.drawRect(itemRect.left() + 2, itemRect.top() + 2, side - 1, side - 1);
}

void ShadingComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    option.currentText.clear();
    option.currentIcon = {};
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    // The closed box shows the item as the list does: one item high, from inside the frame to the arrow
    // (the style's text margins would leave too little room beside the swatch).
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const int left = style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth, &option, this) + 1;
    const QRect item(left, (height() - kItemHeight) / 2, arrow.left() - left, kItemHeight);
    const bool focused = hasFocus();
    painter.setBrush(palette().brush(focused ? QPalette::Highlight : QPalette::Base));
    painter.setPen(palette().color(focused ? QPalette::HighlightedText : QPalette::Text));
    ComboBoxZebraShadingDrawItem(painter, item, text);
}
