/*
 * Runs the startup sequence against a fixture installation whose 2014 database is seeded with SQL.
 * The tests check the entity list that runStartup returns, the state it leaves in Session, and the
 * message boxes and quit requests that RecordingDialogs records. Installation takes away one piece
 * at a time: the 2013 database, the court revenue documents or the seed rows. Further tests damage
 * or delete the current database, or break QUBA.INI for configurationProblems. The last test reads
 * the CADCLI lock columns through readLockState, including when the database is gone.
 */
#include "platform/AppError.h"
#include "app/LockCheck.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "FixtureInstallation.h"
#include "RecordingDialogs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tcezq;
using tcezq::test::FixtureInstallation;
using tcezq::test::RecordingDialogs;

namespace {

// Two entities, with codes 1 and 7 and accented names, so the results show both zero padding to
// four digits and UTF-8 round-tripping.
const char* kEntities =
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA MUNICIPAL DE SÃO JOÃO', '0101');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (7, 'CÂMARA MUNICIPAL', '0102');";

struct Installation {
    FixtureInstallation fx{2014};
    // The defaults give a complete installation. Each false flag, or different seed SQL, takes
    // away exactly one piece.
    Installation(bool previous = true, bool documents = true, const char* data = kEntities)
    {
        fx.createDatabase(2014, QString::fromUtf8(data));
        if (!previous)
            fx.removeDatabase(2013);
        if (documents)
            fx.writeCourtRevenueDocuments();
    }
};

} // namespace

TEST(Startup, ListsTheEntitiesAfterTheConsolidatedBody)
{
    Installation inst;
    RecordingDialogs dialogs;
    Session session(inst.fx.programFolder());
    QString exerc;
    // Keeps the last text emitted, so the test can check what the window title would show.
    QObject::connect(&session, &Session::exerciseChanged, [&](const QString& t) { exerc = t; });

    const StartupResult r = runStartup(session, dialogs);

    // On failure, prints the text of any unexpected box.
    EXPECT_TRUE(dialogs.boxes.isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(r.quitRequested);
    EXPECT_TRUE(r.previousYearOpen);
    // The consolidated body "0000" always comes first, followed by each entity's code padded to
    // four digits.
    EXPECT_EQ(r.entities, (QStringList{QStringLiteral("0000 - CONSOLIDADO"),
                                       QStringLiteral("0001 - PREFEITURA MUNICIPAL DE SÃO JOÃO"),
                                       QStringLiteral("0007 - CÂMARA MUNICIPAL")}));
    EXPECT_EQ(session.fiscalYear(), QStringLiteral("2014"));
    EXPECT_EQ(exerc, QStringLiteral("Exerc.: 2014"));
    // cleanPath on both sides, so differences in separators or doubled slashes don't count.
    EXPECT_EQ(QDir::cleanPath(session.currentDatabaseName()), QDir::cleanPath(inst.fx.databasePath(2014)));
    EXPECT_EQ(QDir::cleanPath(session.previousDatabaseName()), QDir::cleanPath(inst.fx.databasePath(2013)));
    EXPECT_TRUE(session.currentOpen());
    EXPECT_TRUE(session.previousOpen());
}

TEST(Startup, EmptyEntityTableStillOffersTheConsolidatedBody)
{
    Installation inst(true, true, "");
    RecordingDialogs dialogs;
    Session session(inst.fx.programFolder());
    // With no rows seeded, only the consolidated body remains.
    EXPECT_EQ(runStartup(session, dialogs).entities, QStringList{QStringLiteral("0000 - CONSOLIDADO")});
}

TEST(Startup, MissingCourtRevenueTableEndsTheProgramAfterTheRemainingSteps)
{
    // No court revenue documents are written, so the XML file named in the warning is missing.
    Installation inst(true, false);
    RecordingDialogs dialogs;
    Session session(inst.fx.programFolder());

    const StartupResult r = runStartup(session, dialogs);

    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::Warning);
    // The tables directory as the configuration gives it: the local installation's
    // root of Caminho_Base_Dados followed by "\TABDEF\".
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("Arquivo ") + r.tablesDir
                                         + QStringLiteral("CODRE_TCE_ZQ.XML não Encontrado!!!\rO Sistema será "
                                                          "Finalizado!!!"));
    // tablesDir keeps the configuration's backslash form rather than being turned into a local
    // path.
    EXPECT_TRUE(r.tablesDir.endsWith(QStringLiteral("QUBA_8\\TABDEF\\")));
    // Quit is requested exactly once, yet runStartup still finishes its later steps.
    EXPECT_EQ(dialogs.quitRequests, 1);
    EXPECT_TRUE(r.quitRequested);
    EXPECT_EQ(r.entities.size(), 3); // the later steps still ran
}

