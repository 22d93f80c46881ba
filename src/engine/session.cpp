#include "engine/session.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/ascii_case.h"
#include "engine/folder_listings.h"

namespace engine {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

Session::Session() : folders_(std::make_unique<FolderListings>()) {}

Session::~Session() = default;

void Session::LoadAliases(const std::string& aliasesFile) {
    aliases_.clear();
    std::ifstream in(aliasesFile);
    std::string line;
    AliasEntry* current = nullptr;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string name = Trim(line.substr(1, line.size() - 2));
            auto existing = std::find_if(aliases_.begin(), aliases_.end(),
                                         [&](const AliasEntry& alias) { return EqualNoCase(alias.name, name); });
            if (existing == aliases_.end()) {
                aliases_.push_back(AliasEntry{name, "STANDARD", ""});
                current = &aliases_.back();
            } else {
                current = &*existing;
            }
            continue;
        }
        const auto equals = line.find('=');
        if (!current || equals == std::string::npos) continue;
        const std::string key = AsciiUpper(Trim(line.substr(0, equals)));
        const std::string value = Trim(line.substr(equals + 1));
        if (key == "DRIVER")
            current->driver = AsciiUpper(value);
        else if (key == "PATH")
            current->path = value;
    }
}

std::string Session::DefaultAliasesFile() {
    const std::string overridden = EnvironmentValue("QUARVEL_ALIASES");
    if (!overridden.empty()) return overridden;
    std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
    if (configHome.empty()) configHome = EnvironmentValue("HOME") + "/.config";
    return configHome + "/quarvel/aliases.ini";
}

std::vector<std::string> Session::GetAliasNames() const {
    std::vector<std::string> names;
    for (const AliasEntry& alias : aliases_) names.push_back(alias.name);
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return AsciiUpper(a) < AsciiUpper(b); });
    return names;
}

std::vector<std::string> Session::GetAliasParams(const std::string& aliasName) const {
    for (const AliasEntry& alias : aliases_) {
        if (!EqualNoCase(alias.name, aliasName)) continue;
        // Directory aliases have exactly one parameter; other drivers are not supported beyond their path.
        if (alias.driver != "STANDARD" && alias.path.empty()) return {};
        return {"PATH=" + alias.path};
    }
    return {};
}

void Session::AddPassword(const std::string& password) {
    if (password.empty()) return;
    if (std::find(passwords_.begin(), passwords_.end(), password) != passwords_.end()) return;
    passwords_.push_back(password);
}

}  // namespace engine
