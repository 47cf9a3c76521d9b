// tcezq-cli as a person or a script runs it: exit status, what it prints.
#include "CliRun.h"
#include "FixtureInstallation.h"
#include "../generation/WriterTestRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <gtest/gtest.h>

using namespace tcezq::test;

namespace {

using Result = CliResult;

// Same as runCli but with a two-minute timeout instead of its five-minute default.
Result cli(const QStringList& args)
{
    return runCli(args, 120000);
}

// Revenue for entity 1 under fund 001. Row 1 uses a detailed code with one receipt of 10.50. Row 2
// uses the heading code 11000000, which GerarWritesTheFilesAndListsThem expects to see logged.
const QString kRevenue = QStringLiteral(
    "INSERT INTO FONCODIGO VALUES ('001', 'RECURSOS ORDINÁRIOS');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1100.00.00', 'RECEITA TRIBUTÁRIA', '11000000');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (1, '1112.02.00', 1, 'N', '001', 100);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (2, '1100.00.00', 1, 'N', '001', 5);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (1, 1, '15.01.2014', 10.50);");

} // namespace

// The check lists the exercise, the current database, the previous exercise's database marked as
// opened, and the entities with 0000 - CONSOLIDADO first, each line indented by two spaces.
TEST(Cli, VerificarPrintsTheInstallation)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    const Result r = cli({QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Exercício: 2014")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("QUBA2014.FDB")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("QUBA2013.FDB (aberta)")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("  0000 - CONSOLIDADO\n  0001 - PREFEITURA MUNICIPAL DE VALE QUIETO\n"
                                              "  0002 - CÂMARA MUNICIPAL DE VALE QUIETO\n")))
        << r.out.toStdString();
}

// An empty folder has no configuration. The refusal exits 2 and names the folder on stdout.
TEST(Cli, VerificarNamesTheMissingConfiguration)
{
    QTemporaryDir empty;
    const Result r = cli({QStringLiteral("verificar"), QStringLiteral("--programa"), empty.path()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Arquivo de configuração não encontrado: ") + empty.path()))
        << r.out.toStdString();
}

// Restricting the run to bimester 1, entity 1 and REC leaves one file. Its error log sits beside
// it as log_erro_ plus the file's stem plus .dat.
TEST(Cli, GerarWritesTheFilesAndListsThem)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies + kRevenue);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    const Result r = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(),
                          QStringLiteral("--bimestre"), QStringLiteral("1"), QStringLiteral("--entidade"),
                          QStringLiteral("1"), QStringLiteral("--saida"), out.path(), QStringLiteral("--anexos"),
                          QStringLiteral("REC")});
    // The heading code 11000000 is logged: the run ends "with errors".
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Arquivos Gerados com Erro!")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("REC0114S.TXT")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("com erros")));
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("REC0114S.TXT"))));
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("log_erro_REC0114S.dat"))));
}

