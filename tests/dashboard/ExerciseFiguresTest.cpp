// The exercise dashboard: REC, DES and EMP generated for bimesters 1 to 6 of the sample
// (one run each) and a run of another court code; the CSV has a row per bimester and,
// in every series, the totals the archived files themselves give (read here field by
// field from the layout, apart from the dashboard's reader). Which file is read: the
// newest run of the bimester and annex, of one court code and exercise.
#include "../cli/CliRun.h"
#include "archive/RunArchive.h"
#include "dashboard/ExerciseCsv.h"
#include "dashboard/ExerciseFigures.h"
#include "dashboard/ExerciseSelection.h"
#include "layout/FileLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Shared state of the generated sample. `dir` owns every file made here and is deleted with the
// object. `archive` is the folder under the sample that the archive is read from. `error` stays
// empty only while every command has succeeded.
struct SixBimesters {
    QTemporaryDir dir;
    QString sample;
    QString archive;
    QString error;
};

// The sample with REC, DES and EMP of bimesters 1 to 6 of the consolidated body, and REC
// of bimester 2 of the chamber (another court code), generated once.
const SixBimesters& sixBimesters()
{
    // A function-local static, so the sample and all seven generations are built once, on the
    // first call, and every test then reads the same folders. The object lives until the program
    // exits.
    static const std::unique_ptr<SixBimesters> made = [] {
        auto s = std::make_unique<SixBimesters>();
        s->sample = s->dir.filePath(QStringLiteral("exemplo"));
        s->archive = s->sample + QStringLiteral("/QUBA_8/BASE/HISTORICO_TCE");
        const QString out = s->dir.filePath(QStringLiteral("envio"));
        QDir().mkpath(out);
        // Writes the sample program into `sample`. Any exit code other than 0 stops the
        // generations below before they start.
        CliResult r = runCli({QStringLiteral("exemplo"), QStringLiteral("--destino"), s->sample});
        if (r.exitCode != 0)
            s->error = r.err;
        // Six runs, one per bimester with the three annexes, then one REC run of bimester 2 with
        // `--entidade 2`. That makes seven runs, the count the first test expects to find in the
        // archive.
        QList<QStringList> runs;
        for (int b = 1; b <= 6; ++b)
            runs << QStringList{QStringLiteral("--bimestre"), QString::number(b), QStringLiteral("--anexos"),
                                QStringLiteral("REC,DES,EMP")};
        runs << QStringList{QStringLiteral("--bimestre"), QStringLiteral("2"), QStringLiteral("--entidade"),
                            QStringLiteral("2"), QStringLiteral("--anexos"), QStringLiteral("REC")};
        for (const QStringList& run : runs) {
            // Stops at the first failure, so `error` names the run that broke, not a later one.
            if (!s->error.isEmpty())
                break;
            // Each run gets its own output folder, named after its arguments with the dashes
            // removed. For example, `--bimestre 2 --anexos REC,DES,EMP` joins to
            // `--bimestre2--anexosREC,DES,EMP`, which becomes `bimestre2anexosREC,DES,EMP`.
            const QString to = QDir(out).filePath(run.join(QString()).remove(QLatin1Char('-')));
            QDir().mkpath(to);
            // Each generation takes the program folder and its output folder first, then the run's
            // own arguments.
            r = runCli(QStringList{QStringLiteral("gerar"), QStringLiteral("--programa"), s->sample,
                                   QStringLiteral("--saida"), to}
                       + run);
            // The recorded error holds the run's arguments joined by spaces plus both output
            // streams, so a failing assertion shows which run failed and why.
            if (r.exitCode > 1) // 1: written, with the error-log lines the sample has on purpose
                s->error = run.join(QLatin1Char(' ')) + QLatin1Char(' ') + r.out + r.err;
        }
        return s;
    }();
    return *made;
}

// The lines of a file of kind whose record type is type, and a field's text in them,
// cut by the layout's widths.
struct FieldReader {
    // The layout's description of the lines of the requested type. It is null when the file name
    // matches no layout or the layout has no such record.
    const layout::LayoutRecord* record = nullptr;
    QList<QByteArray> lines;

