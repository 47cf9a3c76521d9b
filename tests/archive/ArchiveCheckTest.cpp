// The archive proves itself: each archived file and log is read again and compared
// with its run's manifest; every way the two can part is named (run, file, what
// differs, expected against found), and a run that fails the check is not compared.
#include "archive/ArchiveCheck.h"
#include "archive/RunArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace tcezq::archive;

namespace {

// REC is 20 bytes in 3 lines. The log is 15 bytes in 1 line, because "ê" takes two bytes in UTF-8.
// DES is 15 bytes in 2 lines.
const QByteArray kRec = "0RECEITA\r\n2 1\r\n9 3\r\n";
const QByteArray kLog = "Sequência: 2\r\n";
const QByteArray kDes = "0DESPESA\r\n9 2\r\n";

// Returns an empty array if the file can't be opened. replaceInFile's contains check then fails.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT failing inside this void helper only returns from the helper; the calling test carries
// on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Lowercase hex SHA-256, the same form the mismatch texts use.
QString sha(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A stored run of REC (with its log) and DES.
ArchivedRun storeRun(const RunArchive& archive, const QString& source)
{
    // Only REC's log is written to the source. After storing, the archive check counts three
    // files.
    writeFile(QDir(source).filePath(QStringLiteral("REC0114S.TXT")), kRec);
    writeFile(QDir(source).filePath(QStringLiteral("log_erro_REC0114S.dat")), kLog);
    writeFile(QDir(source).filePath(QStringLiteral("DES0114S.TXT")), kDes);
    ArchivedRun run;
    run.exercise = QStringLiteral("2014");
    run.bimester = 1;
    run.courtCode = QStringLiteral("1001");
    run.annexes = {QStringLiteral("REC"), QStringLiteral("DES")};
    // started and finished are fixed and equal.
    run.started = QDateTime(QDate(2026, 12, 13), QTime(9, 30, 12));
    run.finished = run.started;
    for (const QString& a : run.annexes) {
        ArchivedFile f;
        f.annex = a;
        f.name = a + QStringLiteral("0114S.TXT");
        f.logName = QStringLiteral("log_erro_") + a + QStringLiteral("0114S.dat");
        run.files << f;
    }
    // The returned run carries the id and folder that the tests use to tamper with the archive and
    // read it back.
    return archive.store(run, source);
}

// Asserts the text to replace is there, so a tamper step that would silently change nothing fails
// instead.
void replaceInFile(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QByteArray bytes = readFile(path);
    ASSERT_TRUE(bytes.contains(from)) << path.toStdString();
    bytes.replace(from, to);
    writeFile(path, bytes);
}

} // namespace

TEST(ArchiveCheck, EveryAlterationIsNamedWithWhatWasExpectedAndWhatWasFound)
{
    // Shaped like a SHA-256 hex digest: 64 characters.
    const QString fakeSha(64, QLatin1Char('a'));
    // Same size and line count, so the hash mismatch is the only one reported.
    const QByteArray altered = "0RECEITA\r\n2 7\r\n9 3\r\n"; // one digit changed, same size and lines
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> tamper;
        QStringList expected; // Mismatch::text() of each, in order
    };
    // Doubling the log gives three mismatches, in the order hash, lines, size: 1 line becomes 2
    // and 15 bytes become 30. A removed file gives only "arquivo ausente".
    const QList<Case> cases = {
        {"intact", [](const QString&) {}, {}},
        {"a hash of the manifest changed",
         [&](const QString& folder) {
             // Puts a false hash into the manifest. The report then gives the false value as
             // expected and the real hash as found.
             replaceInFile(folder + QStringLiteral("/manifesto.json"), sha(kDes).toLatin1(), fakeSha.toLatin1());
         },
         {QStringLiteral("DES0114S.TXT: SHA-256 esperado %1, encontrado %2").arg(fakeSha, sha(kDes))}},
        {"an archived file altered",
         [&](const QString& folder) { writeFile(folder + QStringLiteral("/REC0114S.TXT"), altered); },
         {QStringLiteral("REC0114S.TXT: SHA-256 esperado %1, encontrado %2").arg(sha(kRec), sha(altered))}},
        {"a line added to a log",
         [&](const QString& folder) { writeFile(folder + QStringLiteral("/log_erro_REC0114S.dat"), kLog + kLog); },
         {QStringLiteral("log_erro_REC0114S.dat: SHA-256 esperado %1, encontrado %2").arg(sha(kLog), sha(kLog + kLog)),
          QStringLiteral("log_erro_REC0114S.dat: linhas: esperado 1, encontrado 2"),
          QStringLiteral("log_erro_REC0114S.dat: tamanho: esperado 15 bytes, encontrado 30 bytes")}},
        {"a file removed",
         [](const QString& folder) { QFile::remove(folder + QStringLiteral("/DES0114S.TXT")); },
         {QStringLiteral("DES0114S.TXT: arquivo ausente")}},
    };
    // Fresh source and archive folders for each case, so one case's tampering never reaches
    // another.
    for (const Case& c : cases) {
        QTemporaryDir source;
        QTemporaryDir root;
        const RunArchive archive(root.path());
        const ArchivedRun stored = storeRun(archive, source.path());
        ASSERT_FALSE(stored.id.isEmpty());
        // Tampers with the stored folder, then reads the run back by id, so an altered manifest is
        // what checkRun compares against.
        c.tamper(stored.folder);
        const ArchivedRun run = archive.run(stored.id);
        QStringList found;
        for (const Mismatch& m : checkRun(run)) {
            EXPECT_EQ(m.runId, stored.id);
            found << m.text();
        }
        EXPECT_EQ(found, c.expected) << c.what;
        // The whole archive is ok only when this run has no mismatch. files stays 3 even after a
        // file is removed.
        const ArchiveCheck check = checkArchive(archive.listing());
        EXPECT_EQ(check.ok(), c.expected.isEmpty()) << c.what;
        EXPECT_EQ(check.files, 3) << c.what;
        // Refused for comparison, naming the file.
        const QString refusal = comparisonRefusal(run);
        // An intact run gives no refusal. Otherwise the refusal names the run and joins its
        // mismatch texts with "; ".
        if (c.expected.isEmpty())
            EXPECT_TRUE(refusal.isEmpty()) << c.what;
        else
            EXPECT_EQ(refusal, QStringLiteral("a geração %1 não confere com o seu manifesto: %2")
                                   .arg(stored.id, c.expected.join(QStringLiteral("; "))))
                << c.what;
    }
}

