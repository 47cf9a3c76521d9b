#include "FirebirdServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tcezq::test {

namespace {

// Where Debian 12 puts the Firebird 3 server (packages firebird3.0-server,
// firebird3.0-server-core, firebird3.0-common, firebird3.0-utils).
const QString kServerBinary = QStringLiteral("/usr/sbin/firebird");
const QString kIsql = QStringLiteral("/usr/bin/isql-fb");
const QString kConfigFolder = QStringLiteral("/etc/firebird/3.0");
const QString kSystemSecurityDb = QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");
const QString kEngineLogFolder = QStringLiteral("/var/log/firebird");

const QString kUser = QStringLiteral("TVLQUBA8");
const QString kPassword = QStringLiteral("kuzo");

// Start and listen each get kListenTimeoutMs on their own, so one attempt can take up to 30 s.
constexpr int kStartAttempts = 3;            // a fresh port each time the port was taken
constexpr int kListenTimeoutMs = 15000;
constexpr int kIsqlTimeoutMs = 20000;
constexpr int kGracefulStopMs = 500;
constexpr int kStopTimeoutMs = 5000;

// /usr/lib/<multiarch>/firebird/3.0: plugins/, intl/ and firebird.msg.
QString engineLibFolder()
{
    // Returns the first folder under /usr/lib whose firebird/3.0 has both firebird.msg and a
    // plugins folder; it returns an empty string when none has both, and prepareRoot then fails.
    const QDir usrLib(QStringLiteral("/usr/lib"));
    const QStringList entries = usrLib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QString candidate = usrLib.filePath(entry + QStringLiteral("/firebird/3.0"));
        if (QFileInfo::exists(candidate + QStringLiteral("/firebird.msg"))
            && QFileInfo(candidate + QStringLiteral("/plugins")).isDir())
            return candidate;
    }
    return QString();
}

// A port on 127.0.0.1 that nobody listens on right now.
int freeLoopbackPort()
{
    // Binding to port 0 makes the kernel pick an unused port, read back with getsockname. The port
    // is only free at that moment: the socket is closed before the server binds, so another
    // process can take it in between, which is why start() retries. The function returns 0 when
    // the socket or the bind fails.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    int port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool loopbackPortAccepts(int port)
{
    // A successful TCP connect means something listens on the port; the socket is closed at once.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

bool fail(QString* error, const QString& text)
{
    // Stores the text only when the caller passed somewhere to put it and always returns false, so
    // callers can write return fail(...).
    if (error)
        *error = text;
    return false;
}

bool readText(const QString& path, QString* text, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    *text = QString::fromUtf8(file.readAll());
    return true;
}

bool writeText(const QString& path, const QString& text, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = text.toUtf8();
    // A short write counts as a failure, like a failed open.
    if (file.write(bytes) != bytes.size())
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

// The last lines of a text file, for failure messages.
QString tail(const QString& path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Trailing blank lines are dropped before counting: "a\nb\nc\n" with lines = 2 splits into a,
    // b, c and "", loses the empty entry and yields "b\nc".
    while (!all.isEmpty() && all.last().trimmed().isEmpty())
        all.removeLast();
    return all.mid(qMax(0, all.size() - lines)).join(QLatin1Char('\n'));
}

QString engineLogTail()
{
    // The last 6 lines of each *.log in the engine's log folder, each under a header naming the
    // file; the result is empty when there are none.
    const QStringList logs = QDir(kEngineLogFolder).entryList({QStringLiteral("*.log")}, QDir::Files);
    QString text;
    for (const QString& log : logs) {
        const QString lines = tail(QDir(kEngineLogFolder).filePath(log), 6);
        if (!lines.isEmpty())
            text += QStringLiteral("\n--- end of %1/%2:\n%3").arg(kEngineLogFolder, log, lines);
    }
    return text;
}

} // namespace

FirebirdServer::FirebirdServer() = default;

FirebirdServer::~FirebirdServer()
{
    stop();
}

QString FirebirdServer::root() const
{
    // Empty until prepareRoot has created the temporary folder.
    return dir_ ? dir_->path() : QString();
}

int FirebirdServer::port() const
{
    return port_;
}

QString FirebirdServer::remoteName(const QString& databasePath) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(port_).arg(databasePath);
}

QString FirebirdServer::dataFolder() const
{
    return dir_ ? root() + QStringLiteral("/data") : QString();
}

bool FirebirdServer::isRunning() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

bool FirebirdServer::start(QString* error)
{
    // A second start while the server runs is refused rather than building a new root under it.
    if (isRunning())
        return fail(error, QStringLiteral("the Firebird server is already running"));
    if (!prepareRoot(error) || !createProductUser(error))
        return false;
    QString lastError;
    // Each attempt takes a new port and rewrites firebird.conf with it. When launch fails with
    // process_ gone (it could not start or exited early), another port is tried; when the server
    // still runs after a listen timeout, the loop stops.
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        port_ = freeLoopbackPort();
        if (port_ == 0)
            return fail(error, QStringLiteral("no free TCP port on 127.0.0.1"));
        if (!writeFirebirdConf(error))
            return false;
        if (launch(&lastError))
            return true;
        // Only an early exit (the port was taken in between) is worth another try.
        if (isRunning())
            break;
    }
    // Kills a server left running after a listen timeout; the returned message is the last
    // attempt's.
    stop();
    return fail(error, lastError);
}