// Each bad option must exit 2 and leave the output folder empty. The text is searched in stdout
// and stderr together, since the cases may report on either stream.
TEST(Cli, GerarRefusesBadChoices)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    const QStringList base{QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(),
                           QStringLiteral("--saida"), out.path()};
    struct Case {
        const char* name;
        QStringList extra;
        QString text; // on stderr or stdout
    };
    const Case cases[] = {
        {"bimester out of range", {QStringLiteral("--bimestre"), QStringLiteral("7")},
         QStringLiteral("--bimestre deve ser de 1 a 6")},
        {"unknown annex", {QStringLiteral("--anexos"), QStringLiteral("XYZ")}, QStringLiteral("anexo desconhecido: XYZ")},
        {"unknown Annex 03 source", {QStringLiteral("--rcl"), QStringLiteral("digitada")},
         QStringLiteral("--rcl deve ser impresso ou anterior")},
        {"unknown entity", {QStringLiteral("--entidade"), QStringLiteral("9"), QStringLiteral("--anexos"),
                            QStringLiteral("REC")},
         QStringLiteral("entidade 9 não cadastrada")},
        {"fund not registered", {QStringLiteral("--fundo"), QStringLiteral("77"), QStringLiteral("--anexos"),
                                 QStringLiteral("REC")},
         QStringLiteral("Fundo não Cadastrado!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = cli(base + c.extra);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE((r.out + r.err).contains(c.text)) << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(QDir(out.path()).isEmpty());
    }
}

namespace {

// Many budget classifications, so that the expense file takes a while to write.
QString manyClassifications(int count)
{
    return kWriterTestBodies
           + QStringLiteral("INSERT INTO TABPROGRAMA VALUES ('0001', 'ADMINISTRAÇÃO');"
                            "INSERT INTO TABPROJATIV VALUES ('2001', 'MANUTENÇÃO');"
                            "SET TERM ^ ;"
                            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
                            "PROJATIV, CATEC, FONCODIGO, DOTAC) VALUES (:I, 1, 'N', '52211000', LPAD(:I, 7, '0'), "
                            "'04', '122', '0001', '2001', '3.3.90.39', '001', 10); I = I + 1; END END^"
                            "SET TERM ; ^")
                 .arg(count);
}

// Polls every 10 ms, up to 6000 times (about 60 s), and only while the process runs. It returns
// false if the program ends or time runs out before the file appears.
bool waitForFile(const QString& path, QProcess& p)
{
    for (int i = 0; i < 6000 && p.state() != QProcess::NotRunning; ++i) {
        if (QFile::exists(path))
            return true;
        QThread::msleep(10);
    }
    return false;
}

// ASSERT_TRUE in a void helper returns only from this helper, so a failed open records a failure
// but the calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file reads as "<missing>", so a comparison failure shows it was absent rather than
// empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Ctrl-C or SIGTERM in the middle of a file: the run stops at the next line, the half
// file goes, the earlier file and log stay as they were, exit 130. A second run into
// the same folder while the first writes is refused, and a check of the installation
// meanwhile says its databases are in use.
TEST(Cli, AnInterruptedRunLeavesTheEarlierFilesAndASecondRunIsRefused)
{
    FixtureInstallation fx(2014);
    // Enough lines for the file to take a few seconds however fast each line goes.
    fx.createDatabase(2014, manyClassifications(60000));
    fx.writeCourtRevenueDocuments();
    // Another installation writing into the same folder (the embedded database of the
    // first is held by its run).
    FixtureInstallation other(2014);
    other.createDatabase(2014, kWriterTestBodies);
    other.writeCourtRevenueDocuments();
    // Each signal gets its own output folder, seeded with an earlier DES file and log that must
    // survive the interruption.
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        QTemporaryDir out;
        writeFile(out.filePath(QStringLiteral("DES0114S.TXT")), "earlier file\r\n");
        writeFile(out.filePath(QStringLiteral("log_erro_DES0114S.dat")), "earlier log\r\n");

        QProcess p;
        p.start(QStringLiteral(TCEZQ_CLI_PATH),
                {QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(), QStringLiteral("--saida"),
                 out.path(), QStringLiteral("--anexos"), QStringLiteral("DES")});
        p.closeWriteChannel();
        // The .part file shows the run is in the middle of writing DES0114S.TXT. The probes and
        // the signal below all happen while that write is under way.
        ASSERT_TRUE(waitForFile(out.filePath(QStringLiteral("DES0114S.TXT.part")), p))
            << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();

        // The refusal of a second run is checked only in the SIGINT pass, and the installation
        // check only in the SIGTERM pass. Each probe then runs once, while the first run holds the
        // folder and its databases.
        if (signal == SIGINT) {
            const Result second = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), other.programFolder(),
                                       QStringLiteral("--saida"), out.path(), QStringLiteral("--anexos"),
                                       QStringLiteral("REC")});
            EXPECT_EQ(second.exitCode, 2);
            EXPECT_TRUE(second.out.contains(QStringLiteral("Outra geração está gravando arquivos na pasta")))
                << second.out.toStdString();
        }

        if (signal == SIGTERM) {
            // Its databases are held by the running generation: said as such, not as missing.
            const Result check = cli({QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()});
            EXPECT_EQ(check.exitCode, 2);
            EXPECT_TRUE(check.out.contains(QStringLiteral("A base do Exercício Anterior está em uso por outro "
                                                          "programa")))
                << check.out.toStdString();
            EXPECT_TRUE(check.out.contains(QStringLiteral("Erro: O banco de dados %1 está em uso por outro programa")
                                               .arg(fx.databasePath(2014))))
                << check.out.toStdString();
            EXPECT_FALSE(check.out.contains(QStringLiteral("Não existe base")));
        }

        ::kill(pid_t(p.processId()), signal);
        // NormalExit with exit code 130 for both signals means the program handled the signal and
        // exited on its own, rather than being killed by it.
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 130) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Geração interrompida.\nArquivos não gravados: DES0114S.TXT.")))
            << text.toStdString();
        EXPECT_EQ(readFile(out.filePath(QStringLiteral("DES0114S.TXT"))), QByteArray("earlier file\r\n"));
        EXPECT_EQ(readFile(out.filePath(QStringLiteral("log_erro_DES0114S.dat"))), QByteArray("earlier log\r\n"));
        // Only the two planted files remain: the .part file was removed and no new log was
        // written.
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

