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

// The engine asks again for the same table only after a wrong answer; the box then says so.
TEST(PasswordInputPrompt, AskedAgainForTheSameTableItSaysThePasswordWasWrong) {
    const engine::PasswordPrompt prompt = MakePasswordInputPrompt(nullptr);
    QStringList labels;
    const auto answer = [&labels](QInputDialog& box) {
        labels << box.labelText();
        box.setTextValue("guess");
        box.accept();
    };
    for (const char* table : {"/data/ORDERS.DB", "/data/ORDERS.DB", "/data/CUSTOMER.DB"}) {
        AnswerNextModal<QInputDialog>(answer);
        EXPECT_EQ(prompt(table), std::optional<std::string>("guess"));
    }
    ASSERT_EQ(labels.size(), 3);
    EXPECT_FALSE(labels[0].contains("Wrong password")) << labels[0].toStdString();
    EXPECT_TRUE(labels[1].startsWith("Wrong password.")) << labels[1].toStdString();
    EXPECT_TRUE(labels[1].contains("ORDERS.DB")) << labels[1].toStdString();
    EXPECT_FALSE(labels[2].contains("Wrong password")) << "another table is a new question";
}

}  // namespace
}  // namespace passwords
