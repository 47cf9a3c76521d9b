// The imports on the sample installation, through tcezq-cli: every annex table is
// filled for the 6th bimester; a second run asks before replacing and, answered No,
// changes nothing; the 3rd bimester's documents dropped in the data directory are
// taken in and filled for that bimester.
#include "RecordingDialogs.h"
#include "sample/SampleInstallation.h"
#include "platform/AppError.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "courtdb/CourtImport.h"
#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "generation/SubmissionFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// The nine annex tables dump() reads, spelled in the case each run compares against.
const QStringList kTables = {"tabanexo03movimento", "TABANEXO05MOVIMENTO", "TABANEXO06MOVIMENTO",
                             "TABANEXO07MOVIMENTO", "TABANEXO11MOVIMENTO", "TABANEXO12MOVIMENTO",
                             "TABANEXO15MOVIMENTO", "TABANEXO16MOVIMENTO", "TABANEXO26EXTRATOS"};

struct Cli {
    int exitCode = -1;
    QString out;
};

// Runs tcezq-cli and closes its standard input so any prompt reads end-of-input. It waits up to
// 300000 ms and kills the process after that. Standard output and standard error are joined, in
// that order, to explain failures.
Cli cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(TCEZQ_CLI_PATH), args);
    p.closeWriteChannel();
    if (!p.waitForFinished(300000))
        p.kill();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// Every row of every annex table, as text.
