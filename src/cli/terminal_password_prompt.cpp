#include "cli/terminal_password_prompt.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Restores the terminal's echo however the read ends.
class EchoOff {
  public:
    explicit EchoOff(int terminal) : fd(terminal) {
        if (tcgetattr(fd, &saved) != 0) return;
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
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

}  // namespace

std::optional<std::string> AskPasswordOnTerminal(const std::string& tablePath) {
    const int terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) return std::nullopt;
    const std::string question = "Password for " + tablePath + ": ";
    std::string password;
    bool ended = false;
    if (write(terminal, question.data(), question.size()) >= 0) {
        EchoOff echoOff(terminal);
        char c = 0;
        while (read(terminal, &c, 1) == 1) {
            if (c == '\n' || c == '\r') {
                ended = true;
                break;
            }
            password.push_back(c);
        }
    }
    if (write(terminal, "\n", 1) < 0) ended = false;
    close(terminal);
    if (!ended || password.empty()) return std::nullopt;
    return password;
}
