#include "app/progress_popup.h"

#include "app/screen_centre.h"
#include "ui_progress_popup.h"

TForm_NexoMsg::TForm_NexoMsg(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TForm_NexoMsg>()) {
    ui->setupUi(this);
    setFixedSize(size());
    // The outer band takes the colour of an active title bar; the panels inside keep the window's colour
    // (a child would otherwise take its parent's background role) and the message is black.
    ui->PanelBckGr->setBackgroundRole(QPalette::Highlight);
    ui->PanelFrGr->setBackgroundRole(QPalette::Window);
    ui->Msg->setBackgroundRole(QPalette::Window);
    QPalette messageColours = ui->Msg->palette();
    messageColours.setColor(QPalette::WindowText, Qt::black);
    ui->Msg->setPalette(messageColours);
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
