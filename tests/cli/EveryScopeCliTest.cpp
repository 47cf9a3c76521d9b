// tcezq-cli gerar --todas: on the sample installation, one folder per scope with a
// court code and the rest reported skipped, the closing table's figures, a failing
// scope that does not stop the others, and Ctrl-C ending the whole.
#include "CliRun.h"
#include "FixtureInstallation.h"
#include "../generation/WriterTestRun.h"
#include "schema/AccountingDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <gtest/gtest.h>

using namespace tcezq::test;

namespace {

using Result = CliResult;

Result cli(const QStringList& args)
{
    return runCli(args);
}

// Counts CRLF pairs in the whole file, so "A\r\nB\r\n" gives 2, a last line without CRLF adds
// nothing, and -1 comes back when the file cannot be opened.
int crLfLines(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count("\r\n")) : -1;
}

// A row of the closing table, split into its columns.
struct TableRow {
    // Kept as text rather than numbers, so a skipped scope's "-" columns and the table's figures
    // compare directly as strings.
    QString folder;
    QString files, lines, logLines, layout;
    // Everything from the sixth column on, joined again with single spaces, since the state itself
    // contains spaces.
    QString state;
};

// The row of the scope whose label starts with label (the table cuts long labels to
// 40 characters).
bool tableRow(const QString& out, const QString& label, TableRow& row)
{
    // The last heading is taken, so the closing table is read even if earlier output contains a
    // similar line; scanning starts just past the newline.
    const qsizetype table = out.lastIndexOf(QStringLiteral("\nEscopo "));
    if (table < 0)
        return false;
    for (const QString& line : out.mid(table + 1).split(QLatin1Char('\n'))) {
        // Only the first 37 characters are compared, so a label longer than the column still
        // matches its cut form; the first matching row wins.
        if (!line.startsWith(label.left(37)))
            continue;
        // Skips the 40-character label column and its separating space, then splits on runs of
        // spaces; six parts are needed: folder, files, lines, log lines, layout and at least one
        // word of state.
        const QStringList cols = line.mid(41).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cols.size() < 6)
            return false;
        row = {cols[0], cols[1], cols[2], cols[3], cols[4], cols.mid(5).join(QLatin1Char(' '))};
        return true;
    }
    return false;
}

// What a scope's folder holds: files, their lines, their error-log lines.
TableRow onDisk(const QString& folder)
{
    const QDir dir(folder);
    int files = 0, lines = 0, logLines = 0;
    // Only *.TXT files count as files, and their CRLF lines are summed; error-log lines come
    // separately from log_erro_*.dat, mirroring the table's columns.
    for (const QString& name : dir.entryList({QStringLiteral("*.TXT")}, QDir::Files)) {
        ++files;
        lines += crLfLines(dir.filePath(name));
    }
    for (const QString& name : dir.entryList({QStringLiteral("log_erro_*.dat")}, QDir::Files))
        logLines += crLfLines(dir.filePath(name));
    // Layout and state stay empty, because the disk alone cannot tell them; callers compare only
    // the first four fields.
    return {dir.dirName(), QString::number(files), QString::number(lines), QString::number(logLines), QString(),
            QString()};
}

// Listed in ascending order so it compares equal to QDir::entryList's default name-sorted result.
const QStringList kSampleFolders = {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
                                    QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2003")};

} // namespace

