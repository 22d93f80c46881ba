#include "app/about_box.h"

#include <QStyle>

#include "app/screen_centre.h"
#include "ui_about_box.h"

TForm_OrderCopy::TForm_OrderCopy(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ui(std::make_unique<Ui::TForm_OrderCopy>()) {
    ui->setupUi(this);
    setFixedSize(size());
    // Black letters on a light face of the box's own, whatever the desktop's colours: in a dark theme the
    // letters would otherwise sit on dark grey.
    QPalette face = style()->standardPalette();
    face.setColor(QPalette::WindowText, Qt::black);
    setPalette(face);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TForm_OrderCopy::~TForm_OrderCopy() = default;

void TForm_OrderCopy::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}