    // Keeps only the lines whose first character is `type`. The same EMP file is read twice, with
    // '1' and '2', to get commitments and payments apart. A file that cannot be opened leaves
    // `lines` empty, which the tests catch with `ASSERT_FALSE`.
    FieldReader(const QString& path, char type)
    {
        const layout::FileLayout* layout = layout::layoutForFileName(QFileInfo(path).fileName());
        record = layout ? layout->record(type) : nullptr;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        // The split on '\n' leaves an empty last piece after a final newline. It never starts with
        // `type`, so it is dropped.
        for (QByteArray line : f.readAll().split('\n')) {
            // Drops the '\r' of CRLF lines, so slices are the same whatever the line ending.
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.startsWith(type))
                lines << line;
        }
    }

    // Finds the field's offset by adding up the widths of the fields before it. For widths 1, 10
    // and 14, the third field starts at 11 and is 14 wide. Each kept line's slice is then read as
    // an integer and summed.
    qint64 total(const char* field) const
    {
        int at = 0;
        int width = 0;
        for (const layout::LayoutField& f : record->fields) {
            if (f.name == QLatin1String(field)) {
                width = f.width;
                break;
            }
            at += f.width;
        }
        // A name not in the record leaves `width` at 0; this flags it instead of summing empty
        // slices.
        EXPECT_GT(width, 0) << field;
        qint64 sum = 0;
        for (const QByteArray& line : lines) {
            bool ok = false;
            sum += line.mid(at, width).toLongLong(&ok);
            // A slice that is not a number adds 0 to the sum and is reported together with its
            // text.
            EXPECT_TRUE(ok) << field << " " << line.mid(at, width).constData();
        }
        return sum;
    }
};

// Formats cents the way the CSV does, with the dashboard's own function, so the file totals
// compare as text. For example, 123456789 becomes "1234567,89".
QString reais(qint64 cents)
{
    return dashboard::csvNumber(cents, true);
}

} // namespace

