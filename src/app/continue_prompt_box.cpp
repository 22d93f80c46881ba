#include "app/continue_prompt_box.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

#include "app/message_text.h"

namespace {

// Closing the box by its title bar is no answer at all: it must not count as the No of the Esc key.
class ContinuePromptBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

}  // namespace

ContinueAnswer AskContinueAfterError(QWidget* parent) {
    ContinuePromptBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                          MessageText(QStringLiteral("Continue printing tables after error ?\r\n")),
                          QMessageBox::NoButton, parent);
    // One role for all three keeps them in this order whatever the desktop's button layout.
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
    QPushButton* all = box.addButton(QStringLiteral("&All"), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() == yes) return ContinueAnswer::Yes;
    if (box.clickedButton() == no) return ContinueAnswer::No;
    if (box.clickedButton() == all) return ContinueAnswer::All;
    return ContinueAnswer::Closed;
}
