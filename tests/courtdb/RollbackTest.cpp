// A court database that refuses a row in the middle of a step: the step is undone
// (the court's rows are exactly as before), the refusal is reported, the later steps
// still run and the summary says the run ended with errors.
#include "ImportFixture.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

TEST(ImportRollback, RefusedRowUndoesItsStepAndTheSummarySaysErrors)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO07.XML"),
            document({"tipoentidade:string", "nome:string", "rp_ant:r8", "rp_exer:r8", "rp_canc:r8", "rp_pago:r8",
                      "rp_apagar:r8", "rpn_ant:r8", "rpn_exer:r8", "rpn_canc:r8", "rpn_pago:r8", "rpn_apagar:r8"},
                     {{"E", "PREFEITURA", 1.0}}));
    QList<QVariantList> rows;
    for (int seq = 1; seq <= 20; ++seq)
        rows << QVariantList{seq, seq * 1.0, 0.0};
    f.store(QStringLiteral("RGF_ANEXO01_PRINT.XML"), document({"SEQ:i4", "TOTAL:r8", "RESTOS:r8"}, rows));
    // Rows already there for this bimester and another; the court refuses field 12.
    f.courtSql(QStringLiteral("INSERT INTO TABANEXO15MOVIMENTO VALUES ('201406', 1, 11, 1), ('201406', 2, 22, 2), "
                              "('201405', 1, 5, 5)"));
    f.courtSql(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON TABANEXO15MOVIMENTO WHEN NEW.CAMPO = 12 "
                              "BEGIN SELECT RAISE(ABORT, 'campo bloqueado'); END"));
    const QString all = QStringLiteral("SELECT * FROM TABANEXO15MOVIMENTO ORDER BY BimReferencia, CAMPO");
    const QStringList before = f.courtRows(all);

    ImportRun r;
    r.imports = {QStringLiteral("07"), QStringLiteral("15")};
    r.answers = {true, true};
    const ImportOutcome o = f.run(r);

    EXPECT_EQ(o.result.outcome, RunOutcome::WithErrors);
    EXPECT_EQ(f.courtRows(all), before);
    EXPECT_EQ(o.waitsOpen, 0);
    ASSERT_EQ(o.boxes.size(), 4);   // confirmation, replace question, the refusal, the summary
    EXPECT_EQ(o.boxes[2].icon, MsgIcon::Error);
    EXPECT_EQ(o.boxes[2].title, QStringLiteral("Erro"));
    EXPECT_TRUE(o.boxes[2].text.startsWith(QStringLiteral("O banco do Kelu recusou a gravação (campo 12) do Anexo 15:\r")))
        << o.boxes[2].text.toStdString();
    EXPECT_TRUE(o.boxes[2].text.contains(QStringLiteral("campo bloqueado")));
    EXPECT_TRUE(o.boxes[2].text.endsWith(QStringLiteral("A importação do Anexo 15 foi desfeita; os dados do Kelu para ele "
                                                        "ficaram como estavam.")));
    EXPECT_EQ(o.boxes[3].title, QStringLiteral("ERRO"));
    EXPECT_EQ(o.boxes[3].text, QStringLiteral("Arquivos Gerados com Erro!\rImportação do Anexo 07: importado.\r"
                                              "Importação do Anexo 15: falhou."));
    // The step before it was written.
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT SEQ, orgao FROM TABANEXO07MOVIMENTO")), QStringList{"1|PREFEITURA"});
}

TEST(ImportRollback, RefusedMonthOfAnnex03UndoesThatMonthOnly)
{
    ImportFixture f;
    QStringList fields = {"SEQ:i4"};
    for (int n = 13; n <= 24; ++n)
        fields << QStringLiteral("VALOR%1:r8").arg(n);
    fields << QStringLiteral("PREV_ATUAL:r8");
    QVariantList row{1};
    for (int n = 13; n <= 25; ++n)
        row << double(n);
    f.store(QStringLiteral("RREO_ANEXO03_PRINT.XML"), document(fields, {row}));
    f.courtSql(QStringLiteral("INSERT INTO tabanexo03movimento VALUES ('1', '032014', 1)"));
    f.courtSql(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON tabanexo03movimento WHEN NEW.anomes = '032014' "
                              "BEGIN SELECT RAISE(ABORT, 'mês fechado'); END"));
    ImportRun r;
    r.imports = {QStringLiteral("03")};
    r.choices = {0};
    r.answers = {true, true};
    const ImportOutcome o = f.run(r);
    EXPECT_EQ(o.result.outcome, RunOutcome::WithErrors);
    ASSERT_EQ(o.boxes.size(), 5);   // confirmation, choice, replace question, the refusal, the summary
    EXPECT_TRUE(o.boxes[3].text.startsWith(QStringLiteral("O banco do Kelu recusou a gravação (campo 1 de 032014) do "
                                                          "Anexo 03:\r")))
        << o.boxes[3].text.toStdString();
    EXPECT_TRUE(o.boxes[3].text.endsWith(QStringLiteral("A gravação do período 032014 do Anexo 03 foi desfeita e os "
                                                        "períodos seguintes não foram importados; os períodos "
                                                        "anteriores ficaram gravados.")));
    // January and February were written; March is as it was; nothing after it.
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT anomes, COUNT(*) FROM tabanexo03movimento GROUP BY anomes ORDER BY "
                                         "anomes")),
              (QStringList{"012014|28", "022014|28", "032014|1"}));
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT valor FROM tabanexo03movimento WHERE anomes = '032014'")),
              QStringList{"1"});
}
