#include "app/continue_prompt_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
    ContinuePromptBox box(
        QMessageBox::Question, QCoreApplication::translate("ContinuePrompt", "Confirm"),
        MessageText(QCoreApplication::translate("ContinuePrompt", "Continue printing tables after error ?\r\n")),
        QMessageBox::NoButton, parent);
    // One role for all three keeps them in this order whatever the desktop's button layout.
    QPushButton* yes = box.addButton(QCoreApplication::translate("ContinuePrompt", "&Yes"), QMessageBox::ActionRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("ContinuePrompt", "&No"), QMessageBox::ActionRole);
    QPushButton* all = box.addButton(QCoreApplication::translate("ContinuePrompt", "&All"), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() == yes) return ContinueAnswer::Yes;
    if (box.clickedButton() == no) return ContinueAnswer::No;
    if (box.clickedButton() == all) return ContinueAnswer::All;
    return ContinueAnswer::Closed;
}
