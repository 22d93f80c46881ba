#include "cli/password_input.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "passwords/typed_password_prompt.h"

namespace cli {

namespace {

// Turns echo off on a terminal for as long as it lives.
class EchoOff {
  public:
    explicit EchoOff(int terminal) : fd(terminal) {
        if (tcgetattr(fd, &saved) != 0) return;
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        active = tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (active) tcsetattr(fd, TCSAFLUSH, &saved);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

  private:
    int fd;
    termios saved{};
    bool active = false;
};

std::optional<std::string> AskOnTerminal(const std::string& tablePath, bool afterWrongPassword) {
    FILE* tty = std::fopen("/dev/tty", "r+");
    if (!tty) return std::nullopt;
    std::string answer;
    bool gotLine = false;
    {
        if (afterWrongPassword) std::fputs("Wrong password.\n", tty);
        std::fprintf(tty, "Password for %s: ", std::filesystem::path(tablePath).filename().c_str());
        std::fflush(tty);
        EchoOff echoOff(fileno(tty));
        int c;
        while ((c = std::fgetc(tty)) != EOF) {
            if (c == '\n') {
                gotLine = true;
                break;
            }
            if (c != '\r') answer.push_back(static_cast<char>(c));
        }
        std::fputc('\n', tty);
    }
    std::fclose(tty);
    if (!gotLine || answer.empty()) return std::nullopt;
    return answer;
}

std::vector<std::string> ReadPasswordFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the password file " + path);
    std::vector<std::string> passwords;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) passwords.push_back(line);
    }
    if (in.bad()) throw std::runtime_error("cannot read the password file " + path);
    return passwords;
}

}  // namespace

void AddPasswordsFromFile(const std::string& path, engine::Session& session) {
    for (const std::string& password : ReadPasswordFile(path)) session.AddPassword(password);
}

engine::PasswordPrompt TerminalPasswordPrompt() {
    if (!isatty(STDIN_FILENO)) return {};
    return passwords::TellingWrongPasswords(AskOnTerminal);
}

}  // namespace cli
