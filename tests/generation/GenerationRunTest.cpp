// The run's validations, in their order, each stopping before any file is written;
// the scopes; the summary.
#include "QtPrinters.h"
#include "WriterTestRun.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Everything a run leaves behind, captured before runWith's temporary folder and session go away.
struct Outcome {
    RunResult result;
    QList<RecordedBox> boxes;
    QStringList files;       // what the output folder holds afterwards
    int listed = 0;          // rows of the list of generated files
    // A copy of the run's context, read afterwards to check the entity, court code, period and
    // scope.
    RunContext context;
};

// Runs a generation over the fixture's database and records message boxes instead of showing them.
// Output goes to a temporary folder unless folder is false or the caller chose one, and a blank
// entity item becomes entity 0001. The folder is listed before returning because QTemporaryDir
// deletes it when runWith ends.
Outcome runWith(FixtureInstallation& fx, RunChoices choices, bool folder = true)
{
    QTemporaryDir out;
    if (folder && choices.outputFolder.isNull())
        choices.outputFolder = out.path();
    if (choices.entityItem.isEmpty())
        choices.entityItem = QStringLiteral("0001 - PREFEITURA MUNICIPAL DE VALE QUIETO");
    RecordingDialogs dialogs;
    NoProgress progress;
    GeneratedFiles files;
    // The submission file gets kWriterTestClock as its clock, so its output does not depend on
    // when the test runs.
    SubmissionFile file(files, out.path(), [] { return kWriterTestClock; });
    Session session(fx.programFolder());
    // Boxes raised while connecting land in the same recorder, so tests that expect exactly one
    // box also prove that connecting raised none.
    session.connectCurrent(dialogs);
    GenerationRun run(session, dialogs, progress, files, file);
    Outcome o;
    o.result = run.run(choices);
    o.boxes = dialogs.boxes;
    o.files = QDir(out.path()).entryList(QDir::Files);
    o.listed = files.count();
    o.context = run.context();
    o.context.db = QSqlDatabase(); // the session closes its connection when it goes
    return o;
}

// Message lines are joined with a lone carriage return, not CR LF, so expected texts are built
// with this.
const QString CR = QStringLiteral("\r");

} // namespace

