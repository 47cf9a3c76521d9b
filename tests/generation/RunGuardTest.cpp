// What a run holds is given back once, however the run ends; the output folder is
// taken from what the person typed in one way for every run.
#include "QtPrinters.h"
#include "FixtureDb.h"
#include "generation/GenerationRun.h"
#include "generation/OutputFolder.h"
#include "generation/RunGuard.h"
#include "platform/AppError.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

struct CountingPanel : PanelLock {
    int locks = 0;
    int unlocks = 0;
    void lock() override { ++locks; }
    void unlock() override { ++unlocks; }
};

struct CountingImports : ImportSteps {
    int closes = 0;
    bool checkPreconditions(const RunChoices&, Dialogs&) override { return true; }
    bool run(const RunChoices&, RunContext&, Dialogs&) override { return true; }
    void close() override { ++closes; }
};

bool transactionOpen(const QSqlDatabase& db)
{
    // A second transaction cannot begin on the connection while one is open.
    QSqlDatabase probe = db;
    if (!probe.transaction())
        return true;
    probe.rollback();
    return false;
}

} // namespace

TEST(RunGuard, GivesBackWhatTheRunHoldsOnceHoweverItEnds)
{
    test::FixtureDb fx;
    QTemporaryDir folder;
    struct Case {
        const char* name;
        bool restoreFirst; // the run's own restore before its last message
        bool throws;       // an error ends the run
    };
    const Case cases[] = {
        {"a run that ends normally", true, false},
        {"an error after the restore", true, true},
        {"an error while the files are written", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingPanel panel;
        CountingImports imports;
        try {
            RunGuard guard(&panel, &imports);
            guard.openSnapshot(fx.db());
            guard.lockFolder(folder.path());
            guard.lockPanel();
            EXPECT_TRUE(transactionOpen(fx.db()));
            // Another run cannot write into the folder meanwhile.
            RunGuard other(nullptr, nullptr);
            EXPECT_THROW(other.lockFolder(folder.path()), AppError);
            if (c.restoreFirst) {
                guard.restore();
                EXPECT_EQ(panel.unlocks, 1);
                EXPECT_EQ(imports.closes, 1);
            }
            if (c.throws)
                throw AppError(QStringLiteral("falha"));
        } catch (const AppError&) {
        }
        EXPECT_EQ(panel.locks, 1);
        EXPECT_EQ(panel.unlocks, 1);
        EXPECT_EQ(imports.closes, 1);
        EXPECT_FALSE(transactionOpen(fx.db()));
        RunGuard next(nullptr, nullptr);
        EXPECT_NO_THROW(next.lockFolder(folder.path()));
    }
}

TEST(RunGuard, AStopBeforeThePanelIsLockedLeavesThePanelAlone)
{
    CountingPanel panel;
    CountingImports imports;
    {
        RunGuard guard(&panel, &imports);
    }
    EXPECT_EQ(panel.locks, 0);
    EXPECT_EQ(panel.unlocks, 0);
    EXPECT_EQ(imports.closes, 1); // whatever the preconditions opened is closed
}

TEST(OutputFolder, TheTypedFolderBecomesOneAbsolutePathEndingWithASeparator)
{
    const QString here = QDir::currentPath();
    struct Case {
        QString typed;
        QString path;
    };
    const QList<Case> cases{
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("/tmp/saida"), QStringLiteral("/tmp/saida/")},
        {QStringLiteral("/tmp/saida/"), QStringLiteral("/tmp/saida/")},
        {QStringLiteral("/tmp//saida/./"), QStringLiteral("/tmp/saida/")},
        {QStringLiteral("\\tmp\\saida"), QStringLiteral("/tmp/saida/")},
        {QStringLiteral("saida"), here + QStringLiteral("/saida/")},
        {QStringLiteral("/"), QStringLiteral("/")},
        {QStringLiteral("srv01:d:\\saida"), QStringLiteral("srv01:d:\\saida/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(outputFolderPath(c.typed), c.path);
        EXPECT_EQ(outputFolderPath(outputFolderPath(c.typed)), c.path); // taken twice, the same
    }
}
