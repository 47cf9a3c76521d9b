// The archive records what the output folder holds: a run stopped on a request or
// ended by an error after some files were put in place keeps a copy of exactly those
// files, its manifest saying how it ended; a file it abandoned is not its own (the
// earlier version stays in the folder, unlisted). Such a run is a valid partner for
// the comparison of the files it lists.
#include "FixtureInstallation.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "WriterTestRun.h"
#include "archive/ArchiveCheck.h"
#include "archive/ArchiveFolder.h"
#include "archive/RunArchive.h"
#include "archive/RunComparison.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Ran {
    RunResult result;
    QList<RecordedBox> boxes;
};

// Imports that end the run after the files: by an error, a request to stop, or a step
// that ends it early.
class EndingImports : public ImportSteps {
public:
    enum class How { Error, Stop, EndEarly };
    explicit EndingImports(How how) : how_(how) {}
    bool checkPreconditions(const RunChoices&, Dialogs&) override { return true; }
    bool run(const RunChoices&, RunContext&, Dialogs&) override
    {
        if (how_ == How::Error)
            throw AppError(QStringLiteral("O banco do Kelu não abriu."));
        if (how_ == How::Stop)
            throw RunInterrupted();
        return false;
    }
    void close() override {}

private:
    How how_;
};

Ran runInto(FixtureInstallation& fx, const QString& out, bool stopAfterFirstFile, ImportSteps* imports = nullptr)
{
    std::atomic<bool> stop{false};
    StopAfterFirstFile stopping(stop);
    NoProgress quiet;
    RecordingDialogs dialogs;
    GeneratedFiles files;
    SubmissionFile file(files, out, [] { return kWriterTestClock; });
    Session session(fx.programFolder());
    session.connectCurrent(dialogs);
    GenerationRun run(session, dialogs, stopAfterFirstFile ? static_cast<Progress&>(stopping) : quiet, files, file);
    run.setStopRequest(&stop);
    RunChoices choices;
    choices.annexes = {QStringLiteral("DES"), QStringLiteral("REC")}; // written in this order
    choices.outputFolder = out;
    if (imports) {
        run.setImportSteps(imports);
        choices.imports = {QStringLiteral("05")};
    }
    Ran ran;
    ran.result = run.run(choices);
    ran.boxes = dialogs.boxes;
    return ran;
}

} // namespace

