// Faults met before any work starts are named at once, in words that say what to do.
#include "CliRun.h"
#include "FixtureInstallation.h"
#include "../generation/WriterTestRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Result of one run under a file-size limit. finished is false when the run was still going after
// 60 s and was killed. stdout and stderr are merged so a test can look for the refusal in one
// string.
struct Ended {
    bool finished = false;
    bool crashed = false; // ended by a signal
    int exitCode = -1;
    QString text;          // stdout and stderr
};

// tcezq-cli under bash's file-size limit ("ulimit -f", in 1 KB blocks).
Ended cliUnderFileSizeLimit(const QString& blocks, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // With bash -c, the first word after the script becomes $0 and the rest become $@, so the CLI
    // path is $0 and args follow. exec replaces the shell, so the limit applies to tcezq-cli
    // itself and the exit status is its own. Because of &&, the program never runs if ulimit
    // fails.
    p.start(QStringLiteral("/bin/bash"),
            QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -f %1 && exec \"$0\" \"$@\"").arg(blocks),
                        QStringLiteral(TCEZQ_CLI_PATH)}
                + args);
    p.closeWriteChannel();
    Ended e;
    e.finished = p.waitForFinished(60000);
    if (!e.finished)
        p.kill();
    // Separates a death by signal (the SIGBUS the limit could cause) from the ordinary exit 2 of a
    // refusal.
    e.crashed = p.exitStatus() == QProcess::CrashExit;
    e.exitCode = p.exitCode();
    e.text = QString::fromUtf8(p.readAll());
    return e;
}

} // namespace

TEST(CliClearWords, AFileGivenAsTheOutputFolderIsNamedAsNotAFolder)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("saida.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("texto\n");
    f.close();
    // The same file is tried with both scopes. --entidade needs an entity number after it, so "1"
    // is appended for that case only.
    for (const QString& scope : {QStringLiteral("--entidade"), QStringLiteral("--todas")}) {
        SCOPED_TRACE(scope.toStdString());
        QStringList args{QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(),
                         QStringLiteral("--saida"), file, QStringLiteral("--anexos"), QStringLiteral("REC"), scope};
        if (scope == QLatin1String("--entidade"))
            args << QStringLiteral("1");
        const CliResult r = runCli(args, 120000);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.contains(QStringLiteral("%1 não é uma pasta.").arg(file))) << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("não existe"))) << r.out.toStdString();
        // After the refusal the folder still holds only the planted file. Hidden files are listed
        // too, so even a partial or hidden leftover would show up here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("saida.txt")});
    }
}

// Something far larger than a configuration in QUBA.INI's place is refused at once,
// by name, without being read.
TEST(CliClearWords, AnOversizedConfigurationIsRefusedAtOnce)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    {
        QFile ini(fx.iniPath());
        ASSERT_TRUE(ini.open(QIODevice::Append));
        // A sound configuration followed by 2 MB of comment lines.
        const QByteArray line = "; " + QByteArray(1022, 'x') + "\r\n";
        for (int i = 0; i < 2048; ++i)
            ini.write(line);
    }
    const QList<QStringList> commands{
        {QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()},
        {QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(), QStringLiteral("--saida"),
         out.path(), QStringLiteral("--anexos"), QStringLiteral("REC")},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.first().toStdString());
        QElapsedTimer clock;
        clock.start();
        const CliResult r = runCli(command, 60000);
        // Finishing within 20 s, against a 60 s timeout, backs up the claim that the file is
        // refused by its size and not read through.
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_EQ(r.exitCode, 2);
        // The expected byte count is taken from the file as it stands after the append, so the
        // program must report the exact size it found.
        EXPECT_TRUE((r.out + r.err).contains(QStringLiteral("Arquivo de configuração com mais de 1 MB (tem %1 bytes), "
                                                            "não é um QUBA.INI: %2")
                                                 .arg(QFileInfo(fx.iniPath()).size())
                                                 .arg(fx.iniPath())))
            << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(QDir(out.path()).isEmpty());
    }
}

// Under a file-size limit too small for the database engine (which would die of
// SIGBUS), the programs refuse to start and say why; a sound limit runs.
TEST(CliClearWords, AFileSizeLimitBelowWhatTheEngineNeedsIsRefusedAtStartUp)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    const QList<QStringList> commands{
        {QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()},
        {QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(), QStringLiteral("--saida"),
         out.path(), QStringLiteral("--anexos"), QStringLiteral("REC")},
    };
    const struct {
        const char* blocks;
        const char* shown; // the limit in bytes as the message writes it
    } limits[] = {{"20", "20.480"}, {"102400", "104.857.600"}};
    for (const auto& limit : limits) {
        for (const QStringList& command : commands) {
            SCOPED_TRACE(std::string(limit.blocks) + " " + command.first().toStdString());
            const Ended e = cliUnderFileSizeLimit(QString::fromLatin1(limit.blocks), command);
            ASSERT_TRUE(e.finished);
            // A crash here would mean the engine was reached before the limit was checked.
            EXPECT_FALSE(e.crashed) << e.text.toStdString();
            EXPECT_EQ(e.exitCode, 2) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains(QStringLiteral("tcezq-cli: O limite de tamanho de arquivo deste processo "
                                                       "(ulimit -f) é de %1 bytes, abaixo dos 512 MB de que o banco "
                                                       "de dados precisa para trabalhar. Aumente o limite (ulimit -f "
                                                       "unlimited) e inicie o programa de novo.")
                                            .arg(QLatin1String(limit.shown))))
                << e.text.toStdString();
            EXPECT_TRUE(QDir(out.path()).isEmpty());
        }
    }
    // The control case: the same check with no limit succeeds, so the refusals above come from the
    // limit alone.
    const Ended sound = cliUnderFileSizeLimit(QStringLiteral("unlimited"), commands.first());
    EXPECT_EQ(sound.exitCode, 0) << sound.text.toStdString();
    // Checking files opens no database: it runs under any limit.
    EXPECT_EQ(cliUnderFileSizeLimit(QStringLiteral("20"), {QStringLiteral("validar"), out.path()}).text,
              QStringLiteral("tcezq-cli: nenhum arquivo de envio em %1\n").arg(out.path()));
}
