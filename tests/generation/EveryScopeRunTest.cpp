// Every scope in one go: which scopes there are and the folder each writes into, each
// scope an ordinary run into its own folder, a failing scope not keeping the others
// from running, a stop shared by every scope told once, a request to stop.
#include "QtPrinters.h"
#include "WriterTestRun.h"
#include "generation/EveryScopeRun.h"
#include "generation/GenerationScopes.h"
#include "layout/LayoutCheck.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// The main entity 1 (whose code the consolidated body carries), an entity with blanks
// around its code, entities without a code, with a code that is not a folder name and
// with the code of another, and funds likewise.
const QString kBodies = QStringLiteral(
    "INSERT INTO CADCLI (ID, EMPRESA, MEXER) VALUES (1, 1, '2014');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA MUNICIPAL DE VALE QUIETO', '0101');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (2, 'CÂMARA MUNICIPAL DE VALE QUIETO', ' 0202 ');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (3, 'AUTARQUIA SEM CÓDIGO', NULL);"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (4, 'INSTITUTO', '../fora');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (5, 'CONSÓRCIO', '0202');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (6, 'SERVIÇO AUTÔNOMO', '   ');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE, EMPRESA) "
    "VALUES (10, 'FMS', 'FUNDO MUNICIPAL DE SAÚDE', '0303', 1);"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE, EMPRESA) "
    "VALUES (11, NULL, 'FUNDO SEM SIGLA', 'a/b', 1);"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE, EMPRESA) "
    "VALUES (12, 'FMAS', 'FUNDO DE ASSISTÊNCIA', NULL, 1);");

// Revenue of the prefeitura (one heading code the revenue file logs) and of the fund,
// and a budget line of the prefeitura whose nature holds a letter (the expense file
// then breaks its layout).
const QString kData = QStringLiteral(
    "INSERT INTO FONCODIGO VALUES ('001', 'RECURSOS ORDINÁRIOS');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1100.00.00', 'RECEITA TRIBUTÁRIA', '11000000');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (1, '1112.02.00', 1, 'N', '001', 100);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (2, '1100.00.00', 1, 'N', '001', 5);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FUNDO, EXTRA, FONCODIGO, TOTOR) "
    "VALUES (3, '1112.02.00', 1, 10, 'N', '001', 40);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (1, 1, '15.01.2014', 10.50);"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, CATEC, FONCODIGO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
    "PROJATIV) VALUES (1, 1, NULL, 'N', '3.3.9A.39', '001', '020201', '04', '122', '0004', '2001');");

const QString kNotSet = QStringLiteral("código do Orgão TCE/ZQ não definido para ");

QString clash(const QString& code, const QString& owner)
{
    return QStringLiteral("mesmo código do Orgão TCE/ZQ (%1) de %2, que grava na pasta %1; gere este escopo à parte")
        .arg(code, owner);
}

QString notAFolder(const QString& code)
{
    return QStringLiteral("o código do Orgão TCE/ZQ \"%1\" não serve de nome de pasta (só letras, dígitos, \".\", "
                          "\"-\" e \"_\", sem \".\" no início)")
        .arg(code);
}

struct Everything {
    QList<ScopeReport> reports;
    RunOutcome worst = RunOutcome::Success;
    QList<RecordedBox> boxes;
};

class EveryScope {
public:
    explicit EveryScope(const QString& data) : fx_(2014)
    {
        fx_.createDatabase(2014, data);
        fx_.writeCourtRevenueDocuments();
    }

    QString folder() const { return out_.path(); }

    // stopAfterFirstFile: the request to stop comes once the first file is written.
    Everything run(const QStringList& annexes, bool stopAfterFirstFile = false, const QStringList& imports = {})
    {
        std::atomic<bool> stop{false};
        StopAfterFirstFile stopping(stop);
        NoProgress quiet;
        Progress& progress = stopAfterFirstFile ? static_cast<Progress&>(stopping) : quiet;
        RecordingDialogs dialogs;
        GeneratedFiles files;
        SubmissionFile file(files, out_.path(), [] { return kWriterTestClock; });
        Session session(fx_.programFolder());
        session.connectCurrent(dialogs);
        GenerationRun run(session, dialogs, progress, files, file);
        run.setStopRequest(&stop);
        EveryScopeRun every(session, run, files, dialogs);
        every.setStopRequest(&stop);
        RunChoices choices;
        choices.annexes = annexes;
        choices.imports = imports;
        choices.outputFolder = out_.path();
        Everything e;
        e.reports = every.run(choices);
        e.worst = every.worstOutcome();
        e.boxes = dialogs.boxes;
        return e;
    }