// The whole archive: a damaged folder counts as a mismatch on its manifest; the report
// names each mismatch by run and file and ends with the count.
TEST(ArchiveCheck, TheReportNamesEachRunAndCountsDamagedFolders)
{
    QTemporaryDir source;
    QTemporaryDir root;
    const RunArchive archive(root.path());
    const ArchivedRun run = storeRun(archive, source.path());
    EXPECT_EQ(archiveCheckReport(checkArchive(archive.listing())),
              QStringLiteral("Histórico verificado: 1 geração, 3 arquivos; tudo confere com os manifestos.\n"));

    // Adds a line to DES: 15 bytes become 20 and 2 lines become 3, giving hash, lines and size
    // mismatches.
    writeFile(run.folder + QStringLiteral("/DES0114S.TXT"), kDes + "9 2\r\n");
    // A folder without a manifest is not counted as a run. It adds one mismatch on manifesto.json,
    // making the four divergences.
    QDir(root.path()).mkdir(QStringLiteral("20261213-100000-B01-1001"));
    const ArchiveCheck check = checkArchive(archive.listing());
    EXPECT_FALSE(check.ok());
    // .arg(run.id, -28) left-justifies the id in 28 columns, and two spaces follow it. The
    // manifest-less folder's name is padded to the same column.
    EXPECT_EQ(archiveCheckReport(check),
              QStringLiteral("%1  DES0114S.TXT: SHA-256 esperado %2, encontrado %3\n"
                             "%1  DES0114S.TXT: linhas: esperado 2, encontrado 3\n"
                             "%1  DES0114S.TXT: tamanho: esperado 15 bytes, encontrado 20 bytes\n"
                             "20261213-100000-B01-1001      manifesto.json: sem manifesto\n"
                             "Histórico verificado: 1 geração, 3 arquivos; 4 divergências.\n")
                  .arg(run.id, -28)
                  .arg(sha(kDes), sha(kDes + "9 2\r\n")));
}
