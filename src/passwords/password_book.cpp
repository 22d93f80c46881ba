#include "passwords/password_book.h"

#include "passwords/legacy_passwords.h"
#include "settings/settings_file.h"

namespace passwords {

std::vector<std::string> PasswordBook::Load(const SettingsFile& settings) {
    std::vector<std::string> kept;
    if (!inMemory) {
        if (auto stored = store.ReadPasswords()) {
            kept = std::move(*stored);
        } else {
            inMemory = true;
        }
    }
    if (inMemory) kept = memoryList;
    if (legacyReplaced) return kept;
    return MergeLegacyPasswords(std::move(kept), ReadLegacyPasswords(settings));
}

void PasswordBook::Save(const std::vector<std::string>& passwords, SettingsFile& settings) {
    if (!inMemory && store.WritePasswords(passwords)) {
        settings.DeleteSection(kLegacyPasswordsSection);
        return;
    }
    // Writing the old section again would put the passwords on disk in the clear.
    inMemory = true;
    memoryList = passwords;
    legacyReplaced = true;
}

}  // namespace passwords
