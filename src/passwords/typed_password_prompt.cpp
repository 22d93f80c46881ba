#include "passwords/typed_password_prompt.h"

#include <memory>

namespace passwords {

engine::PasswordPrompt TellingWrongPasswords(AskForPassword ask) {
    // Which table the last answer was for; empty after a cancel. Shared by the copies of the prompt.
    auto answeredFor = std::make_shared<std::string>();
    return [ask = std::move(ask), answeredFor](const std::string& tablePath) {
        const bool afterWrongPassword = !answeredFor->empty() && *answeredFor == tablePath;
        std::optional<std::string> answer = ask(tablePath, afterWrongPassword);
        *answeredFor = answer ? tablePath : std::string();
        return answer;
    };
}

engine::PasswordPrompt KeepingAnswersInSession(engine::Session& session, engine::PasswordPrompt prompt) {
    if (!prompt) return {};
    return [&session, prompt = std::move(prompt)](const std::string& tablePath) {
        std::optional<std::string> answer = prompt(tablePath);
        if (answer) session.AddPassword(*answer);
        return answer;
    };
}

}  // namespace passwords