// verificar reports the missing configuration on stdout, but gerar is expected to report it on
// stderr. It must not go on to mention CODRE_TCE_ZQ.XML. The second run passes an empty string as
// the --anexos value.
TEST(Cli, GerarNamesADamagedConfigurationAndRefusesAnEmptyAnnexList)
{
    QTemporaryDir empty;
    const Result missing = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), empty.path()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Arquivo de configuração não encontrado: ") + empty.path()))
        << missing.err.toStdString() << missing.out.toStdString();
    EXPECT_FALSE((missing.out + missing.err).contains(QStringLiteral("CODRE_TCE_ZQ.XML")));

    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    const Result none = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(),
                             QStringLiteral("--saida"), out.path(), QStringLiteral("--anexos"), QString()});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.contains(QStringLiteral("--anexos sem nenhum anexo"))) << none.err.toStdString();
    EXPECT_FALSE(none.out.contains(QStringLiteral("Sucesso")));
}

// A database cut short and a court code document that is not XML: the check reads them
// whole and names each, rather than calling the installation in order.
TEST(Cli, VerificarReadsEveryTableAndTheDocuments)
{
    FixtureInstallation fx(2014);
    // 300 classification rows give the tables something to read through.
    fx.createDatabase(2014, manyClassifications(300));
    fx.writeCourtRevenueDocuments();
    const Result sound = cli({QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()});
    EXPECT_EQ(sound.exitCode, 0) << sound.out.toStdString();
    EXPECT_TRUE(sound.out.contains(QStringLiteral("Tabelas lidas: "))) << sound.out.toStdString();

    // The court document is replaced by plain text that is not XML. The check must name it and not
    // declare the installation in order.
    writeFile(fx.tablesFolder() + QStringLiteral("TCEZQ_REC2009.XML"), "not a document");
    const Result document = cli({QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()});
    EXPECT_EQ(document.exitCode, 2);
    EXPECT_TRUE(document.out.contains(QStringLiteral("TCEZQ_REC2009.XML\" não pôde ser lido")))
        << document.out.toStdString();
    EXPECT_FALSE(document.out.contains(QStringLiteral("instalação em ordem")));

    // Cut short: named when it is opened, or when its pages are read.
    QFile database(fx.databasePath(2014));
    // The database is cut to 60% of its size, for example 10 MB becomes 6 MB. The broken document
    // from above is still in place, so only the database path and an "Erro: " line are checked.
    ASSERT_TRUE(database.resize(database.size() * 6 / 10));
    const Result damaged = cli({QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()});
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_TRUE(damaged.out.contains(QStringLiteral("Erro: ")) && damaged.out.contains(fx.databasePath(2014)))
        << damaged.out.toStdString();
    EXPECT_FALSE(damaged.out.contains(QStringLiteral("instalação em ordem")));
}

