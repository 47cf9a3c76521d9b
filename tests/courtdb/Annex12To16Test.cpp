// Annexes 15, 12 and 16: report lines of the personnel expense, rounding to the cent,
// zeros without a line, the two parts of the RGF Annex 02, the semester questions,
// and the run ended by unreadable Annex 02 documents.
#include "ImportFixture.h"

#include "courtdb/steps/AnnexSteps.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Expected message texts join a question to its second line with this carriage return, so the
// comparison needs it between the two parts.
const QString CR = QStringLiteral("\r");

// Builds the run request. The answers default to a single yes, which the run takes as its first
// confirmation; tests that meet a replace question pass their own list.
ImportRun run(const QStringList& imports, int bimester, QList<bool> answers = {true})
{
    ImportRun r;
    r.imports = imports;
    r.bimester = bimester;
    r.answers = answers;
    return r;
}

// B part of the RGF Annex 02 for the second semester (semestre 2). For ORDEM n the row holds
// Exer_ant n + 0.25, quadr1 2n and quadr2 3n, so ORDEM 20 gives 20.25, 40 and 60, and each field's
// numbers show which ORDEM it was read from.
MemTable anexo02B()
{
    QList<QVariantList> rows;
    // Gaps such as 8 to 19, and numbers such as 130, are left out, so fields that point there come
    // out as zeros.
    for (int ordem : {1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 23, 30, 40, 50, 60, 70, 80, 90, 91, 92, 93, 94, 95, 100, 120})
        rows << QVariantList{ordem, ordem + 0.25, ordem * 2.0, ordem * 3.0, "S", 2, 1};
    return document({"ORDEM:i4", "Exer_ant:r8", "quadr1:r8", "quadr2:r8", "tipogeracao:string", "semestre:i4",
                     "unidade:i4"},
                    rows);
}

MemTable anexo02A()
{
    QList<QVariantList> rows;
    for (int linha : {41, 42, 43, 44, 45, 46, 48, 49, 51, 999999})
        rows << QVariantList{linha, linha * 1.0, linha * 10.0, linha * 100.0};
    return document({"LINHAMA:i4", "Exerc_ant:r8", "quad1:r8", "quad2:r8"}, rows);
}

} // namespace

TEST(Annex15Import, ReportLinesRoundedToTheCent)
{
    ImportFixture f;
    QList<QVariantList> rows;
    for (int seq : {1, 2, 11, 30, 40, 50, 60, 70, 80, 90, 12})
        rows << QVariantList{seq, seq * 1000 + 0.567, seq + 0.004};
    f.store(QStringLiteral("RGF_ANEXO01_PRINT.XML"), document({"SEQ:i4", "TOTAL:r8", "RESTOS:r8"}, rows));
    // Bimester 2 of the fixture's exercise 2014 gives the reference 201402 on every row.
    const ImportOutcome o = f.run(run({QStringLiteral("15")}, 2));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    const QStringList all = f.courtRows(QStringLiteral("SELECT * FROM TABANEXO15MOVIMENTO ORDER BY CAMPO"));
    // Twenty fields are written in all, with zeros for those whose line is not in the document.
    ASSERT_EQ(all.size(), 20);
    EXPECT_EQ(all[0], QStringLiteral("201402|1|1000.57|1"));
    EXPECT_EQ(all[2], QStringLiteral("201402|3|0|0"));        // no line 3
    EXPECT_EQ(all[10], QStringLiteral("201402|11|11000.57|11"));
    EXPECT_EQ(all[11], QStringLiteral("201402|12|30000.57|30"));   // field 12 reads line 30, not 12
    EXPECT_EQ(all[17], QStringLiteral("201402|18|90000.57|90"));
    EXPECT_EQ(all[18], QStringLiteral("201402|19|0|0"));
}

