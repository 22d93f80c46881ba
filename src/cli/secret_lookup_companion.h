#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The name of the small program that reads the kept password list from the secret store for quarvel-print.
inline constexpr const char* kSecretLookupCompanion = "quarvel-secret-lookup";

// The kept list through that companion: quarvel-print is linked statically, and libsecret (with GLib)
// cannot be loaded into a static program. Nothing when no companion runs or it reaches no secret store.
std::optional<std::vector<std::string>> LookUpThroughCompanion();

}  // namespace cli