TEST(GenerationRun, ValidationsStopInTheirOrderWithTheirMessages)
{
    struct Case {
        const char* name;
        QString data;
        bool fund;
        QString fundCode;
        bool folder;
        QString message;
        QString focus;
    };
    // Template for a budget line of balance group 3211 carrying one commitment; %1 and %2 fill
    // CFPRO_ANT and CATEC_ANT, where NULL marks the missing previous-year classification.
    const QString carried = QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (1, 1, '32110000');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CFPRO_ANT, CATEC_ANT) "
        "VALUES (1, 1, 1, '10.01.2014', 10, %1, %2);");
    // Five payment orders. Sequences 15 (entity 1, January) and 16 (entity 2, February) are
    // compensated and not apportioned, so they are reported. 17 falls in March, after the default
    // period ends in February, 18 has COMP 'N', and 19 has an apportionment row, so none of these
    // three is named.
    const QString unpaid = QStringLiteral(
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (1, 15, 1, '10.01.2014', 'S');"
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (2, 16, 2, '27.02.2014', 'S');"
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (3, 17, 1, '03.03.2014', 'S');"
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (4, 18, 1, '05.01.2014', 'N');"
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (5, 19, 1, '06.01.2014', 'S');"
        "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, VALOR) VALUES (1, 5, 10);");
    // Each case must leave one warning box titled Atenção and no file. The first case has both the
    // fund and the folder blank, yet only the fund is reported, so the fund checks come before the
    // folder check, and both come before the carried-over commitments. focus is what the result
    // points back to, and it stays empty for the commitment checks.
    const Case cases[] = {
        {"fund box blank, folder blank too", QString(), true, QStringLiteral("  "), false,
         QStringLiteral("Informe o Fundo!"), QStringLiteral("edfundo")},
        {"fund unknown", QString(), true, QStringLiteral("99"), true, QStringLiteral("Fundo não Cadastrado!"),
         QStringLiteral("edfundo")},
        {"folder blank", QString(), false, QString(), false,
         QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"), QStringLiteral("edtLocal")},
        {"carried-over commitment without function", carried.arg(QStringLiteral("NULL"), QStringLiteral("'3390'")),
         false, QString(), true, QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!"), QString()},
        {"carried-over commitment without category", carried.arg(QStringLiteral("'04122'"), QStringLiteral("NULL")),
         false, QString(), true, QStringLiteral("Existem empenhos de Restos à Pagar sem a Categoria Econômica!!!"),
         QString()},
        {"carried-over commitment without either", carried.arg(QStringLiteral("NULL"), QStringLiteral("NULL")),
         false, QString(), true, QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!"), QString()},
        // The function is named first even when the commitment without it comes after
        // one without its category, on the same budget line or on a later one.
        {"without category, then without function on the same line",
         carried.arg(QStringLiteral("'04122'"), QStringLiteral("NULL"))
             + QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CFPRO_ANT, CATEC_ANT) "
                              "VALUES (2, 2, 1, '11.01.2014', 10, NULL, '3390');"),
         false, QString(), true, QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!"), QString()},
        {"without category on one line, without function on another",
         carried.arg(QStringLiteral("'04122'"), QStringLiteral("NULL"))
             + QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (2, 2, '3211');"
                              "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CFPRO_ANT, CATEC_ANT) "
                              "VALUES (2, 2, 2, '11.01.2014', 10, NULL, '3390');"),
         false, QString(), true, QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh installation per case keeps one case's rows out of the next.
        FixtureInstallation fx(2014);
        fx.createDatabase(2014, kWriterTestBodies + c.data);
        fx.writeCourtRevenueDocuments();
        RunChoices choices;
        choices.fundScope = c.fund;
        choices.fundCode = c.fundCode;
        choices.annexes = QStringList{QStringLiteral("REC")};
        // A folder of blanks, with runWith told not to fill one in, makes the folder check fail.
        if (!c.folder)
            choices.outputFolder = QStringLiteral("   ");
        const Outcome o = runWith(fx, choices, c.folder);
        EXPECT_EQ(o.result.outcome, RunOutcome::Stopped);
        EXPECT_EQ(o.result.focus, c.focus);
        ASSERT_EQ(o.boxes.size(), 1);
        EXPECT_EQ(o.boxes[0].title, QStringLiteral("Atenção"));
        EXPECT_EQ(o.boxes[0].icon, MsgIcon::Warning);
        EXPECT_EQ(o.boxes[0].text, c.message);
        EXPECT_TRUE(o.files.isEmpty());
    }

    // Compensated payments up to the bimester's second month without apportionment.
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies + unpaid);
    fx.writeCourtRevenueDocuments();
    RunChoices choices;
    choices.annexes = QStringList{QStringLiteral("REC")};
    const Outcome o = runWith(fx, choices);
    EXPECT_EQ(o.result.outcome, RunOutcome::Stopped);
    ASSERT_EQ(o.boxes.size(), 1);
    // This check stops the run with an error box, unlike the warnings above. Each order is named
    // by entity and by ORDPGSEQ, not ORDPG, quoted and ended with a semicolon.
    EXPECT_EQ(o.boxes[0].title, QStringLiteral("Geração Interrompida!!!"));
    EXPECT_EQ(o.boxes[0].icon, MsgIcon::Error);
    EXPECT_EQ(o.boxes[0].text,
              QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!") + CR
                  + QStringLiteral("Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
                                   "\"6-Efetuar Rateio dos cheques p/ empenhos\"")
                  + CR + QStringLiteral("Pode haver problema com as seguintes Ordens de Pagamento: ") + CR
                  + QStringLiteral("'EMPRESA: 1 OP:15';'EMPRESA: 2 OP:16';") + CR
                  + QStringLiteral("Portanto, verifique se não há algo de errado com os movimentos dessas Ordens de "
                                   "Pagamento."));
    EXPECT_TRUE(o.files.isEmpty());

    // In bimester 2 the same payments stop it too; none of a later month alone does.
    FixtureInstallation later(2014);
    later.createDatabase(2014, kWriterTestBodies
                                   + QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) "
                                                    "VALUES (3, 17, 1, '03.03.2014', 'S');"));
    later.writeCourtRevenueDocuments();
    // Order 17 alone falls in March, past the period's end, so nothing is reported and the run
    // completes.
    EXPECT_EQ(runWith(later, choices).result.outcome, RunOutcome::Success);
}

