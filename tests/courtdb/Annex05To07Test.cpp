// Annexes 05, 06 and 07: field maps, line 11 for field 13, the fiscal target, sums
// per line, the typed field 43, the numbering of bodies, and the replace question.
#include "ImportFixture.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

const QString CR = QStringLiteral("\r");

// Builds an in-memory annex 05 document; each column is named with its type after the colon.
MemTable anexo05(const QList<QVariantList>& rows)
{
    return document({"LINHAZQ:i4", "exer_ant:r8", "bim_ant:r8", "bim_atual:r8", "bimestre:i4", "unidade:i4"}, rows);
}

// A one-row, one-column document holding the fiscal target.
MemTable metaFiscal(double valor)
{
    return document({"valor:r8"}, {{valor}});
}

// Builds a run that imports one annex; answers feed the yes/no boxes in order, defaulting to a
// single yes.
ImportRun run(const QString& annex, QList<bool> answers = {true})
{
    ImportRun r;
    r.imports = {annex};
    r.answers = answers;
    return r;
}

} // namespace

TEST(Annex05Import, FieldMapsLine11ForField13AndTheFiscalTarget)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO05.XML"),
            anexo05({{1, 1000.5, 2000.25, 3000.75, 6, 1}, {11, 11.0, 12.0, 13.0, 6, 1}, {7, QVariant(), 5.0, 6.0, 6, 1}}));
    f.store(QStringLiteral("RREO_ANEXO05_METAFISCAL.XML"), metaFiscal(-4321.09));
    const ImportOutcome o = f.run(run(QStringLiteral("05")));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    EXPECT_EQ(o.waits, QStringList{QStringLiteral("Importando Anx.05")});
    EXPECT_EQ(o.waitsOpen, 0);
    const QStringList rows = f.courtRows(QStringLiteral(
        "SELECT BimReferencia, campo, em31dezanoanterior, bimanterior, bimatual FROM TABANEXO05MOVIMENTO ORDER BY campo"));
    // 24 rows: every field from 1 to 24 is written, and a field with no line in the document gets
    // zeros, as field 2 shows.
    ASSERT_EQ(rows.size(), 24);
    EXPECT_EQ(rows[0], QStringLiteral("201406|1|1000.5|2000.25|3000.75"));
    EXPECT_EQ(rows[1], QStringLiteral("201406|2|0|0|0"));
    EXPECT_EQ(rows[6], QStringLiteral("201406|7|NULL|5|6"));   // an empty value stays empty
    EXPECT_EQ(rows[10], QStringLiteral("201406|11|11|12|13"));
    EXPECT_EQ(rows[12], QStringLiteral("201406|13|11|12|13"));
    // Field 22 takes the fiscal target only in its current-bimester column, sign kept, with zeros
    // in the other two.
    EXPECT_EQ(rows[21], QStringLiteral("201406|22|0|0|-4321.09"));
}

TEST(Annex05Import, Field22WithALineOfItsOwnKeepsIt)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO05.XML"), anexo05({{22, 1.0, 2.0, 3.0, 6, 1}, {13, 7.0, 8.0, 9.0, 6, 1}}));
    f.store(QStringLiteral("RREO_ANEXO05_METAFISCAL.XML"), metaFiscal(999.0));
    f.run(run(QStringLiteral("05")));
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT campo, em31dezanoanterior, bimanterior, bimatual FROM "
                                         "TABANEXO05MOVIMENTO WHERE campo IN (13, 22) ORDER BY campo")),
              (QStringList{QStringLiteral("13|7|8|9"), QStringLiteral("22|1|2|3")}));
}

