#include "app/about_box.h"

#include "app/screen_centre.h"
#include "ui_about_box.h"

TForm_OrderCopy::TForm_OrderCopy(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ui(std::make_unique<Ui::TForm_OrderCopy>()) {
    ui->setupUi(this);
    setFixedSize(size());
    // Black letters whatever the desktop's colours.
    for (QWidget* label : {static_cast<QWidget*>(ui->RzLabel1), static_cast<QWidget*>(ui->Label1)}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(colours);
    }
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TForm_OrderCopy::~TForm_OrderCopy() = default;

void TForm_OrderCopy::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}
