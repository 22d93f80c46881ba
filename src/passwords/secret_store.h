#pragma once

#include <optional>
#include <string>
#include <vector>

namespace passwords {

// The place where the list of table passwords is kept between runs: the desktop's secret store.
class SecretStore {
  public:
    virtual ~SecretStore() = default;

    // The kept list (empty when nothing is kept yet); nothing when the store cannot be reached.
    virtual std::optional<std::vector<std::string>> ReadPasswords() = 0;
    // Replaces the kept list; an empty list removes it. False when the store cannot be reached.
    virtual bool WritePasswords(const std::vector<std::string>& passwords) = 0;
};

}  // namespace passwords
