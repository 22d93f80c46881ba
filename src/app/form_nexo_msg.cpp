#include "app/form_nexo_msg.h"

#include "app/screen_centre.h"
#include "ui_form_nexo_msg.h"

TForm_NexoMsg::TForm_NexoMsg(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TForm_NexoMsg>()) {
    ui->setupUi(this);
    setFixedSize(size());
    // The outer band takes the colour of an active title bar.
    ui->PanelBckGr->setBackgroundRole(QPalette::Highlight);
}

TForm_NexoMsg::~TForm_NexoMsg() = default;

void TForm_NexoMsg::ShowProgress(const QString& text) {
    ui->Msg->setText(text);
    CentreOnScreen(*this);
    show();
    raise();
    repaint();
}

void TForm_NexoMsg::HideProgress() {
    hide();
}

QString TForm_NexoMsg::Message() const {
    return ui->Msg->text();
}