TEST(ExerciseDashboard, TheCsvHasSixRowsPerSeriesEqualToTheFilesOwnTotals)
{
    const SixBimesters& s = sixBimesters();
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    // Reads back the runs the generations left in the archive folder, one entry per run.
    const QList<archive::ArchivedRun> runs = archive::RunArchive(s.archive).runs();
    ASSERT_EQ(runs.size(), 7);
    // The consolidated body's code is the default even though a run of the other court code
    // exists.
    EXPECT_EQ(dashboard::defaultCourtCode(runs, QStringLiteral("2014")), QStringLiteral("1001"));
    const dashboard::ExerciseFigures figures = dashboard::exerciseFigures(runs, QStringLiteral("2014"),
                                                                          QStringLiteral("1001"));
    EXPECT_TRUE(figures.problems.isEmpty()) << figures.problems.join(QLatin1Char('\n')).toStdString();
    const QByteArray csv = dashboard::exerciseCsv(figures);
    // The CSV must start with these three bytes. They are skipped by `mid(3)` below before the
    // rows are split.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    ASSERT_TRUE(csv.endsWith("\r\n"));
    // `SkipEmptyParts` drops the empty piece after the final CRLF. The seven rows are the header
    // plus one per bimester.
    const QStringList rows = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 7) << csv.toStdString();
    const QStringList header = rows.first().split(QLatin1Char(';'));
    // Looks a column up by its header text, so the test does not depend on column order. A missing
    // name is reported with its text.
    const auto column = [&](const QString& name) {
        const int i = header.indexOf(name);
        EXPECT_GE(i, 0) << name.toStdString();
        return i;
    };

    for (int b = 1; b <= 6; ++b) {
        SCOPED_TRACE(b);
        // Row `b` is bimester `b`, because row 0 is the header.
        const QStringList row = rows.at(b).split(QLatin1Char(';'));
        ASSERT_EQ(row.size(), header.size());
        EXPECT_EQ(row.mid(0, 3), (QStringList{QStringLiteral("2014"), QStringLiteral("1001"), QString::number(b)}));
        // The run of the bimester: the only one of the consolidated code.
        QString folder;
        // The folder of the bimester's run of code 1001. The chamber's run has another code, so it
        // is never picked here.
        for (const archive::ArchivedRun& r : runs)
            if (r.bimester == b && r.courtCode == QLatin1String("1001"))
                folder = r.folder;
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_EQ(row.at(column(QStringLiteral("Gerações"))), QFileInfo(folder).fileName());
        // Two-digit bimester followed by "14". For example, b = 3 gives "0314", so the files read
        // are REC0314S.TXT, DES0314S.TXT and EMP0314.TXT.
        const QString aa = QStringLiteral("%1%2").arg(b, 2, 10, QLatin1Char('0')).arg(QStringLiteral("14"));
        // REC totals come from lines of type '2', DES totals from type '4', and EMP commitments
        // and payments from types '1' and '2' of the same file.
        const FieldReader rec(QDir(folder).filePath(QStringLiteral("REC%1S.TXT").arg(aa)), '2');
        const FieldReader des(QDir(folder).filePath(QStringLiteral("DES%1S.TXT").arg(aa)), '4');
        const FieldReader commitments(QDir(folder).filePath(QStringLiteral("EMP%1.TXT").arg(aa)), '1');
        const FieldReader payments(QDir(folder).filePath(QStringLiteral("EMP%1.TXT").arg(aa)), '2');
        // Payments are not required. A bimester without them expects a count of 0 and a sum of 0.
        ASSERT_FALSE(rec.lines.isEmpty());
        ASSERT_FALSE(des.lines.isEmpty());
        ASSERT_FALSE(commitments.lines.isEmpty());

        // Header text paired with the value the files give. Amounts are summed cents formatted by
        // `reais`; counts are the number of lines of that type.
        const QList<std::pair<QString, QString>> expected{
            {QStringLiteral("Receita: previsão inicial do exercício (R$)"), reais(rec.total("PREV_INICIAL"))},
            {QStringLiteral("Receita: previsão atualizada do exercício (R$)"), reais(rec.total("PREV_ATUAL"))},
            {QStringLiteral("Receita realizada no bimestre (R$)"), reais(rec.total("REALIZ_BIM"))},
            {QStringLiteral("Receita realizada até o bimestre (R$)"), reais(rec.total("REALIZ_EXERC"))},
            {QStringLiteral("Despesa: dotação inicial (R$)"), reais(des.total("DOT_INICIAL"))},
            {QStringLiteral("Despesa: dotação atualizada (R$)"), reais(des.total("DOT_ATUAL"))},
            {QStringLiteral("Despesa empenhada no bimestre (R$)"), reais(des.total("EMP_BIM"))},
            {QStringLiteral("Despesa empenhada até o bimestre (R$)"), reais(des.total("EMP_EXERC"))},
            {QStringLiteral("Despesa liquidada no bimestre (R$)"), reais(des.total("LIQ_BIM"))},
            {QStringLiteral("Despesa liquidada até o bimestre (R$)"), reais(des.total("LIQ_EXERC"))},
            {QStringLiteral("Restos a pagar não processados (R$)"), reais(des.total("RPNPROC"))},
            {QStringLiteral("Empenhos do bimestre (R$)"), reais(commitments.total("valor_emp"))},
            {QStringLiteral("Empenhos do bimestre (quantidade)"), QString::number(commitments.lines.size())},
            {QStringLiteral("Pagamentos do bimestre (R$)"), reais(payments.total("VALOR"))},
            {QStringLiteral("Pagamentos do bimestre (quantidade)"), QString::number(payments.lines.size())},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(row.at(column(name)).toStdString(), value.toStdString()) << name.toStdString();
        // The error logs' lines, as the archived logs hold them.
        for (const QString& annex : {QStringLiteral("REC"), QStringLiteral("DES"), QStringLiteral("EMP")}) {
            // Log names follow the data file names: EMP has no "S" suffix, while REC and DES do.
            const QString name = annex == QLatin1String("EMP") ? annex + aa : annex + aa + QLatin1Char('S');
            QFile log(QDir(folder).filePath(QStringLiteral("log_erro_%1.dat").arg(name)));
            // A log that does not exist counts as 0 lines. Otherwise the count is the number of
            // '\n' bytes in the file.
            const qint64 lines = log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0;
            EXPECT_EQ(row.at(column(QStringLiteral("Linhas do log de erros ") + annex)), QString::number(lines));
        }
        // The sample's files agree with one another.
        EXPECT_EQ(row.at(column(QStringLiteral("Conferência entre arquivos: regras que falham"))), QStringLiteral("0"));
    }
    // The chamber's revenue is not added to the body's.
    const dashboard::ExerciseFigures chamber = dashboard::exerciseFigures(
        runs, QStringLiteral("2014"), dashboard::scopeChoices(runs, QStringLiteral("2014")).last().courtCode);
    EXPECT_NE(chamber.scope.courtCode, QStringLiteral("1001"));
    // Index 1 is bimester 2, the only bimester the chamber's REC run covers, so bimester 1 (index
    // 0) has no revenue for it.
    EXPECT_TRUE(chamber.bimesters.at(1).hasRevenue);
    EXPECT_FALSE(chamber.bimesters.at(0).hasRevenue);
    EXPECT_NE(chamber.bimesters.at(1).realizedInBimester, figures.bimesters.at(1).realizedInBimester);
}

