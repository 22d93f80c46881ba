#pragma once

#include <QComboBox>
#include <QString>

class QPainter;
class QRect;

// The zebra shading list: every item, open or closed, is drawn as its text beside a swatch of its grey.
class ShadingComboBox : public QComboBox {
  public:
    static constexpr int kItemHeight = 19;

    explicit ShadingComboBox(QWidget* parent = nullptr);

    // Draws one item on a surface whose brush and text colours are already those of its state.
    static void ComboBoxZebraShadingDrawItem(QPainter& painter, const QRect& itemRect, const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The grey level of shading item texts such as "25 %": the percentage is the first two characters.
int ShadingGrey(const QString& itemText);
