#include "passwords/password_input_prompt.h"

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLineEdit>

#include "modal_answer.h"

namespace passwords {
namespace {

TEST(PasswordInputPrompt, AsksForTheTablesPasswordWithoutShowingIt) {
    const engine::PasswordPrompt prompt = MakePasswordInputPrompt(nullptr);
    QString label;
    QLineEdit::EchoMode echoMode = QLineEdit::Normal;
    AnswerNextModal<QInputDialog>([&](QInputDialog& box) {
        label = box.labelText();
        echoMode = box.textEchoMode();
        box.setTextValue("s3cret");
        box.accept();
    });
    EXPECT_EQ(prompt("/data/tables/ORDERS.DB"), std::optional<std::string>("s3cret"));
    EXPECT_TRUE(label.contains("ORDERS.DB")) << label.toStdString();
    EXPECT_EQ(echoMode, QLineEdit::Password);
}

TEST(PasswordInputPrompt, CancelGivesNothing) {
    const engine::PasswordPrompt prompt = MakePasswordInputPrompt(nullptr);
    AnswerNextModal<QInputDialog>([](QInputDialog& box) {
        box.setTextValue("typed, then cancelled");
        box.reject();
    });
    EXPECT_EQ(prompt("/data/tables/ORDERS.DB"), std::nullopt);
}

}  // namespace
}  // namespace passwords