// Commitments without their previous-year classification stop the run only on a
// budget line of balance group 3211; the payment orders named are those up to the
// bimester's second month, in the order the orders come.
TEST(GenerationRun, OnlyCarriedOverCommitmentsAndOrdersOfThePeriodStopTheRun)
{
    // A carried-over commitment missing both classifications; the first three cases put it on a
    // budget line that does not qualify, so it must not stop the run.
    const QString withoutBoth = QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CFPRO_ANT, CATEC_ANT) "
        "VALUES (1, 1, 1, '10.01.2014', 10, NULL, NULL);");
    struct Case {
        const char* name;
        QString data;
    };
    // A balance code qualifies when it starts with 3211, as 32110000 or 3211 in the test above;
    // 32120000 is another group, 321 is too short, and NULL has none. In the fourth case the
    // commitment lacking both sits on a 3212 line. The last case has one order in March, past the
    // February end, and one in December 2013, before the year.
    const Case cases[] = {
        {"a budget line of group 3212",
         QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (1, 1, '32120000');") + withoutBoth},
        {"a balance code shorter than the group",
         QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (1, 1, '321');") + withoutBoth},
        {"a budget line without a balance code",
         QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (1, 1, NULL);") + withoutBoth},
        {"a carried-over line whose commitments keep both",
         QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (1, 1, '32110000');"
                        "INSERT INTO DESDIS (FICHA, EMPRESA, BALCO) VALUES (2, 1, '32120000');"
                        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CFPRO_ANT, CATEC_ANT) "
                        "VALUES (1, 1, 1, '10.01.2014', 10, '04122', '3390');"
                        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CFPRO_ANT, CATEC_ANT) "
                        "VALUES (2, 2, 2, '10.01.2014', 10, NULL, NULL);")},
        {"a compensated order of the bimester after it, and one of the year before",
         QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (1, 15, 1, '01.03.2014', 'S');"
                        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (2, 16, 1, '20.12.2013', 'S');")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureInstallation fx(2014);
        fx.createDatabase(2014, kWriterTestBodies + c.data);
        fx.writeCourtRevenueDocuments();
        RunChoices choices;
        choices.annexes = QStringList{QStringLiteral("REC")};
        const Outcome o = runWith(fx, choices);
        EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    }

    // Orders without apportionment are listed in the order they come, whatever their
    // numbers, their sequence or their month; an apportioned one between them is not.
    FixtureInstallation fx(2014);
    // Bimester 2 runs to the end of April. Sequences 31 (April), 32 (January) and 33 (February)
    // have no apportionment and are expected in insertion order, not sorted by ORDPG, sequence or
    // date. 30 has two apportionment rows and 34 falls in May, so neither appears.
    fx.createDatabase(2014, kWriterTestBodies
                                + QStringLiteral(
                                    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (9, 31, 2, '28.04.2014', 'S');"
                                    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (3, 32, 1, '02.01.2014', 'S');"
                                    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (7, 30, 1, '15.03.2014', 'S');"
                                    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (5, 33, 3, '10.02.2014', 'S');"
                                    "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP) VALUES (8, 34, 1, '01.05.2014', 'S');"
                                    "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, VALOR) VALUES (1, 7, 10);"
                                    "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, VALOR) VALUES (2, 7, 5);"));
    fx.writeCourtRevenueDocuments();
    RunChoices choices;
    choices.annexes = QStringList{QStringLiteral("REC")};
    choices.bimester = 2;
    const Outcome o = runWith(fx, choices);
    EXPECT_EQ(o.result.outcome, RunOutcome::Stopped);
    ASSERT_EQ(o.boxes.size(), 1);
    // The list is matched between carriage returns, so nothing else may sit on its line; the full
    // text is printed on failure.
    EXPECT_TRUE(o.boxes[0].text.contains(CR + QStringLiteral("'EMPRESA: 2 OP:31';'EMPRESA: 1 OP:32';'EMPRESA: 3 OP:33';")
                                         + CR))
        << o.boxes[0].text.toStdString();
}