// Which run's file stands for a bimester and annex.
TEST(ExerciseDashboard, TheNewestRunOfEachBimesterAndAnnexOfOneCourtCodeIsRead)
{
    // Builds an archived run in memory only; nothing is written to disk. The `minute` argument
    // sets the start time that decides which run is newer. Each file is named annex plus run id,
    // so a picked file shows which run it came from.
    const auto run = [](const char* id, const char* year, int bimester, const char* code, const char* scope,
                        int minute, QStringList annexes, archive::RunEnding ending = archive::RunEnding::Finished) {
        archive::ArchivedRun r;
        r.id = QString::fromLatin1(id);
        r.folder = QStringLiteral("/h/") + r.id;
        r.exercise = QString::fromLatin1(year);
        r.bimester = bimester;
        r.courtCode = QString::fromLatin1(code);
        r.scope = QString::fromUtf8(scope);
        r.started = QDateTime(QDate(2026, 12, 1), QTime(9, minute));
        r.ending = ending;
        for (const QString& a : annexes) {
            archive::ArchivedFile f;
            f.annex = a;
            f.name = a + r.id;
            r.files << f;
        }
        return r;
    };
    // Runs a and b are bimester 1 of code 1001, with b newer but interrupted and holding REC only.
    // Run c is another code, and d is another exercise. Runs e and f are bimester 2 of code 1001
    // under two scope names; f is older, but it is the only one with DES.
    const QList<archive::ArchivedRun> runs{
        run("a", "2014", 1, "1001", "0000 - CONSOLIDADO", 0, {"REC", "DES", "EMP"}),
        run("b", "2014", 1, "1001", "0000 - CONSOLIDADO", 5, {"REC"}, archive::RunEnding::Interrupted),
        run("c", "2014", 1, "1002", "0002 - CAMARA", 9, {"REC", "DES"}),
        run("d", "2013", 1, "1001", "0000 - CONSOLIDADO", 10, {"DES"}),
        run("e", "2014", 2, "1001", "0000 - CONSOLIDADO", 3, {"EMP"}),
        run("f", "2014", 2, "1001", "0001 - PREFEITURA", 1, {"EMP", "DES"}),
    };
    // A map from bimester to annex to the file chosen for it, each carrying the id of its run.
    const dashboard::LatestFiles latest = dashboard::latestFiles(runs, QStringLiteral("2014"), QStringLiteral("1001"));
    const QList<std::tuple<int, const char*, const char*>> cases{
        {1, "REC", "b"}, // the newer run, though it did not finish, put its REC in place
        {1, "DES", "a"}, // the newer run of the bimester did not write DES
        {1, "EMP", "a"},
        {2, "EMP", "e"}, // newest of the court code, whatever the scope's name
        {2, "DES", "f"},
    };
    for (const auto& [bimester, annex, id] : cases)
        EXPECT_EQ(latest.value(bimester).value(QString::fromLatin1(annex)).runId, QString::fromLatin1(id))
            << bimester << " " << annex;
    // Only bimesters 1 and 2 appear, and bimester 1 holds exactly REC, DES and EMP. This shows
    // that c's files and d's 2013 run add no entries.
    EXPECT_EQ(latest.keys(), (QList<int>{1, 2}));
    EXPECT_EQ(latest.value(1).size(), 3);

    // Each exercise is listed once, in this order, although three runs share 2014.
    EXPECT_EQ(dashboard::archivedExercises(runs), (QStringList{QStringLiteral("2014"), QStringLiteral("2013")}));
    // The consolidated body's code, though another code's run is newer.
    EXPECT_EQ(dashboard::defaultCourtCode(runs, QStringLiteral("2014")), QStringLiteral("1001"));
    // Run c alone: with no run of 1001, its own code is the default.
    EXPECT_EQ(dashboard::defaultCourtCode(runs.mid(2, 1), QStringLiteral("2014")), QStringLiteral("1002"));
    // One choice per court code of 2014, captioned as the code, " - ", then the scope name. Code
    // 1001 shows the consolidated scope even though run f of the same code has another scope name.
    const QList<dashboard::ScopeChoice> scopes = dashboard::scopeChoices(runs, QStringLiteral("2014"));
    ASSERT_EQ(scopes.size(), 2);
    EXPECT_EQ(scopes.at(0).caption(), QStringLiteral("1001 - 0000 - CONSOLIDADO"));
    EXPECT_EQ(scopes.at(1).caption(), QStringLiteral("1002 - 0002 - CAMARA"));
}

