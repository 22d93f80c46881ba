#pragma once

#include <chrono>

#include "passwords/secret_store.h"

namespace passwords {

// The desktop's secret store reached through QtKeychain (the Secret Service on Linux). The list is one
// item, so it is replaced as a whole. Each call waits for the store's answer, letting events through
// meanwhile, as the keyring may ask the user to unlock it.
class KeychainSecretStore : public SecretStore {
  public:
    // A store that has not answered within answerLimit counts as unreachable, so that a store that never
    // answers (libsecret answers only through GLib's event loop) cannot hang the program.
    explicit KeychainSecretStore(std::chrono::milliseconds limit = std::chrono::minutes(2)) : answerLimit(limit) {}

    std::optional<std::vector<std::string>> ReadPasswords() override;
    bool WritePasswords(const std::vector<std::string>& passwords) override;

  private:
    std::chrono::milliseconds answerLimit;
};

}  // namespace passwords