TEST(Annex05Import, ReplaceQuestionNoLeavesTheRowsYesReplacesThem)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO05.XML"), anexo05({{1, 1.0, 2.0, 3.0, 6, 1}}));
    f.store(QStringLiteral("RREO_ANEXO05_METAFISCAL.XML"), metaFiscal(0));
    // Two rows in different bimesters; only 201406 matches the run, and that is what raises the
    // question.
    f.courtSql(QStringLiteral("INSERT INTO TABANEXO05MOVIMENTO VALUES ('201406', 1, 9, 9, 9), ('201405', 1, 8, 8, 8)"));
    const QString question = QStringLiteral("Existem valores informados no Anexo 05 do Kelu para o Bimestre 06!!!") + CR
        + QStringLiteral("Deseja substituir?");

    const ImportOutcome no = f.run(run(QStringLiteral("05"), {true, false}));
    EXPECT_EQ(no.result.outcome, RunOutcome::Success);
    ASSERT_EQ(no.boxes.size(), 3);
    EXPECT_EQ(no.boxes[1].title, QStringLiteral("Atenção"));
    EXPECT_EQ(no.boxes[1].text, question);
    // A no means no wait is opened and nothing is written or deleted.
    EXPECT_TRUE(no.waits.isEmpty());
    const QString all = QStringLiteral("SELECT * FROM TABANEXO05MOVIMENTO ORDER BY BimReferencia, campo");
    EXPECT_EQ(f.courtRows(all), (QStringList{QStringLiteral("201405|1|8|8|8"), QStringLiteral("201406|1|9|9|9")}));

    const ImportOutcome yes = f.run(run(QStringLiteral("05"), {true, true}));
    EXPECT_EQ(yes.result.outcome, RunOutcome::Success);
    const QStringList rows = f.courtRows(all);
    // 25 rows = the kept 201405 row plus 24 new rows for 201406, which replace the old 201406 row.
    ASSERT_EQ(rows.size(), 25);
    EXPECT_EQ(rows[0], QStringLiteral("201405|1|8|8|8"));
    EXPECT_EQ(rows[1], QStringLiteral("201406|1|1|2|3"));
}

TEST(Annex06Import, SumsTheLinesOfAFieldAndTakesField43FromTheTypedDocument)
{
    ImportFixture f;
    const QStringList fields = {"LINHAZQ:i4", "prev_atual:fixed", "PERIODO:fixed", "acumulada:fixed",
                                "rp_nao_processado:fixed", "acum_anter:fixed", "rp_nao_processado_anter:fixed",
                                "bimestre:i4", "unidade:i4"};
    f.store(QStringLiteral("RREO_ANEXO06.XML"),
            document(fields, {{5, "100.10", "1", "2", "3", "4", "5", 6, 1},
                              {5, "200.20", QVariant(), "2", "3", "4", "5", 6, 1},
                              {5, "0.01", "1", "2", "3", "4", "5", 6, 1},
                              {43, "7", "7", "7", "7", "7", "7", 6, 1},
                              {8, "-1.5", "0", "0", "0", "0", "0", 6, 1}}));
    f.store(QStringLiteral("RREO_ANEXO06_DIG.XML"),
            document({"NORDE:string", "valor01:string"}, {{"A", "1.00"}, {"M", "1234.56"}, {"M", "9"}}));
    const ImportOutcome o = f.run(run(QStringLiteral("06")));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    const QStringList rows = f.courtRows(QStringLiteral("SELECT * FROM TABANEXO06MOVIMENTO ORDER BY campo"));
    ASSERT_EQ(rows.size(), 45);
    EXPECT_EQ(rows[4], QStringLiteral("201406|5|300.31|2|6|9|12|15"));
    EXPECT_EQ(rows[7], QStringLiteral("201406|8|-1.5|0|0|0|0|0"));
    EXPECT_EQ(rows[0], QStringLiteral("201406|1|0|0|0|0|0|0"));
    EXPECT_EQ(rows[42], QStringLiteral("201406|43|0|0|1234.56|0|0|0"));
}

