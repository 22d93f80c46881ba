#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm_NexoMsg;
}

// The progress pop-up: a small borderless window in the middle of the screen telling which table prints.
// It does not block the main window.
class TForm_NexoMsg : public QWidget {
    Q_OBJECT
  public:
    explicit TForm_NexoMsg(QWidget* parent = nullptr);
    ~TForm_NexoMsg() override;

    // Shows text in the pop-up, in front of the other windows, painted at once.
    void ShowProgress(const QString& text);
    void HideProgress();
    QString Message() const;

  private:
    std::unique_ptr<Ui::TForm_NexoMsg> ui;
};