namespace {

// What stands in place of a file of the installation.
enum class Damage { Empty, Truncated, Foreign, Fifo, Folder, Device };

// A readable name for each damage, used in the SCOPED_TRACE of the damaged-file test.
const char* damageName(Damage d)
{
    switch (d) {
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::Foreign: return "foreign";
    case Damage::Fifo: return "FIFO";
    case Damage::Folder: return "folder";
    case Damage::Device: return "device";
    }
    return "?";
}

// Puts the damage at path, keeping the sound file aside; the destructor puts it back.
class DamagedFile {
public:
    // The sound bytes are read before the rename because Truncated writes half of them back. The
    // path is encoded to local bytes for mkfifo's C call.
    DamagedFile(QString path, Damage damage) : path_(std::move(path)), aside_(path_ + QStringLiteral(".sound"))
    {
        const QByteArray sound = readFile(path_);
        EXPECT_TRUE(QFile::rename(path_, aside_)) << path_.toStdString();
        const QByteArray name = QFile::encodeName(path_);
        switch (damage) {
        case Damage::Empty: writeFile(path_, {}); break;
        case Damage::Truncated: writeFile(path_, sound.left(sound.size() / 2)); break;
        // A PNG picture's first bytes and a run of binary.
        case Damage::Foreign:
            // The explicit length of 16 keeps the embedded zero bytes, which would otherwise end
            // the literal early.
            writeFile(path_, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(3000, '\xA5'));
            break;
        // Opening a FIFO for reading waits until a writer appears. cliWithin's timeout turns such
        // a wait into a reported hang rather than a stuck test.
        case Damage::Fifo: EXPECT_EQ(::mkfifo(name.constData(), 0600), 0); break;
        case Damage::Folder: EXPECT_TRUE(QDir().mkdir(path_)); break;
        // A symbolic link to /dev/zero gives a file that reads as endless zeros.
        case Damage::Device: EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path_)); break;
        }
    }
    ~DamagedFile()
    {
        // A folder is removed recursively; a file, FIFO or link is simply removed. Then the sound
        // file is renamed back into place.
        QFileInfo(path_).isDir() ? QDir(path_).removeRecursively() : QFile::remove(path_);
        QFile::rename(aside_, path_);
    }

private:
    QString path_;
    QString aside_;
};

// Runs tcezq-cli; a run still going after the time given is a hang, killed and reported.
struct Bounded {
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QString text; // stdout and stderr
};

// On timeout the process is killed, then given up to 10 s to end, so its exit status and remaining
// output can still be collected.
Bounded cliWithin(const QStringList& args, int ms)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TCEZQ_CLI_PATH), args);
    p.closeWriteChannel();
    Bounded r;
    r.finished = p.waitForFinished(ms);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(10000);
    }
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.text = QString::fromUtf8(p.readAll());
    return r;
}

} // namespace