QStringList dump(const QString& path)
{
    QStringList out;
    const QString name = QStringLiteral("sample-dump");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw AppError(db.lastError().text());
        for (const QString& t : kTables) {
            QSqlQuery q(db);
            // Ordering by the first three columns makes two dumps of the same data compare equal;
            // a table whose query fails adds no rows.
            q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(t));
            while (q.next()) {
                QStringList v{t};
                for (int i = 0; i < q.record().count(); ++i)
                    v << q.value(i).toString();
                out << v.join(QLatin1Char('|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// Counts a table's rows in which any field begins with the period. For example,
// "TABANEXO05MOVIMENTO|201406|..." counts for "201406", and a field equal to "PA06" counts just as
// a period column would.
int count(const QStringList& rows, const QString& table, const QString& period)
{
    int n = 0;
    for (const QString& r : rows)
        if (r.startsWith(table + QLatin1Char('|')) && r.contains(QLatin1Char('|') + period))
            ++n;
    return n;
}

} // namespace

TEST(SampleImport, FillsEveryAnnexAndAsksBeforeReplacing)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/exemplo");
    const SampleSummary s = buildSampleInstallation(root, 1);
    // The arguments shared by every command-line run; each run appends its bimester and its answer
    // flag.
    const QStringList gerar = {QStringLiteral("gerar"),    QStringLiteral("--programa"), root,
                               QStringLiteral("--saida"),  dir.path(),                   QStringLiteral("--anexos"),
                               QStringLiteral("REC"),      QStringLiteral("--importar"), QStringLiteral("todos"),
                               QStringLiteral("--rcl"),    QStringLiteral("impresso")};

    const Cli first = cli(QStringList{gerar} << QStringLiteral("--bimestre") << QStringLiteral("6")
                                             << QStringLiteral("--sim"));
    // Exit code 2 is what the run answered No gives, so any other code means the run was not
    // stopped.
    EXPECT_NE(first.exitCode, 2) << first.out.toStdString();
    const QStringList filled = dump(s.courtDatabase);
    // Annex 03 is filled under two keys, 122014 and PA06, with 28 rows each.
    EXPECT_EQ(count(filled, "tabanexo03movimento", "122014"), 28);
    EXPECT_EQ(count(filled, "tabanexo03movimento", "PA06"), 28);
    const QList<QPair<QString, int>> expected = {{"TABANEXO05MOVIMENTO", 24}, {"TABANEXO06MOVIMENTO", 45},
                                                 {"TABANEXO07MOVIMENTO", 3},  {"TABANEXO11MOVIMENTO", 40},
                                                 {"TABANEXO12MOVIMENTO", 18}, {"TABANEXO15MOVIMENTO", 20},
                                                 {"TABANEXO16MOVIMENTO", 39}};
    for (const auto& e : expected)
        EXPECT_EQ(count(filled, e.first, QStringLiteral("201406")), e.second) << e.first.toStdString();
    EXPECT_GT(count(filled, "TABANEXO26EXTRATOS", "201406"), 0);

    // Answered No on the command line: the confirmation stops the run, nothing changes.
    const Cli no = cli(QStringList{gerar} << QStringLiteral("--bimestre") << QStringLiteral("6")
                                          << QStringLiteral("--nao"));
    // With --nao the confirmation stops the run with exit code 2, and the dump must be identical
    // to the filled one.
    EXPECT_EQ(no.exitCode, 2);
    EXPECT_EQ(dump(s.courtDatabase), filled);

    // Confirmed, then No to every replace question: each annex asks, nothing changes.
    {
        RecordingDialogs dialogs;
        dialogs.answers = {true, false, false, false, false, false, false, false, false, false};
        dialogs.choices = {0};
        NoProgress progress;
        GeneratedFiles files;
        SubmissionFile file(files, dir.path());
        Session session(root);
        session.connectCurrent(dialogs);
        CourtImport imports(session);
        GenerationRun run(session, dialogs, progress, files, file);
        run.setImportSteps(&imports);
        RunChoices choices;
        choices.bimester = 6;
        choices.entityItem = QStringLiteral("0000 - CONSOLIDADO");
        choices.outputFolder = dir.path();
        choices.imports = CourtImport::order();
        EXPECT_EQ(run.run(choices).outcome, RunOutcome::Success);
        QStringList questions;
        // Yes/no questions carry no options, so choice boxes are left out. Only each question's
        // first line, up to the first carriage return, is kept.
        for (const RecordedBox& b : dialogs.boxes)
            if (b.question && b.options.isEmpty())
                questions << b.text.section(QLatin1Char('\r'), 0, 0);
        // The questions come in CourtImport::order(), which is not numeric: 03, 05, 06, 07, 15,
        // 12, 16, 11, 26. Annex 16 names the 2nd semester instead of bimester 06.
        EXPECT_EQ(questions,
                  (QStringList{"Para efetuar a importação dos anexos para o Kelu é necessário gerar os anexos da RGF e "
                               "RREO!!!",
                               "Existem valores informados do exercício anterior no Anexo 03 do Kelu para o Bimestre 06!!!",
                               "Existem valores informados no Anexo 05 do Kelu para o Bimestre 06!!!",
                               "Existem valores informados no Anexo 06 do Kelu para o Bimestre 06!!!",
                               "Existem valores informados no Anexo 07 do Kelu para o Bimestre 06!!!",
                               "Existem valores informados no Anexo 15 do Kelu para o Bimestre 06!!!",
                               "Existem valores informados no Anexo 12 do Kelu para o Bimestre 06!!!",
                               "Existem valores informados no Anexo 16 do Kelu para o 2º Semestre !!!",
                               "Existem valores informados no Anexo 11 do Kelu para o Bimestre 06!!!",
                               "Existem valores informados no Anexo 26 do Kelu para o Bimestre 06!!!"}));
    }
    EXPECT_EQ(dump(s.courtDatabase), filled);

    // The 3rd bimester's documents, dropped in the data directory, are taken in.
    const QString data = root + QStringLiteral("/QUBA_8/BASE/ARQ2014/");
    // Copies the 3rd bimester's reports into the data directory as waiting files for the next run
    // to take in.
    for (const QString& name : QDir(s.thirdBimesterReports).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(s.thirdBimesterReports + name, data + name));
    const Cli third = cli(QStringList{gerar} << QStringLiteral("--bimestre") << QStringLiteral("3")
                                             << QStringLiteral("--sim"));
    EXPECT_NE(third.exitCode, 2) << third.out.toStdString();
    const QStringList both = dump(s.courtDatabase);
    for (const auto& e : expected)
        EXPECT_EQ(count(both, e.first, QStringLiteral("201403")), e.second) << e.first.toStdString();
    // Annex 05 still has its 24 rows for 201406, so importing bimester 3 did not replace the 6th
    // bimester's rows.
    EXPECT_EQ(count(both, "TABANEXO05MOVIMENTO", "201406"), 24);
    // The waiting Annex 05 file was taken in and renamed with the _IMPORTADO_ prefix, leaving no
    // file under its own name.
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("_IMPORTADO_RREO_ANEXO05.XML")));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("RREO_ANEXO05.XML")));
}