    // Every file under the output folder, relative to it.
    QStringList written() const
    {
        QStringList names;
        QDirIterator it(out_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QDir(out_.path()).relativeFilePath(it.next());
        names.sort();
        return names;
    }

private:
    FixtureInstallation fx_;
    QTemporaryDir out_;
};

int linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(f.readAll().count("\r\n"));
}

} // namespace

TEST(GenerationScopes, CodesDecideTheFolderOrWhyNot)
{
    struct Case {
        const char* code;
        bool folder;
    };
    const Case cases[] = {
        {"1001", true}, {"AB-1_2.3", true}, {"x9", true},  {"", false},    {".", false},
        {"..", false},  {"../x", false},    {"a/b", false}, {"a\\b", false}, {".oculta", false},
        {"10 01", false}, {"C:", false},    {"Ç01", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(folderNameProblem(code).isEmpty(), c.folder) << folderNameProblem(code).toStdString();
    }
    EXPECT_EQ(folderNameProblem(QStringLiteral("../x")), notAFolder(QStringLiteral("../x")));

    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kBodies
                                + QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES "
                                                 "(0, 'ENTIDADE ZERO', '0909');"));
    RecordingDialogs dialogs;
    Session session(fx.programFolder());
    session.connectCurrent(dialogs);
    struct Expected {
        QString label;
        QString courtCode;
        QString folder;
        QString reason;
        bool refused;
    };
    const QString consolidated = QStringLiteral("0000 - CONSOLIDADO");
    const QString camara = QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO");
    const QList<Expected> expected = {
        {consolidated, QStringLiteral("0101"), QStringLiteral("0101"), QString(), false},
        {QStringLiteral("0000 - ENTIDADE ZERO"), QStringLiteral("0909"), QString(),
         QStringLiteral("o número 0 é o do consolidado: a entidade não pode ser gerada à parte"), false},
        {QStringLiteral("0001 - PREFEITURA MUNICIPAL DE VALE QUIETO"), QStringLiteral("0101"), QString(),
         clash(QStringLiteral("0101"), consolidated), false},
        {camara, QStringLiteral(" 0202 "), QStringLiteral("0202"), QString(), false},
        {QStringLiteral("0003 - AUTARQUIA SEM CÓDIGO"), QString(), QString(), kNotSet + QStringLiteral("a entidade"),
         false},
        {QStringLiteral("0004 - INSTITUTO"), QStringLiteral("../fora"), QString(), notAFolder(QStringLiteral("../fora")),
         true},
        {QStringLiteral("0005 - CONSÓRCIO"), QStringLiteral("0202"), QString(), clash(QStringLiteral("0202"), camara),
         false},
        {QStringLiteral("0006 - SERVIÇO AUTÔNOMO"), QStringLiteral("   "), QString(),
         kNotSet + QStringLiteral("a entidade"), false},
        {QStringLiteral("Fundo 10 - FMS"), QStringLiteral("0303"), QStringLiteral("0303"), QString(), false},
        {QStringLiteral("Fundo 11 - FUNDO SEM SIGLA"), QStringLiteral("a/b"), QString(), notAFolder(QStringLiteral("a/b")),
         true},
        {QStringLiteral("Fundo 12 - FMAS"), QString(), QString(), kNotSet + QStringLiteral("o fundo"), false},
    };
    const QList<GenerationScope> scopes = generationScopes(session.accountingDb());
    ASSERT_EQ(scopes.size(), expected.size());
    for (int i = 0; i < scopes.size(); ++i) {
        SCOPED_TRACE(expected[i].label.toStdString());
        EXPECT_EQ(scopes[i].label, expected[i].label);
        EXPECT_EQ(scopes[i].courtCode, expected[i].courtCode);
        EXPECT_EQ(scopes[i].folder, expected[i].folder);
        EXPECT_EQ(scopes[i].skipReason, expected[i].reason);
        EXPECT_EQ(scopes[i].refused, expected[i].refused);
    }
    // What each scope's run is given.
    EXPECT_EQ(scopes[0].kind, ScopeKind::Consolidated);
    EXPECT_EQ(scopes[0].entityItem, consolidated);
    EXPECT_EQ(scopes[3].kind, ScopeKind::Entity);
    EXPECT_EQ(scopes[3].entityItem, camara);
    EXPECT_EQ(scopes[8].kind, ScopeKind::Fund);
    EXPECT_EQ(scopes[8].fundCode, QStringLiteral("10"));
    EXPECT_EQ(scopes[8].entityItem, consolidated);

    // Without a main entity the consolidated body has no code either.
    FixtureInstallation headless(2014);
    headless.createDatabase(2014, QString(kBodies).replace(QStringLiteral("VALUES (1, 1, '2014')"),
                                                           QStringLiteral("VALUES (1, 99, '2014')")));
    Session other(headless.programFolder());
    other.connectCurrent(dialogs);
    const QList<GenerationScope> noMain = generationScopes(other.accountingDb());
    EXPECT_EQ(noMain[0].folder, QString());
    EXPECT_EQ(noMain[0].skipReason, kNotSet + QStringLiteral("a entidade principal"));
    EXPECT_EQ(noMain[1].folder, QStringLiteral("0101"));
}

