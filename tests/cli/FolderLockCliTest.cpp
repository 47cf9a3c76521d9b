// One run at a time writes into a folder, whatever lock file an earlier program left.
#include "CliRun.h"
#include "FixtureInstallation.h"
#include "../generation/WriterTestRun.h"
#include "platform/ExclusiveFileLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

QStringList generateInto(const FixtureInstallation& fx, const QString& folder)
{
    return {QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(), QStringLiteral("--saida"),
            folder, QStringLiteral("--anexos"), QStringLiteral("REC")};
}

} // namespace

// A crash, a full disk or a copy leave a lock file that is empty, garbled or old: none
// keeps a run out, and the run leaves no lock file behind.
TEST(CliFolderLock, ALeftoverLockFileNeverBlocksARun)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    struct Case {
        const char* name;
        QByteArray content;
        int ageDays;
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"garbage", QByteArray("\xde\xad\x00\xbe\xef lock?", 11), 0},
        {"two days old", QByteArray("4242\ntcezq-cli\nanother-host\n"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir out;
        const QString lockPath = out.filePath(QStringLiteral(".tcezq-geracao.lock"));
        QFile lockFile(lockPath);
        ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly));
        lockFile.write(c.content);
        lockFile.close();
        ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
        lockFile.setFileTime(QDateTime::currentDateTime().addDays(-c.ageDays), QFileDevice::FileModificationTime);
        lockFile.close();

        const CliResult r = runCli(generateInto(fx, out.path()), 120000);
        EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("Outra geração")));
        EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("REC0114S.TXT"))));
        EXPECT_FALSE(QFile::exists(lockPath));
    }
}

// While another process really holds the folder's lock, the run is refused with its
// message and writes nothing.
TEST(CliFolderLock, ALockHeldByAnotherProcessRefusesTheRun)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    ExclusiveFileLock held(out.filePath(QStringLiteral(".tcezq-geracao.lock")));
    ASSERT_EQ(held.tryLock(), ExclusiveFileLock::Outcome::Taken);

    const CliResult r = runCli(generateInto(fx, out.path()), 120000);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Outra geração está gravando arquivos na pasta %1. Aguarde o fim dela "
                                              "e gere os arquivos de novo.")
                                   .arg(QDir::toNativeSeparators(out.path() + QLatin1Char('/')))))
        << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}