TEST(GenerationRun, MissingCourtCodeOfTheEntityOrTheFund)
{
    FixtureInstallation fx(2014);
    // Entity 2's court code is set to a single blank and fund 11 is added with none, so a blank
    // code must count as missing just as NULL does.
    fx.createDatabase(2014, kWriterTestBodies
                                + QStringLiteral("UPDATE TABEMPRESA SET COD_TCE = ' ' WHERE EMPRESA = 2;"
                                                 "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE) "
                                                 "VALUES (11, 'FMAS', 'FUNDO MUNICIPAL DE ASSISTÊNCIA', NULL);"));
    fx.writeCourtRevenueDocuments();
    RunChoices entity;
    entity.entityItem = QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO");
    const Outcome e = runWith(fx, entity);
    ASSERT_EQ(e.boxes.size(), 1);
    EXPECT_EQ(e.boxes[0].text,
              QStringLiteral("Código do Orgão TCE/ZQ não definido para a entidade CÂMARA MUNICIPAL DE VALE QUIETO!"));

    RunChoices fund;
    fund.fundScope = true;
    fund.fundCode = QStringLiteral("11");
    // Fund scope with the entity left at runWith's default 0001. The fund message gains a second
    // line, after a carriage return, saying where to set the code.
    const Outcome f = runWith(fx, fund);
    ASSERT_EQ(f.boxes.size(), 1);
    EXPECT_EQ(f.boxes[0].text, QStringLiteral("Código do Orgão TCE/ZQ não definido para o Fundo FUNDO MUNICIPAL DE "
                                              "ASSISTÊNCIA!")
                                   + CR + QStringLiteral("Clique no botão Fundos e defina!!!"));
}

