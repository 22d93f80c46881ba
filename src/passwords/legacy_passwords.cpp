#include "passwords/legacy_passwords.h"

#include <algorithm>

#include "settings/profile_text.h"
#include "settings/settings_file.h"

namespace passwords {

namespace {

// The old program held each entry in a 255-character string before taking the password out of it.
constexpr std::size_t kEntryLimit = 255;

}  // namespace

std::vector<std::string> ReadLegacyPasswords(const SettingsFile& settings) {
    std::vector<std::string> passwords;
    for (std::string entry : settings.ReadSectionEntries(kLegacyPasswordsSection)) {
        entry = settings::FirstCharacters(std::move(entry), kEntryLimit);
        const std::size_t equals = entry.find('=');
        std::string password = equals == std::string::npos ? std::string() : entry.substr(equals + 1);
        if (!password.empty()) passwords.push_back(std::move(password));
    }
    return passwords;
}

std::vector<std::string> LegacyPasswordsLeftOut(const std::vector<std::string>& list, const SettingsFile& settings) {
    std::vector<std::string> leftOut;
    for (std::string& password : ReadLegacyPasswords(settings)) {
        if (std::find(list.begin(), list.end(), password) == list.end()) leftOut.push_back(std::move(password));
    }
    return leftOut;
}

std::vector<std::string> MergeLegacyPasswords(std::vector<std::string> kept, const std::vector<std::string>& legacy) {
    for (const std::string& password : legacy) {
        if (std::find(kept.begin(), kept.end(), password) == kept.end()) kept.push_back(password);
    }
    return kept;
}

}  // namespace passwords