// A damaged, foreign or special file (FIFO, folder, device) in place of the configuration,
// a database or a court document: both commands stop with a message naming that file,
// never a crash, never a wait on the FIFO.
TEST(Cli, DamagedAndSpecialFilesAreNamedNeverACrashOrAHang)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    QTemporaryDir out;
    const QString document = fx.tablesFolder() + QStringLiteral("CODRE_TCE_ZQ.XML");

    struct Case {
        QString path;
        QList<Damage> damages;
    };
    // The configuration has no Truncated case: cutting it short only drops keys, which is reported
    // by key name and not by the file's path.
    const QList<Case> cases{
        // A configuration cut short simply lacks keys; that is named by the key.
        {fx.iniPath(), {Damage::Empty, Damage::Foreign, Damage::Fifo, Damage::Folder, Damage::Device}},
        {fx.databasePath(2014),
         {Damage::Empty, Damage::Truncated, Damage::Foreign, Damage::Fifo, Damage::Folder, Damage::Device}},
        {document, {Damage::Empty, Damage::Truncated, Damage::Foreign, Damage::Fifo, Damage::Folder, Damage::Device}},
    };
    const QList<QStringList> commands{
        {QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()},
        {QStringLiteral("gerar"), QStringLiteral("--programa"), fx.programFolder(), QStringLiteral("--saida"),
         out.path(), QStringLiteral("--anexos"), QStringLiteral("REC"), QStringLiteral("--nao")},
    };
    for (const Case& c : cases) {
        for (const Damage damage : c.damages) {
            // One damage stays in place for both commands. It is undone at the end of this scope,
            // before the next damage is applied.
            const DamagedFile damaged(c.path, damage);
            for (const QStringList& command : commands) {
                SCOPED_TRACE(c.path.toStdString() + " " + damageName(damage) + " " + command.first().toStdString());
                const Bounded r = cliWithin(command, 60000);
                ASSERT_TRUE(r.finished) << "hangs: " << r.text.toStdString();
                EXPECT_FALSE(r.crashed) << r.text.toStdString();
                EXPECT_EQ(r.exitCode, 2) << r.text.toStdString();
                // Each message must include the damaged file's full path.
                EXPECT_TRUE(r.text.contains(c.path)) << r.text.toStdString();
                EXPECT_FALSE(r.text.contains(QStringLiteral("instalação em ordem")));
                EXPECT_FALSE(r.text.contains(QStringLiteral("Sucesso")));
            }
        }
    }
    // The sound installation still runs.
    EXPECT_EQ(cliWithin(commands.first(), 60000).exitCode, 0);
    // No gerar run, damaged or not, left a file in the output folder.
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

// A database error reads the same with or without --detalhes; --detalhes adds, on
// stderr, what lies behind it, which the detail log keeps either way.
TEST(Cli, DetalhesShowsWhatLiesBehindADatabaseError)
{
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    QTemporaryDir data;
    // XDG_DATA_HOME is pointed at a temporary folder so detalhes.log is written there. The guard
    // restores the old value, or unsets the variable if it was unset before (isNull tells unset
    // from empty).
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const auto restore = qScopeGuard([&] {
        if (before.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", before);
    });
    const DamagedFile damaged(fx.databasePath(2014), Damage::Foreign);
    const QStringList command{QStringLiteral("verificar"), QStringLiteral("--programa"), fx.programFolder()};

    const Result plain = cli(command);
    const Result detailed = cli(QStringList{command} << QStringLiteral("--detalhes"));
    EXPECT_EQ(plain.exitCode, 2) << plain.err.toStdString();
    EXPECT_EQ(detailed.exitCode, 2);
    // --detalhes must leave stdout exactly as it was and add only to stderr.
    EXPECT_EQ(detailed.out, plain.out);
    EXPECT_FALSE(plain.err.contains(QStringLiteral("Código do banco")));
    for (const QString& part : {QStringLiteral("Erro de banco de dados"), QStringLiteral("Código do banco: "),
                                QStringLiteral("Conexão: "), fx.databasePath(2014)})
        EXPECT_TRUE(detailed.err.contains(part)) << part.toStdString() << "\n" << detailed.err.toStdString();
    // What a person reads is in both, unchanged.
    for (const QString& line : plain.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(detailed.err.contains(line)) << line.toStdString();

    QFile log(data.filePath(QStringLiteral("tcezq/detalhes.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // At least two entries, one from each run, show the log is written whether or not --detalhes
    // is given.
    EXPECT_GE(QString::fromUtf8(log.readAll()).count(QStringLiteral("Erro de banco de dados")), 2); // both runs
}
