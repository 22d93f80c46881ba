/*
 * Runs a private PostgreSQL server for the tests. The constructor picks the server programs,
 * creates a cluster in the scratch folder with initdb and starts it with pg_ctl, reachable only
 * through a socket in that folder. Running is true only when both programs succeeded, and only
 * then does the destructor stop it. Every program runs through RunServerProgram, which appends its
 * output to programs.log, and under root runs it as nobody, to whom the constructor first hands
 * the folder.
 */
#include "postgresql_server.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace sqltest {

namespace {

namespace fs = std::filesystem;

// The socket's name carries a port number; with TCP off, no other server can hold it.
constexpr const char* kPort = "5432";
constexpr const char* kUnprivilegedUser = "nobody";

// The newest installed server's programs (Debian: /usr/lib/postgresql/<version>/bin); empty when there is none.
fs::path ServerPrograms() {
    fs::path newest;
    std::error_code error;
    // A missing /usr/lib/postgresql sets error instead of throwing, so the loop runs zero times
    // and the result is empty.
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
        const fs::path bin = entry.path() / "bin";
        // Keeps the greatest path that has both initdb and pg_ctl; paths compare element by
        // element as text.
        if (fs::exists(bin / "initdb") && fs::exists(bin / "pg_ctl") && (newest.empty() || bin > newest)) newest = bin;
    }
    return newest;
}

}  // namespace

std::string PostgreSqlServer::Unavailable() {
    if (ServerPrograms().empty())
        return "no PostgreSQL server programs under /usr/lib/postgresql/*/bin (scripts/setup-deps installs them)";
    return {};
}

PostgreSqlServer::PostgreSqlServer() {
    if (geteuid() == 0) {
        const passwd* user = getpwnam(kUnprivilegedUser);
        // Under root the folder must belong to nobody, who runs the server; if that user is
        // missing or chown fails, running stays false.
        if (!user || chown(folder.Path().c_str(), user->pw_uid, user->pw_gid) != 0) return;
    }
    const std::string data = folder.File("data");
    // initdb must succeed before pg_ctl runs, and && skips the start otherwise. Trust
    // authentication lets the connection string carry no password.
    running = RunServerProgram("initdb", {"-D", data, "-U", "postgres", "--auth=trust", "--encoding=UTF8",
                                          "--locale=C.UTF-8", "--no-sync"}) &&
              RunServerProgram("pg_ctl", {"-D", data, "-l", folder.File("server.log"), "-w", "-o",
                                          "-k " + folder.Path() + " -p " + kPort + " -h '' -F", "start"});
}

PostgreSqlServer::~PostgreSqlServer() {
    // Immediate mode stops without a clean shutdown, and -w waits for the stop to finish.
    if (running) RunServerProgram("pg_ctl", {"-D", folder.File("data"), "-m", "immediate", "-w", "stop"});
}

std::string PostgreSqlServer::Log() const {
    std::ostringstream text;
    // programs.log comes first, then the server's own log.
    for (const char* file : {"programs.log", "server.log"}) text << std::ifstream(folder.File(file)).rdbuf();
    return text.str();
}

std::string PostgreSqlServer::Connection() const {
    // A host that is a directory makes libpq connect through the Unix socket in it.
    return "host=" + folder.Path() + " port=" + kPort + " user=postgres dbname=postgres";
}

// Runs a server program, as the unprivileged user when this process is root, its output going to programs.log.
bool PostgreSqlServer::RunServerProgram(const std::string& program, const std::vector<std::string>& arguments) const {
    std::vector<std::string> command;
    if (geteuid() == 0)
        command = {"/usr/bin/setpriv", "--reuid=" + std::string(kUnprivilegedUser),
                   "--regid=" + std::to_string(getpwnam(kUnprivilegedUser)->pw_gid), "--clear-groups"};
    command.push_back((ServerPrograms() / program).string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of command, which must stay alive and unchanged until
    // posix_spawn returns.
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = folder.File("programs.log");
    // Standard output is appended to programs.log and standard error is made a copy of it, so
    // every program's output lands in the one file.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The unprivileged user may not enter the folder the tests were started in.
    posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
    pid_t child = 0;
    // posix_spawn does not search PATH, so argv[0] is a full path: setpriv's, or the server
    // program's.
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // True only if the spawn worked and the child exited normally with status zero.
    return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace sqltest
