#pragma once

// Where the list of table passwords lives in the desktop's secret store. The desktop program writes it
// through QtKeychain, which files it under these attributes; the command-line tool reads it back
// through libsecret, so both sides must agree on them.
namespace passwords {

inline constexpr const char* kSecretStoreService = "Quarvel";
inline constexpr const char* kSecretStoreKey = "table-passwords";

}  // namespace passwords
