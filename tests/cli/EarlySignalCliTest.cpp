// A request to end that arrives while the program is still starting (its libraries
// loading, the application being made) never kills it by the signal's default action:
// it ends with its interrupted status and says so.
#include "FixtureInstallation.h"
#include "../generation/WriterTestRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace tcezq;
using namespace tcezq::test;

namespace {

// True once the process runs the program (not the copy of this one before exec) and
// its main thread holds signal among the blocked ones.
bool blocks(pid_t pid, int signal)
{
    char exe[4096] = {};
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t n = ::readlink(link.constData(), exe, sizeof exe - 1);
    if (n <= 0 || QFile::decodeName(QByteArray(exe, int(n))) != QStringLiteral(TCEZQ_CLI_PATH))
        return false;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigBlk:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

struct Ending {
    bool byDefaultAction = false;
    int exitCode = -1;
    QByteArray text;
};

// Starts the program with nothing blocked, sends signal from the first moment the
// program has taken it over (plus delayMs), and waits for its end. threadAtLoad: a
// library preloaded into the program starts a thread before main.
Ending signalWhileStarting(const QStringList& args, int signal, int delayMs, const QString& outputFile,
                           bool threadAtLoad)
{
    std::vector<QByteArray> environment;
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    if (threadAtLoad)
        environment.emplace_back("LD_PRELOAD=" TCEZQ_THREAD_AT_LOAD);
    std::vector<char*> envp;
    for (QByteArray& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    QList<QByteArray> owned{QByteArray(TCEZQ_CLI_PATH)};
    for (const QString& a : args)
        owned << a.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const QByteArray out = QFile::encodeName(outputFile);
    posix_spawn_file_actions_addopen(&files, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TCEZQ_CLI_PATH, &files, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    Ending ending;
    if (spawned != 0)
        return ending;
    int status = 0;
    while (!blocks(pid, signal)) {
        if (::waitpid(pid, &status, WNOHANG) == pid) { // ended without ever blocking it
            ending.byDefaultAction = WIFSIGNALED(status);
            return ending;
        }
    }
    if (delayMs > 0)
        QThread::msleep(delayMs);
    ::kill(pid, signal);
    ::waitpid(pid, &status, 0);
    ending.byDefaultAction = WIFSIGNALED(status);
    ending.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    QFile text(outputFile);
    if (text.open(QIODevice::ReadOnly))
        ending.text = text.readAll();
    return ending;
}

} // namespace

TEST(CliEarlySignal, ARequestToEndWhileStartingEndsAsAnInterruption)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("saida.txt"));
    const QString folder = dir.filePath(QStringLiteral("envio"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QList<QStringList> commands{
        {QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()},
        {QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(), QStringLiteral("--saida"), folder,
         QStringLiteral("--anexos"), QStringLiteral("REC")},
    };
    int interrupted = 0;
    for (const QStringList& command : commands) {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            for (const int delayMs : {0, 0, 0, 1, 2, 5, 10, 20}) {
                const bool threadAtLoad = delayMs == 0;
                SCOPED_TRACE(command.first().toStdString() + " signal " + std::to_string(signal) + " after "
                             + std::to_string(delayMs) + " ms" + (threadAtLoad ? ", a thread started at load" : ""));
                const Ending e = signalWhileStarting(command, signal, delayMs, output, threadAtLoad);
                ASSERT_FALSE(e.byDefaultAction) << e.text.toStdString();
                if (e.exitCode != 130) // finished before the signal came
                    continue;
                ++interrupted;
                const QByteArray said = command.first() == QLatin1String("gerar") ? "Geração interrompida."
                                                                                   : "tcezq-cli: interrompido.";
                EXPECT_TRUE(e.text.contains(said)) << e.text.toStdString();
            }
        }
    }
    // The signals sent at once met the program starting.
    EXPECT_GE(interrupted, 18);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/REC0114S.TXT.part")));
}
