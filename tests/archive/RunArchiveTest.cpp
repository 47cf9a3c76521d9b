// The archive of generation runs: what a stored run holds, how runs are listed and
// paired for comparison, how a run ended, damaged folders, and that a failed copy
// leaves nothing behind and an abandoned one is cleared.
#include "archive/PartialFolder.h"
#include "archive/RunArchive.h"
#include "archive/RunComparison.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace tcezq::archive;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

ArchivedRun aRun(const QString& code, int bimester, const QDateTime& started, const QStringList& annexes)
{
    ArchivedRun run;
    run.exercise = QStringLiteral("2014");
    run.bimester = bimester;
    run.scope = QStringLiteral("0000 - CONSOLIDADO");
    run.courtCode = code;
    run.bodyName = QStringLiteral("Município");
    run.annexes = annexes;
    run.started = started;
    run.finished = started.addSecs(3);
    run.version = QStringLiteral("1.0");
    for (const QString& a : annexes) {
        ArchivedFile f;
        f.annex = a;
        f.name = a + QStringLiteral("0114S.TXT");
        f.logName = QStringLiteral("log_erro_") + a + QStringLiteral("0114S.dat");
        run.files << f;
    }
    return run;
}

// True when another open file holds an flock on path (the file is left as it is).
bool heldElsewhere(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace

TEST(RunArchive, StoresCopiesLogsAndAManifestAndListsNewestFirst)
{
    QTemporaryDir source;
    QTemporaryDir root;
    const QByteArray rec = "0RECEITA   \r\n2 1\r\n9 3\r\n";
    writeFile(source.filePath(QStringLiteral("REC0114S.TXT")), rec);
    writeFile(source.filePath(QStringLiteral("log_erro_REC0114S.dat")), "Sequência: 2\r\n");
    writeFile(source.filePath(QStringLiteral("DES0114S.TXT")), "0DESPESA\r\n9 2\r\n"); // no log
    const RunArchive archive(root.filePath(QStringLiteral("HISTORICO_TCE")));

    const QDateTime t0(QDate(2026, 12, 13), QTime(9, 30, 12));
    QString error;
    const ArchivedRun first = archive.store(aRun(QStringLiteral("1001"), 1, t0, {QStringLiteral("REC"), QStringLiteral("DES")}),
                                            source.path(), &error);
    ASSERT_FALSE(first.id.isEmpty()) << error.toStdString();
    EXPECT_EQ(first.id, QStringLiteral("20261213-093012-B01-1001"));
    const ArchivedFile* f = first.file(QStringLiteral("rec"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lines, 3);
    EXPECT_EQ(f->bytes, rec.size());
    EXPECT_EQ(f->sha256, QString::fromLatin1(QCryptographicHash::hash(rec, QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(f->logName, QStringLiteral("log_erro_REC0114S.dat"));
    EXPECT_TRUE(first.file(QStringLiteral("DES"))->logName.isEmpty());
    QFile copy(QDir(first.folder).filePath(QStringLiteral("REC0114S.TXT")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), rec);
    EXPECT_TRUE(QFile::exists(QDir(first.folder).filePath(QStringLiteral("log_erro_REC0114S.dat"))));

    // A second run in the same second gets an id of its own; a newer one comes first.
    const ArchivedRun same = archive.store(aRun(QStringLiteral("1001"), 1, t0, {QStringLiteral("REC")}), source.path());
    EXPECT_EQ(same.id, QStringLiteral("20261213-093012-B01-1001-2"));
    archive.store(aRun(QStringLiteral("1002"), 2, t0.addSecs(60), {QStringLiteral("DES")}), source.path());
    // Half a run (no manifest) and a damaged manifest are passed over.
    QDir(archive.folder()).mkdir(QStringLiteral("20261213-100000-B01-1001"));
    QDir(archive.folder()).mkdir(QStringLiteral("20261213-100001-B01-1001"));
    writeFile(archive.folder() + QStringLiteral("/20261213-100001-B01-1001/manifesto.json"), "{ not json");

    const QList<ArchivedRun> runs = archive.runs();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].courtCode, QStringLiteral("1002"));
    EXPECT_EQ(runs[1].id, same.id);
    EXPECT_EQ(runs[2].id, first.id);
    // Every field of the manifest comes back as stored.
    const ArchivedRun back = archive.run(first.id);
    EXPECT_EQ(back.exercise, QStringLiteral("2014"));
    EXPECT_EQ(back.bimester, 1);
    EXPECT_FALSE(back.regeneration);
    EXPECT_EQ(back.scope, QStringLiteral("0000 - CONSOLIDADO"));
    EXPECT_EQ(back.annexes, (QStringList{QStringLiteral("REC"), QStringLiteral("DES")}));
    EXPECT_EQ(back.started, t0);
    EXPECT_EQ(back.finished, t0.addSecs(3));
    EXPECT_EQ(back.files.size(), 2);
    EXPECT_EQ(back.file(QStringLiteral("REC"))->sha256, f->sha256);
    EXPECT_EQ(back.line(), QStringLiteral("13/12/2026 09:30:12  bim 01  O  1001 0000 - CONSOLIDADO  REC DES"));
}

TEST(RunArchive, AFailedCopyLeavesNothingBehind)
{
    QTemporaryDir source;
    QTemporaryDir root;
    writeFile(source.filePath(QStringLiteral("REC0114S.TXT")), "0\r\n");
    const RunArchive archive(root.filePath(QStringLiteral("h")));
    QString error;
    const ArchivedRun run = archive.store(
        aRun(QStringLiteral("1001"), 1, QDateTime::currentDateTime(), {QStringLiteral("REC"), QStringLiteral("EMP")}),
        source.path(), &error);
    EXPECT_TRUE(run.id.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("EMP0114S.TXT"))) << error.toStdString();
    EXPECT_TRUE(QDir(archive.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_TRUE(archive.runs().isEmpty());

    // An archive folder that cannot be made is told, not thrown.
    writeFile(root.filePath(QStringLiteral("file")), "x");
    const RunArchive blocked(root.filePath(QStringLiteral("file/h")));
    EXPECT_TRUE(blocked.store(aRun(QStringLiteral("1001"), 1, QDateTime::currentDateTime(), {QStringLiteral("REC")}),
                              source.path(), &error)
                    .id.isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

// The default partner of a run is the newest older run of the same court code,
// exercise and bimester that wrote the annex.
TEST(RunArchive, PreviousRunIsTheSameBodyAndBimester)
{
    const QDateTime t(QDate(2026, 12, 13), QTime(9, 0));
    QList<ArchivedRun> runs;
    const auto add = [&](const QString& id, const QString& code, int bim, int minutes, const QStringList& annexes) {
        ArchivedRun r = aRun(code, bim, t.addSecs(60 * minutes), annexes);
        r.id = id;
        runs.prepend(r); // newest first
    };
    add(QStringLiteral("a"), QStringLiteral("1001"), 1, 0, {QStringLiteral("EMP")});
    add(QStringLiteral("b"), QStringLiteral("1001"), 1, 1, {QStringLiteral("REC")}); // no EMP
    add(QStringLiteral("c"), QStringLiteral("1002"), 1, 2, {QStringLiteral("EMP")}); // another body
    add(QStringLiteral("d"), QStringLiteral("1001"), 2, 3, {QStringLiteral("EMP")}); // another bimester
    add(QStringLiteral("e"), QStringLiteral("1001"), 1, 4, {QStringLiteral("EMP"), QStringLiteral("REC")});

    const ArchivedRun* p = previousRun(runs, runs.first(), QStringLiteral("EMP"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, QStringLiteral("a"));
    p = previousRun(runs, runs.first(), QStringLiteral("REC"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, QStringLiteral("b"));
    EXPECT_EQ(previousRun(runs, runs.last(), QStringLiteral("EMP")), nullptr);
    EXPECT_EQ(previousRun(runs, runs[1], QStringLiteral("EMP")), nullptr); // d: nothing older of bimester 2

    // A run without the annex compares to nothing, with the reason.
    EXPECT_FALSE(compareRuns(runs.last(), runs.first(), QStringLiteral("REC")).error.isEmpty());
}

// The manifest says how the run ended; a manifest from before the ending was kept is
// of a finished run, an ending this program does not know makes it unreadable. A
// folder without a readable manifest is listed as damaged, never hidden.
TEST(RunArchive, TheManifestKeepsTheEndingAndDamagedFoldersAreListed)
{
    QTemporaryDir source;
    QTemporaryDir root;
    writeFile(source.filePath(QStringLiteral("DES0114S.TXT")), "0DESPESA\r\n9 2\r\n");
    writeFile(source.filePath(QStringLiteral("log_erro_DES0114S.dat")), "Sequência: 2\r\n");
    const RunArchive archive(root.filePath(QStringLiteral("h")));
    const QDateTime t0(QDate(2026, 12, 13), QTime(9, 30, 12));

    ArchivedRun interrupted = aRun(QStringLiteral("1001"), 1, t0, {QStringLiteral("DES")});
    interrupted.annexes << QStringLiteral("REC"); // chosen, never put in place
    interrupted.ending = RunEnding::Interrupted;
    const ArchivedRun stored = archive.store(interrupted, source.path());
    ASSERT_FALSE(stored.id.isEmpty());
    const ArchivedRun back = archive.run(stored.id);
    EXPECT_EQ(back.ending, RunEnding::Interrupted);
    EXPECT_EQ(back.files.size(), 1);
    EXPECT_EQ(back.line(), QStringLiteral("13/12/2026 09:30:12  bim 01  O  1001 0000 - CONSOLIDADO  DES REC  (interrompida)"));
    // The log is hashed as the file is.
    const ArchivedFile* des = back.file(QStringLiteral("DES"));
    EXPECT_EQ(des->logLines, 1);
    EXPECT_EQ(des->logSha256, QString::fromLatin1(QCryptographicHash::hash("Sequência: 2\r\n", QCryptographicHash::Sha256).toHex()));

    // The stored manifest rewritten with each ending value.
    QFile manifestFile(QDir(stored.folder).filePath(manifestName()));
    ASSERT_TRUE(manifestFile.open(QIODevice::ReadOnly));
    const QByteArray manifest = manifestFile.readAll();
    manifestFile.close();
    ASSERT_TRUE(manifest.contains("\"encerramento\": \"interrompida\""));
    struct Case {
        const char* ending; // replaces "\"encerramento\": \"interrompida\""; nullptr: the key left out
        bool readable;
        RunEnding expected;
        const char* shown;
    };
    const Case cases[] = {
        {nullptr, true, RunEnding::Finished, ""},
        {"concluida", true, RunEnding::Finished, ""},
        {"falha", true, RunEnding::Failed, "  (com falha)"},
        {"perdida", false, RunEnding::Finished, ""},
    };
    for (const Case& c : cases) {
        QByteArray text = manifest;
        text.replace("\"encerramento\": \"interrompida\",", c.ending ? QByteArray("\"encerramento\": \"") + c.ending + "\","
                                                                     : QByteArray());
        writeFile(manifestFile.fileName(), text);
        const ArchiveListing listing = archive.listing();
        ASSERT_EQ(listing.runs.size(), c.readable ? 1 : 0) << c.ending;
        if (c.readable) {
            EXPECT_EQ(listing.runs[0].ending, c.expected) << c.ending;
            EXPECT_TRUE(listing.runs[0].line().endsWith(QStringLiteral("DES REC") + QLatin1String(c.shown)))
                << listing.runs[0].line().toStdString();
        } else {
            ASSERT_EQ(listing.damaged.size(), 1);
            EXPECT_EQ(listing.damaged[0].line(),
                      QStringLiteral("%1  manifesto ilegível").arg(stored.id, -28));
        }
    }

    // Garbled JSON and a run folder without a manifest.
    writeFile(manifestFile.fileName(), "{ \"bimestre\": 1, ");
    QDir(archive.folder()).mkdir(QStringLiteral("20261213-100000-B01-1001"));
    const ArchiveListing listing = archive.listing();
    EXPECT_TRUE(listing.runs.isEmpty());
    ASSERT_EQ(listing.damaged.size(), 2);
    EXPECT_EQ(listing.damaged[0].id, QStringLiteral("20261213-100000-B01-1001"));
    EXPECT_EQ(listing.damaged[0].reason, QStringLiteral("sem manifesto"));
    EXPECT_EQ(listing.damaged[1].id, stored.id);
    EXPECT_EQ(listing.damaged[1].reason, QStringLiteral("manifesto ilegível"));
}

// A partial folder whose writer is gone (its program ended half-way: the hold file is
// there, nobody holds it; or a folder from before the holds) is removed by the next
// copy; one a live program holds is kept.
TEST(RunArchive, AbandonedPartialFoldersGoLiveOnesStay)
{
    QTemporaryDir source;
    QTemporaryDir rootDir;
    writeFile(source.filePath(QStringLiteral("REC0114S.TXT")), "0\r\n");
    const QDir root(rootDir.path());
    const QString dead = QStringLiteral(".20261213-080000-B01-1001.parcial");
    const QString old = QStringLiteral(".20261213-080001-B01-1001.parcial");
    const QString live = QStringLiteral(".20261213-080002-B01-1001.parcial");
    for (const QString& name : {dead, old, live}) {
        ASSERT_TRUE(root.mkdir(name));
        writeFile(root.filePath(name + QStringLiteral("/REC0114S.TXT")), "0\r");
    }
    writeFile(root.filePath(dead + QLatin1Char('/') + partialHoldName()), "");
    writeFile(root.filePath(live + QLatin1Char('/') + partialHoldName()), "");
    // Another program writing its copy holds its folder.
    QProcess holder;
    // (-o: the lock stays with flock itself, not with the command it waits for.)
    holder.start(QStringLiteral("flock"),
                 {QStringLiteral("-o"), root.filePath(live + QLatin1Char('/') + partialHoldName()),
                  QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    const auto held = [&] { return heldElsewhere(root.filePath(live + QLatin1Char('/') + partialHoldName())); };
    for (int i = 0; i < 250 && !held(); ++i)
        QThread::msleep(20);
    ASSERT_TRUE(held());

    const RunArchive archive(root.path());
    const ArchivedRun run =
        archive.store(aRun(QStringLiteral("1001"), 1, QDateTime::currentDateTime(), {QStringLiteral("REC")}), source.path());
    ASSERT_FALSE(run.id.isEmpty());
    EXPECT_FALSE(root.exists(dead));
    EXPECT_FALSE(root.exists(old));
    EXPECT_TRUE(root.exists(live));
    EXPECT_TRUE(QFile::exists(root.filePath(live + QStringLiteral("/REC0114S.TXT"))));
    // The run's own folder keeps no hold file.
    QStringList kept = QDir(run.folder).entryList(QDir::Files | QDir::Hidden);
    kept.sort();
    EXPECT_EQ(kept, (QStringList{QStringLiteral("REC0114S.TXT"), manifestName()}));
    holder.kill();
    holder.waitForFinished();

    // Once its holder is gone, the next copy removes it.
    archive.store(aRun(QStringLiteral("1001"), 1, QDateTime::currentDateTime(), {QStringLiteral("REC")}), source.path());
    EXPECT_FALSE(root.exists(live));
}
