#pragma once

#include "passwords/secret_store.h"

namespace passwords {

// The desktop's secret store reached through QtKeychain (the Secret Service on Linux). The list is one
// item, so it is replaced as a whole. Each call waits for its answer, letting events through meanwhile,
// as the keyring may ask the user to unlock it.
class KeychainSecretStore : public SecretStore {
  public:
    std::optional<std::vector<std::string>> ReadPasswords() override;
    bool WritePasswords(const std::vector<std::string>& passwords) override;
};

}  // namespace passwords
