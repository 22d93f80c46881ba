#pragma once

#include <QLabel>

// A label whose text looks cut into the surface (recessed) or standing out of it (raised): the text is
// drawn over a dark copy of itself one pixel up and left and a light copy one pixel down and right
// (recessed), or the other way round (raised).
class EngravedLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(TextStyle textStyle READ GetTextStyle WRITE SetTextStyle)
  public:
    enum TextStyle { Recessed, Raised };
    Q_ENUM(TextStyle)

    explicit EngravedLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    TextStyle GetTextStyle() const { return textStyle; }
    void SetTextStyle(TextStyle style);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TextStyle textStyle = Recessed;
};
