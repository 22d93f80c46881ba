#pragma once

#include <string>
#include <vector>

class SettingsFile;

// Older versions kept the table passwords in the clear, in the settings file's "Passwords" section.
// The section is still read, so those files keep working, until the password dialog's OK moves its
// entries into the secret store.
namespace passwords {

inline constexpr const char* kLegacyPasswordsSection = "Passwords";

// The section's passwords in file order: each entry ("key=value") is cut to 255 characters, then
// everything up to and including its first "=" is dropped. Key names play no part. Entries that come out
// empty (a key name of 255 characters or more) give no password.
std::vector<std::string> ReadLegacyPasswords(const SettingsFile& settings);

// The section's passwords that list does not hold (compared exactly), in file order.
std::vector<std::string> LegacyPasswordsLeftOut(const std::vector<std::string>& list, const SettingsFile& settings);

// The kept list followed by those legacy passwords it does not already hold (compared exactly).
std::vector<std::string> MergeLegacyPasswords(std::vector<std::string> kept, const std::vector<std::string>& legacy);

}  // namespace passwords