// Three rows of one line, one holding 0.125: the six sums are exact (303.455, not the
// 303.46 of amounts rounded to the cent before they are added), whether the document
// keeps its amounts as decimal text or as floating values.
TEST(Annex06Import, SumsKeepEveryDecimalOfTheDocuments)
{
    // The same data is stored once as decimal text ("fixed") and once as doubles ("r8").
    for (const char* kind : {"fixed", "r8"}) {
        SCOPED_TRACE(kind);
        ImportFixture f;
        QStringList fields = {QStringLiteral("LINHAZQ:i4")};
        for (const char* column : {"prev_atual", "PERIODO", "acumulada", "rp_nao_processado", "acum_anter",
                                   "rp_nao_processado_anter"})
            fields << QStringLiteral("%1:%2").arg(QLatin1String(column), QLatin1String(kind));
        fields << QStringLiteral("bimestre:i4") << QStringLiteral("unidade:i4");
        const bool text = QLatin1String(kind) == QLatin1String("fixed");
        // Turns one literal into the column's form: the text itself, or its value parsed as a
        // double.
        auto amount = [text](const char* value) {
            return text ? QVariant(QString::fromLatin1(value)) : QVariant(QByteArray(value).toDouble());
        };
        QList<QVariantList> rows;
        for (const char* value : {"101.11", "202.22", "0.125"})
            rows << QVariantList{12, amount(value), amount(value), amount(value), amount(value), amount(value),
                                 amount(value), 6, 1};
        f.store(QStringLiteral("RREO_ANEXO06.XML"), document(fields, rows));
        f.store(QStringLiteral("RREO_ANEXO06_DIG.XML"), document({"NORDE:string", "valor01:string"}, {{"M", "0.125"}}));
        const ImportOutcome o = f.run(run(QStringLiteral("06")));
        EXPECT_EQ(o.result.outcome, RunOutcome::Success);
        const QStringList stored = f.courtRows(QStringLiteral("SELECT * FROM TABANEXO06MOVIMENTO ORDER BY campo"));
        ASSERT_EQ(stored.size(), 45);
        EXPECT_EQ(stored[11], QStringLiteral("201406|12|303.455|303.455|303.455|303.455|303.455|303.455"));
        // Field 43 keeps the typed 0.125 in its third column with all three decimals.
        EXPECT_EQ(stored[42], QStringLiteral("201406|43|0|0|0.125|0|0|0"));
    }
}

TEST(Annex07Import, OneRowPerBodyNumberedWithoutTheEmptyKinds)
{
    ImportFixture f;
    const QStringList fields = {"tipoentidade:string", "nome:string", "rp_ant:r8",  "rp_exer:r8",  "rp_canc:r8",
                                "rp_pago:r8",          "rp_apagar:r8", "rpn_ant:r8", "rpn_exer:r8", "rpn_canc:r8",
                                "rpn_pago:r8",         "rpn_apagar:r8"};
    // The TOTAL row has an empty kind and is dropped. The other four rows are numbered 1 to 4 in
    // document order, and their kinds show up as 1 (E), 2 (L), NULL (X) and 5 (I).
    f.store(QStringLiteral("RREO_ANEXO07.XML"),
            document(fields, {{"E", "PREFEITURA", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                              {"", "TOTAL", 99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
                              {"L", "CÂMARA", 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0.25},
                              {"X", "OUTRO", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                              {"I", "INSTITUTO", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    const ImportOutcome o = f.run(run(QStringLiteral("07")));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT * FROM TABANEXO07MOVIMENTO ORDER BY SEQ")),
              (QStringList{QStringLiteral("201406|1|1|PREFEITURA|1|2|3|4|5|6|7|8|9|10"),
                           QStringLiteral("201406|2|2|CÂMARA|1.5|0|0|0|0|0|0|0|0|0.25"),
                           QStringLiteral("201406|3|NULL|OUTRO|0|0|0|0|0|0|0|0|0|0"),
                           QStringLiteral("201406|4|5|INSTITUTO|0|0|0|0|0|0|0|0|0|0")}));
}

TEST(Annex07Import, MissingDocumentEndsTheRunNamingIt)
{
    ImportFixture f;
    // An existing row of the bimester; the yes answer lets the import delete it before the missing
    // document stops the run.
    f.courtSql(QStringLiteral("INSERT INTO TABANEXO07MOVIMENTO (BimReferencia, SEQ, orgao) VALUES ('201406', 1, 'X')"));
    const ImportOutcome o = f.run(run(QStringLiteral("07"), {true, true}));
    EXPECT_EQ(o.result.outcome, RunOutcome::Failed);
    EXPECT_TRUE(o.result.error.startsWith(QStringLiteral("O documento RREO_ANEXO07.XML não foi encontrado")))
        << o.result.error.toStdString();
    EXPECT_EQ(o.waitsOpen, 0);
    // The delete was undone with the step.
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT BimReferencia, SEQ, orgao FROM TABANEXO07MOVIMENTO")),
              QStringList{QStringLiteral("201406|1|X")});
}