// The sample's three entities and three funds all have their court codes; an entity
// without one is added. The prefeitura's code is the consolidated body's: it is
// skipped, naming the scope that writes into 1001.
TEST(CliEveryScope, TheSampleWritesOneFolderPerScopeAndReportsTheRestSkipped)
{
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("exemplo"));
    // The "exemplo" command builds the sample installation under sample; the test adds to its
    // database afterwards.
    const Result made = cli({QStringLiteral("exemplo"), QStringLiteral("--destino"), sample});
    ASSERT_EQ(made.exitCode, 0) << made.out.toStdString() << made.err.toStdString();
    const QString database = sample + QStringLiteral("/QUBA_8/BASE/ARQ2014/QUBA2014.FDB");
    // An entity with a NULL court code, to be reported as skipped rather than given a folder.
    tcezq::runSqlScriptOnFile(database, QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES "
                                                       "(4, 'Consórcio Intermunicipal do Vale', NULL);"));

    const QString out = dir.filePath(QStringLiteral("envio"));
    ASSERT_TRUE(QDir().mkpath(out));
    const Result r = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), sample, QStringLiteral("--todas"),
                          QStringLiteral("--saida"), out});
    // The sample's error logs make every scope "with errors".
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    // Hidden entries are included and equality is exact, so no folder for a skipped scope and no
    // leftover hidden file may appear.
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), kSampleFolders);
    for (const QString& folder : kSampleFolders) {
        SCOPED_TRACE(folder.toStdString());
        // Nine files per folder when no --anexos is given.
        EXPECT_EQ(QDir(out + QLatin1Char('/') + folder).entryList({QStringLiteral("*.TXT")}, QDir::Files).size(), 9);
    }

    // Each scope's own run, with its heading, its summary and its list.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\n=== 0000 - CONSOLIDADO (pasta 1001) ===\n[erro: ERRO] Arquivos Gerados "
                                              "com Erro!\nVerificação do leiaute: 9 arquivos em ordem.\n")))
        << r.out.toStdString();
    // One such summary per written scope: six folders, six summaries.
    EXPECT_EQ(r.out.count(QStringLiteral("Arquivos Gerados com Erro!")), 6);

    // The heading line fixes the column layout that tableRow's 41-character cut depends on.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nEscopo                                   Pasta  Arquivos   Linhas Log "
                                              "erro Leiaute Situação\n")))
        << r.out.toStdString();
    struct Expected {
        QString label;
        QString folder;
        QString state;
    };
    const Expected rows[] = {
        {QStringLiteral("0000 - CONSOLIDADO"), QStringLiteral("1001"), QStringLiteral("com erros")},
        {QStringLiteral("0001 - Prefeitura Municipal de São João do Vale Quieto"), QStringLiteral("-"),
         QStringLiteral("pulado: mesmo código do Orgão TCE/ZQ (1001) de 0000 - CONSOLIDADO, que grava na pasta 1001; "
                        "gere este escopo à parte")},
        {QStringLiteral("0002 - Câmara Municipal de São João do Vale Quieto"), QStringLiteral("1002"),
         QStringLiteral("com erros")},
        {QStringLiteral("0003 - Instituto de Previdência dos Servidores"), QStringLiteral("1003"),
         QStringLiteral("com erros")},
        {QStringLiteral("0004 - Consórcio Intermunicipal do Vale"), QStringLiteral("-"),
         QStringLiteral("pulado: código do Orgão TCE/ZQ não definido para a entidade")},
        {QStringLiteral("Fundo 1 - FMS"), QStringLiteral("2001"), QStringLiteral("com erros")},
        {QStringLiteral("Fundo 2 - FUNDEB"), QStringLiteral("2002"), QStringLiteral("com erros")},
        {QStringLiteral("Fundo 3 - FMAS"), QStringLiteral("2003"), QStringLiteral("com erros")},
    };
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.label.toStdString());
        TableRow row;
        ASSERT_TRUE(tableRow(r.out, e.label, row)) << r.out.toStdString();
        EXPECT_EQ(row.folder, e.folder);
        EXPECT_EQ(row.state, e.state);
        // A skipped scope shows "-" in each of the four figure columns, so joined they read
        // "----".
        if (e.folder == QLatin1String("-")) {
            EXPECT_EQ(row.files + row.lines + row.logLines + row.layout, QStringLiteral("----"));
            continue;
        }
        // The table's figures must equal what is actually on disk in that scope's folder.
        const TableRow disk = onDisk(out + QLatin1Char('/') + e.folder);
        EXPECT_EQ(row.files, disk.files);
        EXPECT_EQ(row.lines, disk.lines);
        EXPECT_EQ(row.logLines, disk.logLines);
        EXPECT_EQ(row.layout, QStringLiteral("0")); // the run's check found every sample file in layout
    }
    // The same folders checked from outside agree.
    const Result checked = cli(QStringList{QStringLiteral("validar")} + [&] {
        QStringList folders;
        for (const QString& f : kSampleFolders)
            folders << out + QLatin1Char('/') + f;
        return folders;
    }());
    EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString();

    // A scope that fails (its folder's name is taken by a file) and a fund whose code
    // would write outside the output folder: the others still run, the exit is the
    // worst, nothing is written outside.
    tcezq::runSqlScriptOnFile(database, QStringLiteral("INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, "
                                                       "COD_TCE, EMPRESA) VALUES (4, 'FMDCA', 'Fundo da Criança', "
                                                       "'../2004', 1);"));
    const QString again = dir.filePath(QStringLiteral("envio2"));
    ASSERT_TRUE(QDir().mkpath(again));
    // An empty file named 1002 takes the Câmara's folder name, so creating that folder fails.
    QFile taken(again + QStringLiteral("/1002"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    const Result failing = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), sample,
                                QStringLiteral("--todas"), QStringLiteral("--saida"), again, QStringLiteral("--anexos"),
                                QStringLiteral("REC,DES")});
    // Exit 2 is the worst outcome across scopes, above the 1 that error logs alone give.
    EXPECT_EQ(failing.exitCode, 2) << failing.out.toStdString();
    TableRow row;
    ASSERT_TRUE(tableRow(failing.out, QStringLiteral("0002 - Câmara"), row)) << failing.out.toStdString();
    EXPECT_EQ(row.state, QStringLiteral("falhou: Não foi possível criar a pasta %1/1002.").arg(again));
    // The failed scope wrote nothing.
    EXPECT_EQ(row.files, QStringLiteral("0"));
    ASSERT_TRUE(tableRow(failing.out, QStringLiteral("Fundo 4 - FMDCA"), row));
    EXPECT_EQ(row.folder, QStringLiteral("-"));
    EXPECT_EQ(row.state, QStringLiteral("recusado: o código do Orgão TCE/ZQ \"../2004\" não serve de nome de pasta (só "
                                        "letras, dígitos, \".\", \"-\" e \"_\", sem \".\" no início)"));
    // With REC,DES each of these scopes writes two files, showing the failure did not stop the
    // others.
    for (const QString& folder : {QStringLiteral("1001"), QStringLiteral("1003"), QStringLiteral("2003")})
        EXPECT_EQ(QDir(again + QLatin1Char('/') + folder).entryList({QStringLiteral("*.TXT")}, QDir::Files).size(), 2)
            << folder.toStdString();
    // Neither a 2004 folder beside the output nor any other new entry exists in the temporary
    // folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("2004"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("envio"), QStringLiteral("envio2"), QStringLiteral("exemplo")}));
}

