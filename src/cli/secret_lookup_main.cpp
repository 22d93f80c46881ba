// quarvel-secret-lookup: the companion that reads the kept password list from the desktop's secret store
// for quarvel-print (see secret_lookup_companion.h). Writes the list to standard output, encoded as the
// store keeps it; exit status 1 when no secret store can be reached.

#include <string.h>

#include <cstdio>
#include <string>

#include "passwords/password_list_codec.h"
#include "passwords/secret_service_lookup.h"

int main() {
    const auto passwords = passwords::LookUpSecretServicePasswords();
    if (!passwords) return 1;
    std::string secret = passwords::EncodePasswordList(*passwords);
    const bool written = std::fwrite(secret.data(), 1, secret.size(), stdout) == secret.size();
    explicit_bzero(secret.data(), secret.size());
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