TEST(Annex12Import, FiveFiguresOfTheLineOrZeros)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO12.XML"), document({"bim:i4", "unidade:i4"}, {{1, 1}}));
    f.store(QStringLiteral("RREO_ANEXO12_AUX.XML"),
            document({"LINHAZQ:i4", "prev_inicial:r8", "prev_atual:r8", "acumulada:r8", "nprocessado:r8", "perc:r8"},
                     {{3, 100.0, 200.0, 150.0, 5.5, 15.123456}, {1, 1.0, 2.0, 3.0, 4.0, 5.0}}));
    const ImportOutcome o = f.run(run({QStringLiteral("12")}, 1));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    const QStringList all = f.courtRows(QStringLiteral("SELECT * FROM TABANEXO12MOVIMENTO ORDER BY campo"));
    // Eighteen fields with five figures each. Unlike Annex 15, the figures keep their decimals, as
    // 15.123456 shows.
    ASSERT_EQ(all.size(), 18);
    EXPECT_EQ(all[0], QStringLiteral("201401|1|1|2|3|4|5"));
    EXPECT_EQ(all[1], QStringLiteral("201401|2|0|0|0|0|0"));
    EXPECT_EQ(all[2], QStringLiteral("201401|3|100|200|150|5.5|15.123456"));
}

TEST(Annex16Import, BothPartsOfTheDocumentByField)
{
    ImportFixture f;
    f.store(QStringLiteral("RGF_ANEXO02_B_MA.XML"), anexo02B());
    f.store(QStringLiteral("RGF_ANEXO02_A_MA.XML"), anexo02A());
    const ImportOutcome o = f.run(run({QStringLiteral("16")}, 6));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    const QStringList all = f.courtRows(QStringLiteral("SELECT * FROM TABANEXO16MOVIMENTO ORDER BY campo"));
    // 39 fields, as many as the rows tabanexo16campos holds in a new court database.
    ASSERT_EQ(all.size(), 39);
    EXPECT_EQ(all[0], QStringLiteral("201406|1|1.25|2|3"));
    EXPECT_EQ(all[7], QStringLiteral("201406|8|20.25|40|60"));
    // Field 16 reads ORDEM 70: 70.25, 2 × 70 and 3 × 70.
    EXPECT_EQ(all[15], QStringLiteral("201406|16|70.25|140|210"));
    EXPECT_EQ(all[25], QStringLiteral("201406|26|0|0|0"));      // no ORDEM 130 in the document
    EXPECT_EQ(all[26], QStringLiteral("201406|27|70.25|140|210")); // the same row as field 16
    EXPECT_EQ(all[27], QStringLiteral("201406|28|0|0|0"));
    EXPECT_EQ(all[28], QStringLiteral("201406|29|0|0|0"));
    EXPECT_EQ(all[29], QStringLiteral("201406|30|42|420|4200"));
    EXPECT_EQ(all[32], QStringLiteral("201406|33|51|510|5100"));
    EXPECT_EQ(all[37], QStringLiteral("201406|38|999999|9999990|99999900"));
    EXPECT_EQ(all[38], QStringLiteral("201406|39|41|410|4100"));
}

TEST(Annex16Import, OnlyInTheThirdAndSixthBimester)
{
    ImportFixture f;
    // Bimester 4 is neither the third nor the sixth, so the step is passed over with no wait
    // notice, no question and no documents needed.
    const ImportOutcome o = f.run(run({QStringLiteral("16")}, 4));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    EXPECT_EQ(o.boxes.size(), 2);   // the confirmation and the summary
    EXPECT_TRUE(o.waits.isEmpty());
    EXPECT_TRUE(f.courtRows(QStringLiteral("SELECT * FROM TABANEXO16MOVIMENTO")).isEmpty());
}

