#include "private_cups_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

using testsupport::ProgramRun;
using testsupport::RunProgram;

namespace {

constexpr const char* kCupsPdfSettings = "/etc/cups/cups-pdf.conf";
constexpr const char* kCupsPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kCupsPdfDriver = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
constexpr int kPatienceMilliseconds = 60000;

// A loopback port that nothing listens on now: the kernel's choice for a socket bound to port 0.
int FreeLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(probe);
    return port;
}

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

QString PrivateCupsServer::Unavailable() {
    if (geteuid() != 0) return QStringLiteral("a CUPS server with a cups-pdf queue needs root");
    for (const char* program : {"cupsd", "lpadmin", "lpstat", "unshare"})
        if (!testsupport::HasProgram(QString::fromLatin1(program)))
            return QStringLiteral("%1 is missing (scripts/setup-deps installs it)").arg(QString::fromLatin1(program));
    for (const char* file : {kCupsPdfSettings, kCupsPdfBackend, kCupsPdfDriver})
        if (!QFileInfo::exists(QString::fromLatin1(file)))
            return QStringLiteral("%1 is missing (scripts/setup-deps installs cups-pdf)")
                .arg(QString::fromLatin1(file));
    return {};
}

PrivateCupsServer::PrivateCupsServer() {
    // The filters run as the unprivileged user lp and must reach the spool below this folder.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther);
    for (const char* subfolder : {"spool/tmp", "cache", "state", "log", "pdf", "cups-pdf-spool"})
        QDir(folder.path()).mkpath(QString::fromLatin1(subfolder));
    WriteConfiguration(FreeLoopbackPort());

    cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // unshare and sh hand their process over (exec): stopping it stops cupsd, and the mount goes with it.
    cupsd.start(
        QStringLiteral("unshare"),
        {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"), QStringLiteral("sh"),
         QStringLiteral("-c"), QStringLiteral("mount --bind \"$1\" \"$2\" && exec cupsd -f -c \"$3\" -s \"$4\""),
         QStringLiteral("sh"), FilePath(QStringLiteral("cups-pdf.conf")), QString::fromLatin1(kCupsPdfSettings),
         FilePath(QStringLiteral("cupsd.conf")), FilePath(QStringLiteral("cups-files.conf"))});
    running = cupsd.waitForStarted() && WaitUntilAnswering();
}

PrivateCupsServer::~PrivateCupsServer() {
    if (cupsd.state() == QProcess::NotRunning) return;
    cupsd.terminate();
    if (!cupsd.waitForFinished(kPatienceMilliseconds)) {
        cupsd.kill();
        cupsd.waitForFinished();
    }
}

QString PrivateCupsServer::FilePath(const QString& name) const {
    return QDir(folder.path()).filePath(name);
}

void PrivateCupsServer::WriteConfiguration(int port) const {
    // Anyone on this machine may do anything: only the test talks to this server, on loopback and a socket.
    WriteText(FilePath(QStringLiteral("cupsd.conf")),
              QStringLiteral("Listen 127.0.0.1:%1\n"
                             "Listen %2\n"
                             "LogLevel info\n"
                             "Browsing Off\n"
                             "BrowseLocalProtocols none\n"
                             "WebInterface No\n"
                             "DefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(port)
                  .arg(FilePath(QStringLiteral("cups.sock"))));
    WriteText(FilePath(QStringLiteral("cups-files.conf")), QStringLiteral("ServerRoot %1\n"
                                                                          "RequestRoot %1/spool\n"
                                                                          "TempDir %1/spool/tmp\n"
                                                                          "CacheDir %1/cache\n"
                                                                          "StateDir %1/state\n"
                                                                          "AccessLog %1/log/access_log\n"
                                                                          "ErrorLog %1/log/error_log\n"
                                                                          "PageLog %1/log/page_log\n"
                                                                          "Printcap %1/printcap\n"
                                                                          "DataDir /usr/share/cups\n"
                                                                          "ServerBin /usr/lib/cups\n"
                                                                          "DocumentRoot /usr/share/cups/doc-root\n")
                                                               .arg(folder.path()));
    WriteText(FilePath(QStringLiteral("cups-pdf.conf")), QStringLiteral("Out %1/pdf\n"
                                                                        "AnonDirName %1/pdf\n"
                                                                        "Spool %1/cups-pdf-spool\n"
                                                                        "Log %1/log\n")
                                                             .arg(folder.path()));
}

QProcessEnvironment PrivateCupsServer::ClientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), FilePath(QStringLiteral("cups.sock")));
    // Either would name a default printer of the user's instead of the server's.
    environment.remove(QStringLiteral("LPDEST"));
    environment.remove(QStringLiteral("PRINTER"));
    return environment;
}

bool PrivateCupsServer::WaitUntilAnswering() const {
    for (QDeadlineTimer deadline(kPatienceMilliseconds); !deadline.hasExpired(); QThread::msleep(100)) {
        if (cupsd.state() == QProcess::NotRunning) return false;
        if (RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-r")}, ClientEnvironment())
                .out.contains(QStringLiteral("is running")))
            return true;
    }
    return false;
}

QString PrivateCupsServer::Log() const {
    QFile log(FilePath(QStringLiteral("log/error_log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QStringLiteral("(no error log)");
}

ProgramRun PrivateCupsServer::AddPdfQueue(const QString& name) const {
    // Ghostscript's PostScript loses the text of the PDF; pdftocairo's keeps it readable.
    ProgramRun added = RunProgram(QStringLiteral("lpadmin"),
                                  {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                                   QStringLiteral("-P"), QString::fromLatin1(kCupsPdfDriver), QStringLiteral("-o"),
                                   QStringLiteral("pdftops-renderer-default=pdftocairo"), QStringLiteral("-E")},
                                  ClientEnvironment());
    if (added.status != 0) return added;
    return RunProgram(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}, ClientEnvironment());
}

QStringList PrivateCupsServer::FinishedPdfs() const {
    for (QDeadlineTimer deadline(kPatienceMilliseconds); !deadline.hasExpired(); QThread::msleep(200)) {
        const ProgramRun pending = RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-o")}, ClientEnvironment());
        if (pending.status == 0 && pending.out.trimmed().isEmpty()) break;
    }
    QStringList pdfs;
    const QDir output(FilePath(QStringLiteral("pdf")));
    for (const QString& name : output.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        pdfs.append(output.filePath(name));
    return pdfs;
}