// Each scope with a folder is an ordinary run into it (its own summary, its own files
// checked against the layout); the report's figures are what the folder holds; the
// refused codes write nothing anywhere and make the whole a stop.
TEST(EveryScopeRun, EachScopeRunsIntoItsFolderAndTheFiguresAreWhatWasWritten)
{
    EveryScope t(kBodies + kData);
    const Everything e = t.run({QStringLiteral("DES"), QStringLiteral("REC")});

    EXPECT_EQ(t.written(),
              (QStringList{QStringLiteral("0101/DES0114S.TXT"), QStringLiteral("0101/REC0114S.TXT"),
                           QStringLiteral("0101/log_erro_REC0114S.dat"), QStringLiteral("0202/DES0114S.TXT"),
                           QStringLiteral("0202/REC0114S.TXT"), QStringLiteral("0202/log_erro_DES0114S.dat"),
                           QStringLiteral("0202/log_erro_REC0114S.dat"), QStringLiteral("0303/DES0114S.TXT"),
                           QStringLiteral("0303/REC0114S.TXT")}));
    EXPECT_FALSE(QFileInfo::exists(QDir(t.folder()).filePath(QStringLiteral("../fora"))));

    ASSERT_EQ(e.reports.size(), 10);
    const ScopeState states[] = {ScopeState::Ran,     ScopeState::Skipped, ScopeState::Ran,     ScopeState::Skipped,
                                 ScopeState::Refused, ScopeState::Skipped, ScopeState::Skipped, ScopeState::Ran,
                                 ScopeState::Refused, ScopeState::Skipped};
    for (int i = 0; i < e.reports.size(); ++i) {
        const ScopeReport& r = e.reports[i];
        SCOPED_TRACE(r.scope.label.toStdString());
        EXPECT_EQ(r.state, states[i]);
        EXPECT_EQ(r.note, r.state == ScopeState::Ran ? QString() : r.scope.skipReason);
        if (r.state != ScopeState::Ran)
            continue;
        const QDir dir(QDir(t.folder()).filePath(r.scope.folder));
        int files = 0;
        int lines = 0;
        int logLines = 0;
        int layout = 0;
        for (const QString& name : dir.entryList({QStringLiteral("*.TXT")}, QDir::Files)) {
            ++files;
            lines += linesOf(dir.filePath(name));
            layout += layout::checkLayoutFile(dir.filePath(name)).unexplained();
        }
        for (const QString& name : dir.entryList({QStringLiteral("log_erro_*")}, QDir::Files))
            logLines += linesOf(dir.filePath(name));
        EXPECT_EQ(r.files, files);
        EXPECT_EQ(r.lines, lines);
        EXPECT_EQ(r.errorLogLines, logLines);
        EXPECT_EQ(r.layoutProblems, layout);
    }
    // The consolidated body: the logged heading code and the nature with a letter.
    EXPECT_EQ(e.reports[0].outcome, RunOutcome::WithErrors);
    EXPECT_EQ(e.reports[0].errorLogLines, 1);
    EXPECT_GT(e.reports[0].layoutProblems, 0);
    // The blanks around the câmara's code leave its folder "0202"; its headers take the
    // code as stored, cut to its four places, and each file's log says so.
    EXPECT_EQ(e.reports[2].outcome, RunOutcome::WithErrors);
    EXPECT_EQ(e.reports[2].lines, 4); // header and trailer of each file
    EXPECT_EQ(e.reports[2].errorLogLines, 2);
    EXPECT_EQ(e.reports[7].outcome, RunOutcome::Success);
    EXPECT_GT(e.reports[7].lines, 4);  // the fund's revenue
    EXPECT_EQ(e.worst, RunOutcome::Stopped); // the refused codes

    // One summary per scope run, nothing else.
    QStringList summaries;
    for (const RecordedBox& b : e.boxes)
        summaries << b.text.section(QLatin1Char('\r'), 0, 0);
    EXPECT_EQ(summaries, (QStringList{QStringLiteral("Arquivos Gerados com Erro!"),
                                      QStringLiteral("Arquivos Gerados com Erro!"),
                                      QStringLiteral("Arquivos Gerados com Sucesso!")}));
}