TEST(RunArchiveEnding, ARunThatStopsAfterOneFileArchivesThatFileAndHowItEnded)
{
    struct Case {
        const char* what;
        bool stop;           // stopped on a request after the first file
        bool blockSecond;    // the second file cannot be put in place (a folder has its name)
        RunOutcome outcome;
        archive::RunEnding ending;
    };
    const Case cases[] = {
        {"interrupted", true, false, RunOutcome::Interrupted, archive::RunEnding::Interrupted},
        {"failed", false, true, RunOutcome::Failed, archive::RunEnding::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureInstallation fx(2014);
        fx.createDatabase(2014, kWriterTestBodies);
        fx.writeCourtRevenueDocuments();
        QTemporaryDir out;
        const QString rec = out.filePath(QStringLiteral("REC0114S.TXT"));
        if (c.blockSecond)
            ASSERT_TRUE(QDir().mkdir(rec));
        else
            writeFile(rec, "an earlier run's file\r\n");

        const Ran ran = runInto(fx, out.path(), c.stop);
        EXPECT_EQ(ran.result.outcome, c.outcome);
        EXPECT_EQ(ran.result.notWritten, QStringList{QStringLiteral("REC0114S.TXT")});
        ASSERT_FALSE(ran.result.archivedRun.isEmpty()) << ran.result.archiveError.toStdString();
        // The run's message tells nothing about the archive: the copy was kept.
        ASSERT_EQ(ran.boxes.size(), 1);
        EXPECT_FALSE(ran.boxes[0].text.contains(QStringLiteral("histórico")));

        Session session(fx.programFolder());
        const archive::RunArchive store(archive::archiveFolder(session));
        const QList<archive::ArchivedRun> runs = store.runs();
        ASSERT_EQ(runs.size(), 1);
        const archive::ArchivedRun& run = runs[0];
        EXPECT_EQ(run.id, ran.result.archivedRun);
        EXPECT_EQ(run.ending, c.ending);
        EXPECT_EQ(run.annexes, (QStringList{QStringLiteral("DES"), QStringLiteral("REC")}));
        ASSERT_EQ(run.files.size(), 1);
        EXPECT_EQ(run.files[0].name, QStringLiteral("DES0114S.TXT"));
        EXPECT_EQ(readFile(QDir(run.folder).filePath(QStringLiteral("DES0114S.TXT"))),
                  readFile(out.filePath(QStringLiteral("DES0114S.TXT"))));
        EXPECT_TRUE(archive::checkRun(run).isEmpty());
        if (!c.blockSecond) {
            EXPECT_EQ(readFile(rec), QByteArray("an earlier run's file\r\n"));
        }

        // A finished run afterwards pairs with the stopped one for the file it lists.
        if (c.blockSecond) {
            ASSERT_TRUE(QDir().rmdir(rec));
        }
        const Ran full = runInto(fx, out.path(), false);
        EXPECT_LE(int(full.result.outcome), int(RunOutcome::WithErrors));
        const QList<archive::ArchivedRun> both = store.runs();
        ASSERT_EQ(both.size(), 2);
        EXPECT_EQ(both[0].ending, archive::RunEnding::Finished);
        EXPECT_EQ(both[0].files.size(), 2);
        const archive::ArchivedRun* previous = archive::previousRun(both, both[0], QStringLiteral("DES"));
        ASSERT_NE(previous, nullptr);
        EXPECT_EQ(previous->id, run.id);
        EXPECT_TRUE(archive::compareRuns(*previous, both[0], QStringLiteral("DES")).same());
        EXPECT_EQ(archive::previousRun(both, both[0], QStringLiteral("REC")), nullptr);
    }
}

// A run stopped before any file was put in place leaves nothing in the archive.
TEST(RunArchiveEnding, ARunStoppedBeforeItsFirstFileArchivesNothing)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    ASSERT_TRUE(QDir().mkdir(out.filePath(QStringLiteral("DES0114S.TXT"))));
    const Ran ran = runInto(fx, out.path(), false);
    EXPECT_EQ(ran.result.outcome, RunOutcome::Failed);
    EXPECT_TRUE(ran.result.archivedRun.isEmpty());
    EXPECT_TRUE(ran.result.archiveError.isEmpty());
    Session session(fx.programFolder());
    EXPECT_TRUE(archive::RunArchive(archive::archiveFolder(session)).listing().runs.isEmpty());
}

// Imports that end the run after every file was put in place and archived: the
// manifest then says how the run ended.
TEST(RunArchiveEnding, ImportsThatEndTheRunSetTheArchivedEnding)
{
    struct Case {
        const char* what;
        EndingImports::How how;
        RunOutcome outcome;
        archive::RunEnding ending;
    };
    const Case cases[] = {
        {"error", EndingImports::How::Error, RunOutcome::Failed, archive::RunEnding::Failed},
        {"stop", EndingImports::How::Stop, RunOutcome::Interrupted, archive::RunEnding::Interrupted},
        {"ended early", EndingImports::How::EndEarly, RunOutcome::Ended, archive::RunEnding::Failed},
    };
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    Session session(fx.programFolder());
    const archive::RunArchive store(archive::archiveFolder(session));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir out;
        EndingImports imports(c.how);
        const Ran ran = runInto(fx, out.path(), false, &imports);
        EXPECT_EQ(ran.result.outcome, c.outcome);
        const archive::ArchivedRun run = store.run(ran.result.archivedRun);
        ASSERT_FALSE(run.id.isEmpty());
        EXPECT_EQ(run.ending, c.ending);
        EXPECT_EQ(run.files.size(), 2);
        EXPECT_TRUE(archive::checkRun(run).isEmpty());
    }
}
