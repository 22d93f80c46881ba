#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/session.h"

class SettingsFile;

// The command-line tool's way to the passwords that the desktop program keeps, without Qt.
namespace passwords {

// The kept list from the secret store, followed by the old entries of the settings file's "Passwords"
// section that it does not already hold. Without a reachable secret store, the old entries alone.
std::vector<std::string> ReadKeptPasswords(const SettingsFile& settings);

// How ReadKeptPasswords reaches the secret store: by default through libsecret, loaded into this process
// when first needed. A program that cannot load it (quarvel-print, linked statically) sets another way first.
using SecretStoreLookup = std::optional<std::vector<std::string>> (*)();
void SetSecretStoreLookup(SecretStoreLookup lookup);

// A password prompt that first offers the kept passwords, read through `readKept` when a protected table
// first needs one, and asks `fallback` (which may be empty: no further source) only when none of them fits.
// Each kept password is offered once: it joins the session as it is offered, and the engine tries the
// session's passwords before it prompts.
engine::PasswordPrompt PromptWithKeptPasswords(engine::Session& session,
                                               std::function<std::vector<std::string>()> readKept,
                                               engine::PasswordPrompt fallback);

}  // namespace passwords