TEST(Startup, MissingPreviousYearIsReportedAndTolerated)
{
    // The 2013 database is removed. The result is an information box, not a warning, and no quit.
    Installation inst(false);
    RecordingDialogs dialogs;
    Session session(inst.fx.programFolder());

    const StartupResult r = runStartup(session, dialogs);

    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("Não existe base do Exercício Anterior, algumas importações não "
                                                    "poderão ser efetuadas!!!"));
    EXPECT_FALSE(r.previousYearOpen);
    EXPECT_EQ(dialogs.quitRequests, 0);
    EXPECT_EQ(r.entities.size(), 3);
    EXPECT_EQ(session.fiscalYear(), QStringLiteral("2014"));
}

TEST(Startup, UnreachableCurrentDatabaseIsAnErrorNamingTheFile)
{
    Installation inst;
    // With the current year's file gone, runStartup must throw AppError naming it. FAIL catches
    // the case where it returns normally.
    QFile::remove(inst.fx.databasePath(2014));
    RecordingDialogs dialogs;
    Session session(inst.fx.programFolder());
    try {
        runStartup(session, dialogs);
        FAIL() << "expected an error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("QUBA2014.FDB"))) << e.message().toStdString();
    }
}

TEST(Startup, CorruptCurrentDatabaseIsAnErrorNotACrash)
{
    Installation inst;
    QFile f(inst.fx.databasePath(2014));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 20000 'x' bytes are not a database. Opening them must surface as AppError rather than bring
    // the program down.
    f.write(QByteArray(20000, 'x'));
    f.close();
    RecordingDialogs dialogs;
    Session session(inst.fx.programFolder());
    EXPECT_THROW(runStartup(session, dialogs), AppError);
}

TEST(Startup, ConfigurationProblemsNameTheFileAndTheSetting)
{
    struct Case {
        const char* name;
        const char* ano; // nullptr: no QUBA.INI at all
        QString expected;
    };
    // Each case must produce exactly one problem. That problem contains the case's fragment and
    // names QUBA.INI.
    const Case cases[] = {
        {"no file", nullptr, QStringLiteral("Arquivo de configuração não encontrado: ")},
        {"empty year", "", QStringLiteral("A chave Ano da seção [QUBA] de ")},
        {"not a year", "20x4", QStringLiteral("não é um ano válido: '20x4'")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh installation per case, so one case's QUBA.INI changes never reach the next.
        FixtureInstallation fx(2014);
        if (c.ano)
            fx.setIni(QStringLiteral("Ano"), QString::fromUtf8(c.ano));
        else
            QFile::remove(fx.iniPath());
        Session session(fx.programFolder());
        const QStringList problems = configurationProblems(session);
        ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(problems[0].contains(c.expected)) << problems[0].toStdString();
        EXPECT_TRUE(problems[0].contains(QStringLiteral("QUBA.INI")));
    }
    Installation ok;
    // A complete installation reports no problems.
    EXPECT_TRUE(configurationProblems(Session(ok.fx.programFolder())).isEmpty());
}

TEST(LockCheck, ReadsTheLockColumnsOfTheCurrentDatabase)
{
    // No previous year is needed here, because readLockState reads only the current year's
    // database.
    Installation inst(false, true,
                      "INSERT INTO CADCLI (EMPRESA, MEXER, BLOQBANCO, BLOQNOME, BLOQMSG) "
                      "VALUES (1, '2014', 'S', 'JOSÉ', 'Fechamento de março');");
    const LockState s = readLockState(inst.fx.programFolder());
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.bloqBanco, QStringLiteral("S"));
    EXPECT_EQ(s.bloqNome, QStringLiteral("JOSÉ"));
    EXPECT_EQ(s.bloqMsg, QStringLiteral("Fechamento de março"));

    // Once the database is gone, the result is reported through ok being false, not thrown.
    QFile::remove(inst.fx.databasePath(2014));
    EXPECT_FALSE(readLockState(inst.fx.programFolder()).ok);
}
