#include "passwords/kept_passwords_prompt.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "passwords/legacy_passwords.h"
#include "passwords/secret_service_lookup.h"

namespace passwords {
namespace {

SecretStoreLookup secretStoreLookup = LookUpSecretServicePasswords;

}  // namespace

void SetSecretStoreLookup(SecretStoreLookup lookup) {
    secretStoreLookup = lookup;
}

std::vector<std::string> ReadKeptPasswords(const SettingsFile& settings) {
    return MergeLegacyPasswords(secretStoreLookup().value_or(std::vector<std::string>()),
                                ReadLegacyPasswords(settings));
}

engine::PasswordPrompt PromptWithKeptPasswords(engine::Session& session,
                                               std::function<std::vector<std::string>()> readKept,
                                               engine::PasswordPrompt fallback) {
    // Shared by the copies of the prompt, so the list is read once however the engine holds it.
    auto kept = std::make_shared<std::optional<std::vector<std::string>>>();
    return [&session, readKept = std::move(readKept), fallback = std::move(fallback),
            kept](const std::string& tablePath) -> std::optional<std::string> {
        if (!kept->has_value()) *kept = readKept();
        const std::vector<std::string>& known = session.Passwords();
        for (const std::string& password : **kept) {
            if (!password.empty() && std::find(known.begin(), known.end(), password) == known.end()) {
                session.AddPassword(password);
                return password;
            }
        }
        if (fallback) return fallback(tablePath);
        return std::nullopt;
    };
}

}  // namespace passwords
