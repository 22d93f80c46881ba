#pragma once

#include <string>
#include <vector>

#include "passwords/secret_store.h"

class SettingsFile;

namespace passwords {

// The list of table passwords as the program keeps it: in the secret store while one can be reached;
// once it cannot, in memory until the program ends. Passwords that an old settings file holds in its
// "Passwords" section are listed too, until a saved list takes their place.
class PasswordBook {
  public:
    explicit PasswordBook(SecretStore& secretStore) : store(secretStore) {}

    // The kept list followed by the settings file's old entries that it does not already hold.
    std::vector<std::string> Load(const SettingsFile& settings);
    // Keeps the list. With the secret store this moves the old entries out of the settings file by
    // deleting its "Passwords" section (ESettingsWriteError when the file cannot be written); in memory,
    // the file is left alone and its old entries are not read again in this run.
    void Save(const std::vector<std::string>& passwords, SettingsFile& settings);

    // False once the secret store could not be reached: the list then lasts for this run only.
    bool KeptInSecretStore() const { return !inMemory; }

  private:
    SecretStore& store;
    bool inMemory = false;
    bool legacyReplaced = false;
    std::vector<std::string> memoryList;
};

}  // namespace passwords