// A scope whose folder cannot be made fails; the scopes after it still run, and the
// whole is a failure. Without refused codes and failures, the worst run decides.
TEST(EveryScopeRun, AFailingScopeDoesNotStopTheOthers)
{
    const QString sound = QString(kBodies)
                              .replace(QStringLiteral("'../fora'"), QStringLiteral("NULL"))
                              .replace(QStringLiteral("'a/b'"), QStringLiteral("NULL"));
    {
        EveryScope t(sound + kData);
        const Everything e = t.run({QStringLiteral("REC")});
        EXPECT_EQ(e.worst, RunOutcome::WithErrors);
    }
    EveryScope t(sound + kData);
    QFile occupied(QDir(t.folder()).filePath(QStringLiteral("0202")));
    ASSERT_TRUE(occupied.open(QIODevice::WriteOnly));
    occupied.close();
    const Everything e = t.run({QStringLiteral("REC")});
    EXPECT_EQ(e.worst, RunOutcome::Failed);
    ASSERT_EQ(e.reports.size(), 10);
    EXPECT_EQ(e.reports[0].outcome, RunOutcome::WithErrors);
    EXPECT_EQ(e.reports[2].state, ScopeState::Ran);
    EXPECT_EQ(e.reports[2].outcome, RunOutcome::Failed);
    const QString cannot = QStringLiteral("Não foi possível criar a pasta %1.")
                               .arg(QDir::toNativeSeparators(QDir(t.folder()).filePath(QStringLiteral("0202"))));
    EXPECT_EQ(e.reports[2].note, cannot);
    EXPECT_EQ(e.reports[7].outcome, RunOutcome::Success);
    EXPECT_TRUE(QFileInfo::exists(QDir(t.folder()).filePath(QStringLiteral("0303/REC0114S.TXT"))));
    ASSERT_EQ(e.boxes.size(), 3);
    EXPECT_EQ(e.boxes[1].text, cannot);
    EXPECT_EQ(e.boxes[1].icon, MsgIcon::Error);
}

// What stops every scope alike is told once; a request to stop ends the whole after the
// scope it caught; imports are refused before anything is written.
TEST(EveryScopeRun, SharedStopsInterruptionAndImportsEndTheWhole)
{
    const QString carried = QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (9, 1, '32110000');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CFPRO_ANT, CATEC_ANT) "
        "VALUES (1, 1, 9, '10.01.2014', 10, NULL, '3390');");
    {
        EveryScope t(kBodies + carried);
        const Everything e = t.run({QStringLiteral("REC")});
        EXPECT_EQ(e.worst, RunOutcome::Stopped);
        ASSERT_EQ(e.boxes.size(), 1);
        EXPECT_EQ(e.boxes[0].text, QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!"));
        EXPECT_EQ(e.reports[0].state, ScopeState::Ran);
        EXPECT_EQ(e.reports[0].outcome, RunOutcome::Stopped);
        EXPECT_EQ(e.reports[0].note, QStringLiteral("parou numa verificação comum a todos os escopos"));
        for (const int i : {2, 7}) {
            EXPECT_EQ(e.reports[i].state, ScopeState::NotRun);
            EXPECT_EQ(e.reports[i].note, QStringLiteral("a geração parou numa verificação comum a todos os escopos"));
        }
        EXPECT_EQ(e.reports[1].state, ScopeState::Skipped);
        EXPECT_EQ(t.written(), QStringList());
    }
    EveryScope t(kBodies + kData);
    const Everything stopped = t.run({QStringLiteral("REC"), QStringLiteral("DES")}, true);
    EXPECT_EQ(stopped.worst, RunOutcome::Interrupted);
    EXPECT_EQ(stopped.reports[0].outcome, RunOutcome::Interrupted);
    EXPECT_EQ(stopped.reports[2].state, ScopeState::NotRun);
    EXPECT_EQ(stopped.reports[2].note, QStringLiteral("geração interrompida"));
    EXPECT_EQ(stopped.reports[7].state, ScopeState::NotRun);
    // The first file of the scope it caught is kept; the rest never started.
    EXPECT_EQ(t.written(), (QStringList{QStringLiteral("0101/DES0114S.TXT")}));

    const Everything imports = t.run({QStringLiteral("REC")}, false, {QStringLiteral("05")});
    EXPECT_EQ(imports.worst, RunOutcome::Stopped);
    EXPECT_TRUE(imports.reports.isEmpty());
    ASSERT_EQ(imports.boxes.size(), 1);
    EXPECT_TRUE(imports.boxes[0].text.startsWith(QStringLiteral("A importação para o banco do Kelu não é feita")));
    EXPECT_EQ(t.written(), (QStringList{QStringLiteral("0101/DES0114S.TXT")}));
}