bool FirebirdServer::prepareRoot(QString* error)
{
    // All installed pieces are checked before any folder is created, so a missing package fails
    // without leaving anything behind.
    if (!QFileInfo(kServerBinary).isExecutable())
        return fail(error, QStringLiteral("%1 is missing: install firebird3.0-server").arg(kServerBinary));
    if (!QFileInfo(kIsql).isExecutable())
        return fail(error, QStringLiteral("%1 is missing: install firebird3.0-utils").arg(kIsql));
    const QString libFolder = engineLibFolder();
    if (libFolder.isEmpty())
        return fail(error, QStringLiteral("no /usr/lib/*/firebird/3.0 with plugins/ and firebird.msg: "
                                          "install firebird3.0-server-core and firebird3.0-common"));
    for (const QString& name : {QStringLiteral("firebird.conf"), QStringLiteral("databases.conf"),
                                QStringLiteral("plugins.conf")}) {
        if (!QFileInfo::exists(kConfigFolder + QLatin1Char('/') + name))
            return fail(error, QStringLiteral("%1/%2 is missing").arg(kConfigFolder, name));
    }
    if (!QFileInfo::exists(kSystemSecurityDb))
        return fail(error, QStringLiteral("%1 is missing").arg(kSystemSecurityDb));

    // Each call makes a new folder; replacing dir_ removes the previous one, because QTemporaryDir
    // deletes its folder when destroyed.
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tcezq-fbserver-XXXXXX"));
    if (!dir_->isValid())
        return fail(error, QStringLiteral("cannot create a temporary folder: %1").arg(dir_->errorString()));
    const QDir rootDir(root());
    // lock is given to the engine as FIREBIRD_LOCK; data holds the databases tests place there.
    if (!rootDir.mkpath(QStringLiteral("lock")) || !rootDir.mkpath(QStringLiteral("data")))
        return fail(error, QStringLiteral("cannot create folders in %1").arg(root()));

    for (const QString& name : {QStringLiteral("plugins"), QStringLiteral("firebird.msg")}) {
        if (!QFile::link(libFolder + QLatin1Char('/') + name, rootDir.filePath(name)))
            return fail(error, QStringLiteral("cannot link %1/%2 into %3").arg(libFolder, name, root()));
    }
    // The character sets module is found as $(root)/intl/fbintl, and the engine does
    // not accept it through a linked folder or file (it then reports "CHARACTER SET
    // WIN1252 is not installed"): the module is copied, the rest linked.
    const QDir intl(libFolder + QStringLiteral("/intl"));
    if (!rootDir.mkpath(QStringLiteral("intl")))
        return fail(error, QStringLiteral("cannot create folders in %1").arg(root()));
    for (const QString& name : intl.entryList(QDir::Files)) {
        const QString target = rootDir.filePath(QStringLiteral("intl/") + name);
        // Only the .so modules are copied; every other file in intl is linked.
        const bool done = name.endsWith(QStringLiteral(".so")) ? QFile::copy(intl.filePath(name), target)
                                                               : QFile::link(intl.filePath(name), target);
        if (!done)
            return fail(error, QStringLiteral("cannot copy %1 into %2/intl").arg(intl.filePath(name), root()));
    }
    if (!QFile::copy(kConfigFolder + QStringLiteral("/plugins.conf"), rootDir.filePath(QStringLiteral("plugins.conf"))))
        return fail(error, QStringLiteral("cannot copy %1/plugins.conf").arg(kConfigFolder));

    const QString securityDb = rootDir.filePath(QStringLiteral("security3.fdb"));
    if (!QFile::copy(kSystemSecurityDb, securityDb))
        return fail(error, QStringLiteral("cannot copy %1 to %2").arg(kSystemSecurityDb, securityDb));
    // The private security database is readable and writable only by its owner.
    QFile::setPermissions(securityDb, QFile::ReadOwner | QFile::WriteOwner);

    // The master security database alias points at the private copy; the rest of the
    // file (comments, the alias's own settings) stays as the system has it.
    QString databases;
    if (!readText(kConfigFolder + QStringLiteral("/databases.conf"), &databases, error))
        return false;
    // Matches a security.db alias line, in any letter case and with leading blanks or tabs; the
    // whole matched line is replaced by aliasLine. When there is no such line, the alias is
    // appended at the end.
    static const QRegularExpression securityAlias(QStringLiteral(R"(^([ \t]*security\.db[ \t]*=).*$)"),
                                                  QRegularExpression::MultilineOption
                                                      | QRegularExpression::CaseInsensitiveOption);
    const QString aliasLine = QStringLiteral("security.db = ") + securityDb;
    if (databases.contains(securityAlias))
        databases.replace(securityAlias, aliasLine);
    else
        databases += QLatin1Char('\n') + aliasLine + QLatin1Char('\n');
    return writeText(rootDir.filePath(QStringLiteral("databases.conf")), databases, error);
}

