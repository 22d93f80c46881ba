#include "cli/secret_lookup_companion.h"

#include <unistd.h>

#include "cli/companion_paths.h"
#include "passwords/secret_lookup_program.h"

namespace cli {

std::optional<std::vector<std::string>> LookUpThroughCompanion() {
    for (const std::string& path : CompanionPaths(kSecretLookupCompanion))
        if (::access(path.c_str(), X_OK) == 0) return passwords::LookUpThroughProgram(path);
    return std::nullopt;
}

}  // namespace cli
