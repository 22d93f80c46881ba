#include "passwords/secret_lookup_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "passwords/password_list_codec.h"

extern char** environ;

namespace passwords {
namespace {

// Everything the descriptor gives until its end.
std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

bool ExitedWithSuccess(pid_t child) {
    int status = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::vector<std::string>> LookUpThroughProgram(const std::string& path) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::string secret = spawnError == 0 ? ReadAll(ends[0]) : std::string();
    ::close(ends[0]);
    const bool found = spawnError == 0 && ExitedWithSuccess(child);
    std::optional<std::vector<std::string>> passwords;
    if (found) passwords = DecodePasswordList(secret);
    explicit_bzero(secret.data(), secret.size());  // the list is a secret: no copy is left behind in the clear
    return passwords;
}

}  // namespace passwords