TEST(ExerciseDashboard, NothingToShowIsSaidInWords)
{
    const QList<archive::ArchivedRun> none;
    archive::ArchivedRun one;
    one.exercise = QStringLiteral("2014");
    one.bimester = 1;
    one.courtCode = QStringLiteral("1001");
    // Brace order is annex, then file name.
    one.files << archive::ArchivedFile{QStringLiteral("REC"), QStringLiteral("REC0114S.TXT")};
    // Each case is the runs, exercise, court code and expected text: no runs at all, no run of the
    // exercise, no run of the code in that exercise, and an empty string when there is something
    // to show. "/h" is the archive place the messages quote.
    const QList<std::tuple<QList<archive::ArchivedRun>, const char*, const char*, QString>> cases{
        {none, "", "", QStringLiteral("Nenhuma geração guardada no histórico (/h): o painel mostra os arquivos que "
                                      "as gerações guardam. Gere os arquivos de um bimestre e abra o painel de novo.")},
        {{one}, "2015", "1001", QStringLiteral("Nenhuma geração do exercício 2015 no histórico (/h).")},
        {{one}, "2014", "9999", QStringLiteral("Nenhuma geração do órgão 9999 no exercício 2014 no histórico (/h).")},
        {{one}, "2014", "1001", QString()},
    };
    for (const auto& [runs, year, code, message] : cases)
        EXPECT_EQ(dashboard::nothingToShow(runs, QString::fromLatin1(year), QString::fromLatin1(code),
                                           QStringLiteral("/h")),
                  message)
            << year << " " << code;
}

TEST(ExerciseDashboard, CsvNumbersAreSpreadsheetNumbers)
{
    // With `cents` true, the value is shown with a comma and two decimals and no thousands
    // separator, with the sign in front even below one unit (-50 gives "-0,50"). With `cents`
    // false, it is a plain integer.
    const QList<std::tuple<qint64, bool, const char*>> cases{
        {123456789, true, "1234567,89"}, {-50, true, "-0,50"}, {0, true, "0,00"}, {7, true, "0,07"},
        {1234, false, "1234"},
    };
    for (const auto& [value, cents, text] : cases)
        EXPECT_EQ(dashboard::csvNumber(value, cents), QString::fromLatin1(text)) << value;
}

// A kept file whose amount is not one (it agrees with its manifest: it was written so):
// left out of the figures and named; the bimester's other files still count.
TEST(ExerciseDashboard, AFileThatCannotBeReadIsLeftOutAndNamed)
{
    // `source` holds the file handed to the archive, and `root` is the archive itself.
    QTemporaryDir source;
    QTemporaryDir root;
    QFile rec(source.filePath(QStringLiteral("REC0114S.TXT")));
    ASSERT_TRUE(rec.open(QIODevice::WriteOnly));
    // A revenue line: its initial forecast holds an X.
    rec.write("2 11120000 " + QByteArray("00000000000X00") + QByteArray("00000000000100").repeated(3) + "100"
              + QByteArray(80, ' ') + "0000000002\r\n");
    rec.close();
    archive::ArchivedRun run;
    run.exercise = QStringLiteral("2014");
    run.bimester = 1;
    run.courtCode = QStringLiteral("1001");
    run.started = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
    run.files << archive::ArchivedFile{QStringLiteral("REC"), QStringLiteral("REC0114S.TXT")};
    // `store` is given the run and the folder holding its listed file. A non-empty id is what the
    // test takes as stored.
    const archive::ArchivedRun stored = archive::RunArchive(root.path()).store(run, source.path());
    ASSERT_FALSE(stored.id.isEmpty());

    const dashboard::ExerciseFigures figures = dashboard::exerciseFigures(archive::RunArchive(root.path()).runs(),
                                                                          QStringLiteral("2014"), QStringLiteral("1001"));
    // The problem names the file, the run's id and then file:line. Bimester 1 has no revenue
    // because its only REC file was left out.
    ASSERT_EQ(figures.problems.size(), 1);
    EXPECT_TRUE(figures.problems.first().startsWith(
        QStringLiteral("REC0114S.TXT (geração %1): REC0114S.TXT:1 ").arg(stored.id)))
        << figures.problems.first().toStdString();
    EXPECT_FALSE(figures.bimesters.at(0).hasRevenue);
    EXPECT_FALSE(figures.empty()); // the file is there; its figures are not
}
