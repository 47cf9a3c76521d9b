// A request to stop (Ctrl-C, a signal to end, "Cancelar") during the court-database
// imports: the step at work is undone, no later step runs, the run ends interrupted
// and its message says which annexes were imported and which not.
#include "ImportFixture.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

TEST(ImportInterrupt, TheStepAtWorkIsUndoneAndNoLaterStepRuns)
{
    struct Case {
        const char* stopAt;
        int occurrence;
        const char* message;
        QList<ImportStatus> statuses;   // 03, 07, 26
        bool annex03Written;
    };
    const Case cases[] = {
        // Annex 07 at work: its delete and rows are undone, the court's earlier row stays.
        {"Importando Anx.07", 1,
         "Geração interrompida.\r"
         "Importação do Anexo 03: importado.\r"
         "Importação do Anexo 07: interrompido, nada foi gravado.\r"
         "Importação do Anexo 26: não realizado.",
         {ImportStatus::Imported, ImportStatus::Interrupted, ImportStatus::NotRun}, true},
        // Annex 03's first month at work: nothing of the year is kept.
        {"Importando Anx.03", 1,
         "Geração interrompida.\r"
         "Importação do Anexo 03: interrompido, nada foi gravado.\r"
         "Importação do Anexo 07: não realizado.\r"
         "Importação do Anexo 26: não realizado.",
         {ImportStatus::Interrupted, ImportStatus::NotRun, ImportStatus::NotRun}, false},
        // Once a month of Annex 03 is committed the step writes the whole year; the
        // stop is taken before the next step.
        {"Importando Anx.03", 2,
         "Geração interrompida.\r"
         "Importação do Anexo 03: importado.\r"
         "Importação do Anexo 07: não realizado.\r"
         "Importação do Anexo 26: não realizado.",
         {ImportStatus::Imported, ImportStatus::NotRun, ImportStatus::NotRun}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 #%2").arg(QLatin1String(c.stopAt)).arg(c.occurrence).toStdString());
        ImportFixture f;
        f.store(QStringLiteral("RREO_ANEXO03_PRINT.XML"), netRevenueReport());
        f.store(QStringLiteral("RREO_ANEXO07.XML"), oneBodyAnnex07());
        f.courtSql(QStringLiteral("INSERT INTO TABANEXO07MOVIMENTO (BimReferencia, SEQ, orgao) VALUES ('201406', 1, "
                                  "'ANTERIOR')"));
        ImportRun r;
        r.imports = {QStringLiteral("26"), QStringLiteral("07"), QStringLiteral("03")};
        r.answers = {true, true};   // the confirmation; replace Annex 07's rows
        r.choices = {0};            // the printed report
        r.stopAtWait = QString::fromUtf8(c.stopAt);
        r.stopAtWaitOccurrence = c.occurrence;
        const ImportOutcome o = f.run(r);

        EXPECT_EQ(o.result.outcome, RunOutcome::Interrupted);
        ASSERT_FALSE(o.boxes.isEmpty());
        EXPECT_EQ(o.boxes.last().text, QString::fromUtf8(c.message));
        QList<ImportStatus> statuses;
        for (const ImportResult& i : o.result.imports)
            statuses << i.status;
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(o.waitsOpen, 0);
        // Annex 07 was never replaced: the court keeps its earlier row.
        EXPECT_EQ(f.courtRows(QStringLiteral("SELECT orgao FROM TABANEXO07MOVIMENTO")), QStringList{"ANTERIOR"});
        // Annex 03: the whole year (twelve months and the forecast period) or nothing.
        const QStringList periods =
            f.courtRows(QStringLiteral("SELECT DISTINCT anomes FROM tabanexo03movimento ORDER BY anomes"));
        EXPECT_EQ(periods.size(), c.annex03Written ? 13 : 0) << periods.join(QLatin1Char(' ')).toStdString();
    }
}
