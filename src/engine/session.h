#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FolderListings;

// Asked for a password when a protected table's password is not among the session's.
// Receives the table's path; returns the password, or nothing when the user cancels.
// Asked again after a wrong password, until it matches or is cancelled.
using PasswordPrompt = std::function<std::optional<std::string>(const std::string& tablePath)>;

struct AliasEntry {
    std::string name;
    std::string driver;  // "STANDARD" for directory aliases
    std::string path;
};

// The database session: aliases from the aliases file, the passwords known for protected tables, and the
// folders listed to find tables' companion files. Not for use from several threads at once.
class Session {
  public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Reads the aliases file (INI: one section per alias with DRIVER= and PATH=). A missing file means no aliases.
    void LoadAliases(const std::string& aliasesFile);
    // The default aliases file: $QUARVEL_ALIASES, else $XDG_CONFIG_HOME/quarvel/aliases.ini (~/.config/...).
    static std::string DefaultAliasesFile();

    // Alias names, sorted without regard to case.
    std::vector<std::string> GetAliasNames() const;
    // The alias's parameter lines ("NAME=value"); a STANDARD alias yields exactly "PATH=<dir>".
    std::vector<std::string> GetAliasParams(const std::string& aliasName) const;

    // Adds a password for this session's life; an empty one is ignored.
    void AddPassword(const std::string& password);
    const std::vector<std::string>& Passwords() const { return passwords_; }

    void SetPasswordPrompt(PasswordPrompt prompt) { prompt_ = std::move(prompt); }
    const PasswordPrompt& GetPasswordPrompt() const { return prompt_; }

    // Each folder is listed once for all the tables opened in it, and again only when it changes. A cache:
    // filled also through a session that is otherwise read only.
    FolderListings& Folders() const { return *folders_; }

  private:
    std::vector<AliasEntry> aliases_;
    std::vector<std::string> passwords_;
    PasswordPrompt prompt_;
    std::unique_ptr<FolderListings> folders_;
};

}  // namespace engine