TEST(CliEveryScope, RefusesOtherScopesAndImports)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    const QStringList base{QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(),
                           QStringLiteral("--saida"), out.path(), QStringLiteral("--todas")};
    struct Case {
        QStringList extra;
        QString text;
    };
    const Case cases[] = {
        {{QStringLiteral("--entidade"), QStringLiteral("1")},
         QStringLiteral("--todas gera o consolidado, as entidades e os fundos: não use com --entidade ou --fundo")},
        {{QStringLiteral("--fundo"), QStringLiteral("10")},
         QStringLiteral("--todas gera o consolidado, as entidades e os fundos: não use com --entidade ou --fundo")},
        {{QStringLiteral("--importar"), QStringLiteral("05"), QStringLiteral("--sim")},
         QStringLiteral("--importar não combina com --todas: a importação preenche o banco do Kelu uma vez por "
                        "bimestre, não por escopo; importe numa geração à parte")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.join(QLatin1Char(' ')).toStdString());
        // The extra options follow --todas; each case must be refused with exit 2 before anything
        // is written.
        const Result r = cli(base + c.extra);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("tcezq-cli: ") + c.text + QLatin1Char('\n'))) << r.err.toStdString();
        EXPECT_TRUE(QDir(out.path()).isEmpty());
    }
    // An output folder that is not there is not made, and is named as a single run names it.
    const Result missing = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(),
                                QStringLiteral("--saida"), out.filePath(QStringLiteral("falta")), QStringLiteral("--todas")});
    EXPECT_EQ(missing.exitCode, 2);
    // The message names the folder with a trailing slash, the same form a single-scope run prints.
    EXPECT_TRUE(missing.out.contains(QStringLiteral("[erro: Erro] A pasta %1/ não existe.")
                                         .arg(out.filePath(QStringLiteral("falta")))))
        << missing.out.toStdString();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