bool FirebirdServer::writeFirebirdConf(QString* error)
{
    QString text;
    if (!readText(kConfigFolder + QStringLiteral("/firebird.conf"), &text, error))
        return false;
    // Active settings of ours are dropped from the copy and set once at its end.
    static const QRegularExpression ours(
        QStringLiteral(R"(^[ \t]*(RemoteServicePort|RemoteServiceName|RemoteBindAddress|SecurityDatabase|ServerMode)[ \t]*=.*$\n?)"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    // Only active lines of the five settings go, each with its newline; commented-out lines stay.
    // The file is read from the system folder on every call, so repeated calls per attempt never
    // pile up duplicate settings.
    text.remove(ours);
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    text += QStringLiteral("\n# Private test server\n"
                           "ServerMode = Super\n"
                           "RemoteServicePort = %1\n"
                           "RemoteBindAddress = 127.0.0.1\n"
                           "SecurityDatabase = %2/security3.fdb\n")
                .arg(port_)
                .arg(root());
    return writeText(root() + QStringLiteral("/firebird.conf"), text, error);
}

// The product connects as TVLQUBA8 / kuzo. The user goes into the private security
// database through isql-fb's embedded engine, which reads the private root's
// configuration (and so manages the private security database, not the system's).
bool FirebirdServer::createProductUser(QString* error)
{
    // firebird.conf must name the private security database before isql-fb runs.
    if (!writeFirebirdConf(error))
        return false;
    // FIREBIRD and FIREBIRD_LOCK point the embedded engine at the private root. ISC_USER and
    // ISC_PASSWORD are removed, so user credentials set in the environment do not reach isql-fb.
    QProcess isql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), root() + QStringLiteral("/lock"));
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    isql.setProcessEnvironment(env);
    isql.setWorkingDirectory(root());
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // -bail stops the script at the first failing statement; -q keeps isql-fb's banner out of the
    // output checked below.
    isql.start(kIsql, {QStringLiteral("-q"), QStringLiteral("-bail"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                       root() + QStringLiteral("/security3.fdb")});
    if (!isql.waitForStarted(kIsqlTimeoutMs))
        return fail(error, QStringLiteral("cannot run %1: %2").arg(kIsql, isql.errorString()));
    // User names and passwords cannot be parameters of CREATE USER; both are fixed here.
    isql.write(QStringLiteral("CREATE OR ALTER USER %1 PASSWORD '%2' USING PLUGIN Srp;\n"
                              "COMMIT;\n"
                              "EXIT;\n")
                   .arg(kUser, kPassword)
                   .toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(kIsqlTimeoutMs)) {
        isql.kill();
        isql.waitForFinished(kStopTimeoutMs);
        return fail(error, QStringLiteral("%1 did not finish creating user %2 within %3 s")
                               .arg(kIsql, kUser)
                               .arg(kIsqlTimeoutMs / 1000));
    }
    const QString output = QString::fromLocal8Bit(isql.readAll()).trimmed();
    // Success needs a normal exit, exit code 0 and no output at all; any text isql-fb prints
    // counts as a failure and is passed on in the message.
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0 || !output.isEmpty())
        return fail(error, QStringLiteral("%1 could not create user %2 in %3/security3.fdb (exit code %4): ")
                                   .arg(kIsql, kUser, root())
                                   .arg(isql.exitCode())
                               + output);
    return true;
}

