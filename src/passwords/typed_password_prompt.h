#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/session.h"

// Passwords the user types when a protected table needs one: kept for the session, and a wrong one named as such.
namespace passwords {

// Asks the user for the password of the table at tablePath; afterWrongPassword: the answer given just before,
// for this same table, did not fit. Nothing when the user cancels.
using AskForPassword = std::function<std::optional<std::string>(const std::string& tablePath, bool afterWrongPassword)>;

// The engine's prompt around ask. The engine asks again for the same table only after an answer that did not
// fit, provided that a fitting answer stays in the session (KeepingAnswersInSession, or the caller's own
// keeping): that is how ask learns that its last answer was wrong.
engine::PasswordPrompt TellingWrongPasswords(AskForPassword ask);

// Each answer of prompt joins the session as it is given, so a password typed once opens its tables for the rest
// of the session without asking (the engine tries the session's passwords before it prompts). A wrong answer
// joins too; it simply fits no table. Nothing is written anywhere. No prompt (an empty one) stays none.
engine::PasswordPrompt KeepingAnswersInSession(engine::Session& session, engine::PasswordPrompt prompt);

}  // namespace passwords