TEST(GenerationRun, ScopesSetTheBodyAndThePeriod)
{
    FixtureInstallation fx(2016);
    // The shared fixture rows are moved from 2014 to 2016 to match the installation; 2016 is a
    // leap year, which shows in the period end 29.02.2016.
    fx.createDatabase(2016, QString(kWriterTestBodies).replace(QStringLiteral("'2014'"), QStringLiteral("'2016'")));
    fx.writeCourtRevenueDocuments();

    RunChoices consolidated;
    // Item 0000 is the consolidated choice: the entity becomes 0, the court code 0101 and the body
    // name those of the prefeitura, and the scope adds no SQL filter.
    consolidated.entityItem = QStringLiteral("0000 - CONSOLIDADO");
    // Regeneration is expected to give submission kind R, while the fund run below, without it,
    // gets O.
    consolidated.regeneration = true;
    const Outcome c = runWith(fx, consolidated);
    EXPECT_EQ(c.result.outcome, RunOutcome::Success);
    EXPECT_EQ(c.context.entity, QStringLiteral("0"));
    EXPECT_EQ(c.context.courtCode, QStringLiteral("0101"));
    EXPECT_EQ(c.context.bodyName, QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO"));
    EXPECT_EQ(c.context.submissionKind, QStringLiteral("R"));
    EXPECT_EQ(c.context.period.lastDayText, QStringLiteral("29.02.2016"));
    EXPECT_TRUE(c.context.scope().sql.isEmpty());

    RunChoices fund;
    fund.fundScope = true;
    fund.fundCode = QStringLiteral("10");
    fund.bimester = 6;
    const Outcome f = runWith(fx, fund);
    EXPECT_EQ(f.result.outcome, RunOutcome::Success);
    EXPECT_EQ(f.context.courtCode, QStringLiteral("0303"));
    EXPECT_EQ(f.context.bodyName, QStringLiteral("FUNDO MUNICIPAL DE SAÚDE"));
    EXPECT_EQ(f.context.period.code, QStringLiteral("06"));
    EXPECT_EQ(f.context.submissionKind, QStringLiteral("O"));
    // Scope texts are compared whole, spacing and letter case included. A fund scope filters on
    // B.FUNDO with a bound parameter, and an entity scope filters on EMPRESA under the alias
    // passed in, G below.
    EXPECT_EQ(f.context.scope().sql, QStringLiteral(" and B.FUNDO = ? "));

    RunChoices entity;
    entity.entityItem = QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO");
    const Outcome e = runWith(fx, entity);
    // Leading zeros of the item code are dropped: 0002 gives entity 2.
    EXPECT_EQ(e.context.entity, QStringLiteral("2"));
    EXPECT_EQ(e.context.courtCode, QStringLiteral("0202"));
    EXPECT_EQ(e.context.scope(QStringLiteral("G")).sql, QStringLiteral(" AND G.EMPRESA = ? "));
}

TEST(GenerationRun, NothingTickedEndsAtOnceWithSuccessAndAnEmptyList)
{
    FixtureInstallation fx(2015);
    fx.createDatabase(2015, QString(kWriterTestBodies).replace(QStringLiteral("'2014'"), QStringLiteral("'2015'")));
    fx.writeCourtRevenueDocuments();
    // With no annex ticked, the run still builds its context, so the 2015 period, not a leap year,
    // ends on 28.02.2015. It reports success in one information box and lists no rows.
    const Outcome o = runWith(fx, RunChoices{});
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    ASSERT_EQ(o.boxes.size(), 1);
    EXPECT_EQ(o.boxes[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(o.boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(o.boxes[0].text, QStringLiteral("Arquivos Gerados com Sucesso!"));
    EXPECT_EQ(o.listed, 0);
    EXPECT_EQ(o.context.period.lastDayText, QStringLiteral("28.02.2015"));
}

TEST(GenerationRun, ADatabaseErrorEndsTheRunAndGivesThePanelBack)
{
    // Counts lock and unlock calls, so the test can check that the panel is taken once and given
    // back once even when the run fails.
    struct Lock : PanelLock {
        int locks = 0, unlocks = 0;
        void lock() override { ++locks; }
        void unlock() override { ++unlocks; }
    } lock;
    FixtureInstallation fx(2014);
    fx.createDatabase(2014, kWriterTestBodies);
    fx.writeCourtRevenueDocuments();
    // Dropping RECEITA_NIVEL after the database is built makes the REC annex fail on a database
    // call partway through the run.
    fx.runSql(2014, QStringLiteral("DROP PROCEDURE RECEITA_NIVEL;"));
    QTemporaryDir out;
    RecordingDialogs dialogs;
    NoProgress progress;
    GeneratedFiles files;
    SubmissionFile file(files, out.path());
    Session session(fx.programFolder());
    session.connectCurrent(dialogs);
    GenerationRun run(session, dialogs, progress, files, file);
    run.setPanelLock(&lock);
    RunChoices choices;
    choices.entityItem = QStringLiteral("0001 - X");
    choices.outputFolder = out.path();
    choices.annexes = QStringList{QStringLiteral("REC")};
    const RunResult r = run.run(choices);
    EXPECT_EQ(r.outcome, RunOutcome::Failed);
    EXPECT_EQ(lock.locks, 1);
    EXPECT_EQ(lock.unlocks, 1);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::Error);
    // The error box must name the missing procedure, and after a carriage return it must end with
    // the list of files not written.
    EXPECT_TRUE(dialogs.boxes[0].text.contains(QStringLiteral("RECEITA_NIVEL"))) << dialogs.boxes[0].text.toStdString();
    // The file is not written and the message says so; its row is marked as not written.
    EXPECT_TRUE(dialogs.boxes[0].text.endsWith(QStringLiteral("\rArquivos não gravados: REC0114S.TXT.")))
        << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(r.notWritten, QStringList{QStringLiteral("REC0114S.TXT")});
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files.row(0).state, GeneratedFileState::Problems);
    // Hidden files are listed too, so no partial or temporary file may remain in the output
    // folder.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}