bool FirebirdServer::launch(QString* error)
{
    const QString outputFile = root() + QStringLiteral("/server-output.txt");
    // A new process object for each attempt; output is appended, so server-output.txt keeps the
    // text of earlier attempts.
    process_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), root() + QStringLiteral("/lock"));
    process_->setProcessEnvironment(env);
    process_->setWorkingDirectory(root());
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setStandardOutputFile(outputFile, QIODevice::Append);
    process_->setStandardErrorFile(outputFile, QIODevice::Append);
    // The server must not outlive the test process, even when that one crashes or
    // is killed by a test timeout.
    process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_->start(kServerBinary, {});
    if (!process_->waitForStarted(kListenTimeoutMs)) {
        const QString reason = process_->errorString();
        process_.reset();
        return fail(error, QStringLiteral("cannot start %1: %2").arg(kServerBinary, reason));
    }

    // Each pass tries a connection and then waits up to 50 ms for the process to end, which also
    // serves as the pause. The loop ends when the port accepts, when the process exits or when 15
    // s pass.
    QDeadlineTimer deadline(kListenTimeoutMs);
    while (!deadline.hasExpired()) {
        if (loopbackPortAccepts(port_))
            return true;
        if (process_->state() == QProcess::NotRunning)
            break;
        process_->waitForFinished(50);
    }

    // The server's own words (its output and the end of the engine's log) follow the
    // message as they are.
    const QString output = tail(outputFile, 10);
    const QString details = (output.isEmpty() ? QString() : QStringLiteral("\noutput:\n") + output) + engineLogTail();
    // After an early exit process_ is reset, so isRunning() is false and start() tries another
    // port; after a timeout the process is kept running, and start() stops it.
    if (process_->state() == QProcess::NotRunning) {
        const QString text = QStringLiteral("%1 (FIREBIRD=%2) ended with exit code %3 before accepting "
                                            "connections on 127.0.0.1:%4")
                                 .arg(kServerBinary, root())
                                 .arg(process_->exitCode())
                                 .arg(port_);
        process_.reset();
        return fail(error, text + details);
    }
    return fail(error, QStringLiteral("%1 (FIREBIRD=%2) did not accept connections on 127.0.0.1:%3 within %4 s")
                               .arg(kServerBinary, root())
                               .arg(port_)
                               .arg(kListenTimeoutMs / 1000)
                           + details);
}

void FirebirdServer::stop()
{
    // Nothing to do when no server was launched or it was already stopped.
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        // Firebird 3 often notices SIGTERM only when its listener's 60-second poll
        // runs out; everything it owns is in the temporary folder, so after a short
        // grace period it is killed.
        process_->terminate();
        if (!process_->waitForFinished(kGracefulStopMs)) {
            process_->kill();
            process_->waitForFinished(kStopTimeoutMs);
        }
    }
    // Resetting makes isRunning() false, so start() may be called again.
    process_.reset();
}

} // namespace tcezq::test