// Ctrl-C in the middle of the first scope: its file is dropped, no later scope starts,
// the table says so, exit 130.
TEST(CliEveryScope, CtrlCEndsTheWhole)
{
    FixtureInstallation fx(2014);
    // Enough budget lines for the expense file to take a few seconds.
    fx.createDatabase(2014, kWriterTestBodies
                                + QStringLiteral(
                                    "INSERT INTO TABPROGRAMA VALUES ('0001', 'ADMINISTRAÇÃO');"
                                    "INSERT INTO TABPROJATIV VALUES ('2001', 'MANUTENÇÃO');"
                                    "SET TERM ^ ;"
                                    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 60000) DO BEGIN "
                                    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, "
                                    "PROGRAMA, PROJATIV, CATEC, FONCODIGO, DOTAC) VALUES (:I, 1, 'N', '52211000', "
                                    "LPAD(:I, 7, '0'), '04', '122', '0001', '2001', '3.3.90.39', '001', 10); "
                                    "I = I + 1; END END^"
                                    "SET TERM ; ^"));
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    // Started directly rather than through runCli, so the test can watch the output folder and
    // signal the running process.
    QProcess p;
    p.start(QStringLiteral(TCEZQ_CLI_PATH), {QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(),
                                             QStringLiteral("--saida"), out.path(), QStringLiteral("--anexos"),
                                             QStringLiteral("DES"), QStringLiteral("--todas")});
    // The program's standard input gets end of input at once.
    p.closeWriteChannel();
    // The .part file appears while the consolidated scope's expense file is being written, marking
    // the moment to interrupt.
    const QString part = out.filePath(QStringLiteral("0101/DES0114S.TXT.part"));
    bool started = false;
    // Polls every 10 ms for up to 6000 rounds, about 60 seconds, stopping early if the process
    // ends or the part file appears.
    for (int i = 0; i < 6000 && p.state() != QProcess::NotRunning && !started; ++i) {
        started = QFile::exists(part);
        QThread::msleep(10);
    }
    ASSERT_TRUE(started) << p.readAllStandardOutput().toStdString();
    ::kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 130) << text.toStdString();
    TableRow row;
    ASSERT_TRUE(tableRow(text, QStringLiteral("0000 - CONSOLIDADO"), row)) << text.toStdString();
    // The interrupted scope names the file it did not write.
    EXPECT_EQ(row.state, QStringLiteral("interrompido: Geração interrompida. Arquivos não gravados: DES0114S.TXT."));
    // Scopes after the interrupted one never start and are reported as not generated.
    for (const QString& label : {QStringLiteral("0002 - CÂMARA"), QStringLiteral("Fundo 10 - FMS")}) {
        ASSERT_TRUE(tableRow(text, label, row)) << text.toStdString();
        EXPECT_EQ(row.state, QStringLiteral("não gerado: geração interrompida"));
    }
    // Only the first scope's folder exists, and its .part file is gone, leaving it empty.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("0101")});
    EXPECT_TRUE(QDir(out.filePath(QStringLiteral("0101"))).isEmpty());
}
