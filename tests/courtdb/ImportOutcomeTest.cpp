// The summary of a run with imports ticked says what became of each, in the order of
// the steps: imported, not imported by the person's choice (No to the replace
// question, the Annex 03 choice closed), nothing to import (no bank account moved,
// Annex 16 outside the 3rd and 6th bimesters), failed (a row the court refused).
#include "ImportFixture.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

MemTable rgfAnexo01()
{
    QList<QVariantList> rows;
    for (int seq = 1; seq <= 20; ++seq)
        rows << QVariantList{seq, seq * 1.0, 0.0};
    return document({"SEQ:i4", "TOTAL:r8", "RESTOS:r8"}, rows);
}

} // namespace

TEST(ImportOutcome, ImportedDeclinedByTheChoiceAndNothingToImport)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO07.XML"), oneBodyAnnex07());
    ImportRun r;
    r.imports = {QStringLiteral("26"), QStringLiteral("07"), QStringLiteral("03")};
    r.answers = {true};
    r.choices = {-1};   // the Annex 03 choice closed
    const ImportOutcome o = f.run(r);
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    ASSERT_FALSE(o.boxes.isEmpty());
    EXPECT_EQ(o.boxes.last().text, QStringLiteral("Arquivos Gerados com Sucesso!\r"
                                                  "Importação do Anexo 03: não importado, por escolha do usuário.\r"
                                                  "Importação do Anexo 07: importado.\r"
                                                  "Importação do Anexo 26: nada a importar."));
    ASSERT_EQ(o.result.imports.size(), 3);
    EXPECT_EQ(o.result.imports[0].status, tcezq::ImportStatus::Declined);
    EXPECT_EQ(o.result.imports[1].status, tcezq::ImportStatus::Imported);
    EXPECT_EQ(o.result.imports[2].status, tcezq::ImportStatus::NothingToImport);
}

TEST(ImportOutcome, NoToTheReplaceQuestionAndARefusedRow)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO07.XML"), oneBodyAnnex07());
    f.store(QStringLiteral("RGF_ANEXO01_PRINT.XML"), rgfAnexo01());
    f.courtSql(QStringLiteral("INSERT INTO TABANEXO07MOVIMENTO (BimReferencia, SEQ, orgao) VALUES ('201406', 1, "
                              "'ANTERIOR')"));
    f.courtSql(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON TABANEXO15MOVIMENTO WHEN NEW.CAMPO = 12 "
                              "BEGIN SELECT RAISE(ABORT, 'campo bloqueado'); END"));
    ImportRun r;
    r.imports = {QStringLiteral("15"), QStringLiteral("07")};
    r.answers = {true, false};   // the confirmation; keep Annex 07's rows
    const ImportOutcome o = f.run(r);
    EXPECT_EQ(o.result.outcome, RunOutcome::WithErrors);
    ASSERT_FALSE(o.boxes.isEmpty());
    EXPECT_EQ(o.boxes.last().text, QStringLiteral("Arquivos Gerados com Erro!\r"
                                                  "Importação do Anexo 07: não importado, por escolha do usuário.\r"
                                                  "Importação do Anexo 15: falhou."));
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT orgao FROM TABANEXO07MOVIMENTO")), QStringList{"ANTERIOR"});
}

TEST(ImportOutcome, Annex16OutsideItsBimestersHasNothingToImport)
{
    ImportFixture f;
    ImportRun r;
    r.imports = {QStringLiteral("16")};
    r.bimester = 2;
    r.answers = {true};
    const ImportOutcome o = f.run(r);
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    ASSERT_FALSE(o.boxes.isEmpty());
    EXPECT_EQ(o.boxes.last().text,
              QStringLiteral("Arquivos Gerados com Sucesso!\rImportação do Anexo 16: nada a importar."));
}
