#include "app/progress_popup.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include "app/screen_centre.h"
#include "ui_progress_popup.h"

namespace {

// However slow the window system is, the report must not wait longer than this for its pop-up.
constexpr int kExposeWaitMilliseconds = 1000;

// Notes when the window system has put a window on the screen, and ends a local event loop then.
class ExposeWatcher : public QObject {
  public:
    ExposeWatcher(QWindow& window, QEventLoop& loop) : watched(window), waiting(loop) {
        watched.installEventFilter(this);
    }

    bool Exposed() const { return exposed; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A window hidden a moment ago may still have its "hidden" notice on the way: only an expose that
        // leaves it exposed counts.
        if (event->type() == QEvent::Expose && watched.isExposed()) {
            exposed = true;
            waiting.quit();
        }
        return false;
    }

  private:
    QWindow& watched;
    QEventLoop& waiting;
    bool exposed = false;
};

// A window reaches the screen only when the window system answers, through the event loop; the report draws
// its pages without returning there, so showing a hidden window waits for that answer (no user input
// meanwhile). Painting before it would be lost.
void ShowOnScreen(QWidget& window) {
    if (window.isVisible()) {
        window.raise();
        return;
    }
    window.winId();  // makes the native window, so that it is watched before it is shown
    QEventLoop loop;
    const ExposeWatcher watcher(*window.windowHandle(), loop);
    window.show();
    window.raise();
    if (watcher.Exposed()) return;
    QTimer::singleShot(kExposeWaitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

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
    ShowOnScreen(*this);
    repaint();
}

void TForm_NexoMsg::HideProgress() {
    hide();
}

QString TForm_NexoMsg::Message() const {
    return ui->Msg->text();
}
