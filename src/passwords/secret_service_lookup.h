#pragma once

#include <optional>
#include <string>
#include <vector>

// Reads the password list that the desktop program keeps in the desktop's secret store, without Qt, for
// the command-line tool. libsecret is opened only on the first call, so a run that never meets a
// protected table never loads it (nor GLib and D-Bus with it).
namespace passwords {

// The kept list (empty when none is kept); nothing when no secret store can be reached: no session bus,
// no Secret Service on it, a locked keyring the user did not open, or libsecret not installed.
std::optional<std::vector<std::string>> LookUpSecretServicePasswords();

}  // namespace passwords