TEST(Annex16Import, SemesterQuestionNoLeavesTheRowsAndTheRunGoesOnWithAnnex11)
{
    ImportFixture f;
    f.store(QStringLiteral("RGF_ANEXO02_B_MA.XML"), anexo02B());
    f.store(QStringLiteral("RREO_ANEXO08.XML"),
            document({"SEQ:i4", "LINHARR:i4", "PREV_INICIAL:r8", "PREV_ATUAL:r8", "PERIODO:r8", "ACUMULADO:r8",
                      "PERCENTUAL:r8", "BIM:i4", "UNIDADE:i4"},
                     {{1, 1, 1.0, 2.0, 3.0, 4.0, 5.0, 6, 1}}));
    // A row already in the court for 201406 makes the step ask whether to replace it.
    f.courtSql(QStringLiteral("INSERT INTO TABANEXO16MOVIMENTO VALUES ('201406', 1, 5, 5, 5)"));
    // Yes to the confirmation, no to replacing Annex 16; Annex 11 is queued after it.
    const ImportOutcome o = f.run(run({QStringLiteral("16"), QStringLiteral("11")}, 6, {true, false}));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    ASSERT_GE(o.boxes.size(), 2);
    EXPECT_EQ(o.boxes[1].title, QStringLiteral("Atenção"));
    EXPECT_EQ(o.boxes[1].text, QStringLiteral("Existem valores informados no Anexo 16 do Kelu para o 2º Semestre !!!")
                                   + CR + QStringLiteral("Deseja substituir?"));
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT * FROM TABANEXO16MOVIMENTO")), QStringList{"201406|1|5|5|5"});
    // Only Annex 11's notice appears, so after the refusal Annex 16 never began importing.
    EXPECT_EQ(o.waits, QStringList{QStringLiteral("Importando Anx.11")});
    // Annex 11 writes 40 rows from the single row of RREO_ANEXO08.
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT COUNT(*) FROM TABANEXO11MOVIMENTO")), QStringList{"40"});

    ImportFixture g;
    g.store(QStringLiteral("RGF_ANEXO02_B_MA.XML"), anexo02B());
    g.courtSql(QStringLiteral("INSERT INTO TABANEXO16MOVIMENTO VALUES ('201403', 1, 5, 5, 5)"));
    // B of the first semester for bimester 3.
    MemTable b = anexo02B();
    for (int r = 0; r < b.rowCount(); ++r)
        b.setValue(r, QStringLiteral("semestre"), 1);
    // store matches on the document name, so this copy replaces the second-semester one stored
    // above.
    g.store(QStringLiteral("RGF_ANEXO02_B_MA.XML"), b);
    // Bimester 3, with a 201403 row already present, asks about the first semester, which agrees
    // with the B rows' semestre 1.
    const ImportOutcome o3 = g.run(run({QStringLiteral("16")}, 3, {true, false}));
    ASSERT_GE(o3.boxes.size(), 2);
    EXPECT_EQ(o3.boxes[1].text, QStringLiteral("Existem valores informados no Anexo 16 do Kelu para o 1º Semestre !!!")
                                    + CR + QStringLiteral("Deseja substituir?"));
}

TEST(Annex16Import, UnreadableDocumentsEndTheRunAndLeaveTheRows)
{
    ImportFixture f;
    f.store(QStringLiteral("RGF_ANEXO02_B_MA.XML"), anexo02B());   // no A part
    f.store(QStringLiteral("RREO_ANEXO08.XML"),
            document({"SEQ:i4", "LINHARR:i4", "PREV_INICIAL:r8", "PREV_ATUAL:r8", "PERIODO:r8", "ACUMULADO:r8",
                      "PERCENTUAL:r8", "BIM:i4", "UNIDADE:i4"},
                     {{1, 1, 1.0, 2.0, 3.0, 4.0, 5.0, 6, 1}}));
    f.courtSql(QStringLiteral("INSERT INTO TABANEXO16MOVIMENTO VALUES ('201406', 1, 5, 5, 5)"));
    // Both answers are yes, so the replace is accepted and the step then meets the missing A part.
    const ImportOutcome o = f.run(run({QStringLiteral("16"), QStringLiteral("11")}, 6, {true, true}));
    // The run ends instead of succeeding, and Annex 11, queued after it, never runs.
    EXPECT_EQ(o.result.outcome, RunOutcome::Ended);
    ASSERT_EQ(o.boxes.size(), 3);   // confirmation, replace question, the message; no summary
    EXPECT_EQ(o.boxes[2].icon, MsgIcon::None);
    EXPECT_EQ(o.boxes[2].text, QStringLiteral("Atualiza o Módulo do STN e gere o Anexo 02 da RGF!!!"));
    EXPECT_EQ(o.waits, QStringList{QStringLiteral("Importando Anx.16")});
    // The Annex 16 notice was ended even though the step stopped.
    EXPECT_EQ(o.waitsOpen, 0);
    // The earlier row survives although replacing was accepted, so nothing the step did was kept.
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT * FROM TABANEXO16MOVIMENTO")), QStringList{"201406|1|5|5|5"});
    EXPECT_TRUE(f.courtRows(QStringLiteral("SELECT * FROM TABANEXO11MOVIMENTO")).isEmpty());
}
