#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TForm_OrderCopy;
}

// The About box: the product name in engraved letters, the version line and OK.
class TForm_OrderCopy : public QDialog {
    Q_OBJECT
  public:
    explicit TForm_OrderCopy(QWidget* parent = nullptr);
    ~TForm_OrderCopy() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::unique_ptr<Ui::TForm_OrderCopy> ui;
};
