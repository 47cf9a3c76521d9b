// The import preconditions: the confirmation, the court database path, the document
// checks in their order, each stopping the run before anything is written.
#include "ImportFixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// The message boxes separate their lines with a carriage return, so every expected text made of
// several parts is joined with this.
const QString CR = QStringLiteral("\r");
// This question is asked first whenever at least one import is ticked. It is the only box when
// answered No, and it is box 0 in every document-check case.
const QString kConfirm = QStringLiteral("Para efetuar a importação dos anexos para o Kelu é necessário gerar os anexos "
                                        "da RGF e RREO!!!")
    + CR + QStringLiteral("Caso já tenha efetuado continue, caso contrário, efetue a geração!!!") + CR
    + QStringLiteral("Deseja Continuar?");

// Builds a one-row Annex 05 document whose bimestre and unidade columns are what the checks
// compare. For example, rreo05(6, 1000) in bimester 6 stops with the units warning, while
// rreo05(6, 1) passes.
MemTable rreo05(int bimestre, int unidade)
{
    return document({"LINHAZQ:i4", "exer_ant:r8", "bim_ant:r8", "bim_atual:r8", "bimestre:i4", "unidade:i4"},
                    {{1, 1.0, 2.0, 3.0, bimestre, unidade}});
}

// Builds a one-row RGF Annex 02 B document for the Annex 16 check. Tipo "M" gives the Semestral
// warning. Semestre 1 asked in bimester 6 gives the Semestre warning. Unidade 1000 in bimester 3
// gives the Unidade warning.
MemTable rgf02b(const QString& tipo, int semestre, int unidade)
{
    return document({"ORDEM:i4", "Exer_ant:r8", "quadr1:r8", "quadr2:r8", "tipogeracao:string", "semestre:i4",
                     "unidade:i4"},
                    {{1, 1.0, 2.0, 3.0, tipo, semestre, unidade}});
}

// Builds an expected RREO warning: kelu is the court annex, annex is the RREO annex to generate,
// and units swaps the bare "!!!" for the R$ 1 tail. For example, rreo("11", "8", false) is Annex
// 11's warning about RREO Annex 08.
QString rreo(const QString& kelu, const QString& annex, bool units)
{
    return QStringLiteral("Para efetuar a importação para o Anexo %1 do Kelu é necessário efetuar a Geração do Anexo %2 "
                          "do RREO (Port.637) para o Bimestre de Referência")
               .arg(kelu, annex)
        + (units ? QStringLiteral(" em Unidade (R$ 1)!!!") : QStringLiteral("!!!"));
}

} // namespace

TEST(ImportPreconditions, NoImportTickedAsksNothing)
{
    ImportFixture f;
    f.setCourtPath(QString());
    // A default ImportRun ticks no import, so neither the confirmation nor the empty court path is
    // looked at. The single box is the success summary.
    const ImportOutcome o = f.run({});
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    ASSERT_EQ(o.boxes.size(), 1);
    EXPECT_EQ(o.boxes[0].text, QStringLiteral("Arquivos Gerados com Sucesso!"));
}

// The court path is empty here, yet the only box is the confirmation. This shows the question
// comes before the path is read, so a No stops the run without the path warning.
TEST(ImportPreconditions, NoToTheConfirmationEndsTheRunBeforeThePathIsRead)
{
    ImportFixture f;
    f.setCourtPath(QString());
    ImportRun r;
    r.imports = {QStringLiteral("05")};
    r.answers = {false};
    const ImportOutcome o = f.run(r);
    EXPECT_EQ(o.result.outcome, RunOutcome::Stopped);
    ASSERT_EQ(o.boxes.size(), 1);
    EXPECT_TRUE(o.boxes[0].question);
    EXPECT_EQ(o.boxes[0].title, QStringLiteral("Aviso"));
    EXPECT_EQ(o.boxes[0].text, kConfirm);
}

TEST(ImportPreconditions, CourtPathMustBeInformedAndExist)
{
    struct Case {
        const char* name;
        QString path;
        QString message;
    };
    // Three spaces count as not informed, the same as an empty path, while a well-formed path to
    // an absent file gets the "Inválido" message instead.
    const Case cases[] = {
        {"blank", QStringLiteral("   "),
         QStringLiteral("Caminho do banco do Kelu não informado!!!Clique no botão \"Import.Kelu\" e informe!!!")},
        {"missing file", QStringLiteral("/nao/existe/Kelu.mdb"),
         QStringLiteral("Caminho do banco do Kelu Inválido!!!Clique no botão \"Import.Kelu\" e informe!!!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportFixture f;
        f.setCourtPath(c.path);
        ImportRun r;
        r.imports = {QStringLiteral("07")};
        // An annex to generate is ticked, so the empty outputFiles shows the path check stops the
        // run before generation writes anything.
        r.annexes = {QStringLiteral("REC")};
        r.answers = {true};
        const ImportOutcome o = f.run(r);
        EXPECT_EQ(o.result.outcome, RunOutcome::Stopped);
        ASSERT_EQ(o.boxes.size(), 2);
        EXPECT_EQ(o.boxes[1].icon, MsgIcon::Warning);
        EXPECT_EQ(o.boxes[1].title, QStringLiteral("Atenção"));
        EXPECT_EQ(o.boxes[1].text, c.message);
        EXPECT_TRUE(o.outputFiles.isEmpty());
    }
}

// Each case gives the stored documents, the bimester and the warnings expected after the
// confirmation, in order; stops says whether the run must end Stopped. The two Annex 06 cases show
// a warning that does not stop by itself: in units the run goes on, in thousands the units warning
// follows and stops it.
TEST(ImportPreconditions, DocumentChecksInTheirOrder)
{
    // The shared start of the Annex 16 warnings; each case appends the tail naming RREO or RGF and
    // what is wrong.
    const QString rgf = QStringLiteral("Para efetuar a importação para o Anexo 16 do Kelu é necessário efetuar a Geração "
                                       "do Anexo 02 do ");
    struct Case {
        const char* name;
        QStringList imports;
        int bimester;
        QList<QPair<QString, MemTable>> docs;
        QStringList warnings;   // after the confirmation
        bool stops;
    };
    // BIM 6 against an asked bimester 5 gives Annex 11 its warning about RREO Annex 08.
    const MemTable anexo08 = document({"LINHARR:i4", "BIM:i4", "UNIDADE:i4"}, {{1, 6, 1}});
    // Bim 2 is accepted with bimester 1 asked, so Annex 12's bimester column is not compared with
    // the run's.
    const MemTable anexo12 = document({"LINHAZQ:i4", "bim:i4", "unidade:i4"}, {{1, 2, 1}});
    // In the second case the bimester mismatch is reported with the plain warning and stops the
    // run, so the units check on the same document is never reached.
    const Case cases[] = {
        {"05 missing", {"05"}, 6, {}, {rreo("05", "05", false)}, true},
        {"05 of bimester 3 while 2 is asked, in thousands: the bimester warning",
         {"05"}, 2, {{"RREO_ANEXO05.XML", rreo05(3, 1000)}}, {rreo("05", "05", false)}, true},
        {"05 in thousands", {"05"}, 6, {{"RREO_ANEXO05.XML", rreo05(6, 1000)}}, {rreo("05", "05", true)}, true},
        {"05 passes, 06 missing", {"05", "06"}, 6, {{"RREO_ANEXO05.XML", rreo05(6, 1)}}, {rreo("06", "06", false)},
         true},
        {"06 without bimestre: told to update, then the unit", {"06"}, 6,
         {{"RREO_ANEXO06.XML", document({"LINHAZQ:i4", "unidade:i4"}, {{1, 1000}})}},
         {QStringLiteral("Efetue a atualização do Módulo RREO e gere o Anexo VI novamente!!!"), rreo("06", "06", true)},
         true},
        {"06 without bimestre in units goes on", {"06"}, 6,
         {{"RREO_ANEXO06.XML", document({"LINHAZQ:i4", "unidade:i4"}, {{1, 1}})}},
         {QStringLiteral("Efetue a atualização do Módulo RREO e gere o Anexo VI novamente!!!")}, false},
        {"11 of another bimester", {"11"}, 5, {{"RREO_ANEXO08.XML", anexo08}}, {rreo("11", "8", false)}, true},
        {"12 missing", {"12"}, 6, {}, {rreo("12", "12", false)}, true},
        {"12 with bim 2 is taken in any bimester", {"12"}, 1, {{"RREO_ANEXO12.XML", anexo12}}, {}, false},
        {"16 monthly", {"16"}, 6, {{"RGF_ANEXO02_B_MA.XML", rgf02b("M", 2, 1)}},
         {rgf + QStringLiteral("RREO (Port.462) com o tipo Semestral!!!")}, true},
        {"16 first semester in bimester 6", {"16"}, 6, {{"RGF_ANEXO02_B_MA.XML", rgf02b("S", 1, 1)}},
         {rgf + QStringLiteral("RREO (Port.462) para o Semestre de Referência!!!")}, true},
        {"16 in thousands", {"16"}, 3, {{"RGF_ANEXO02_B_MA.XML", rgf02b("S", 1, 1000)}},
         {rgf + QStringLiteral("RREO (Port.462) para o Bimestre de Referência em Unidade (R$ 1)!!!")}, true},
        {"16 missing in bimester 3", {"16"}, 3, {}, {rgf + QStringLiteral("RGF (Port.462) para o Bimestre de Referência!!!")},
         true},
        {"16 not checked in bimester 2", {"16"}, 2, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportFixture f;
        for (const auto& d : c.docs)
            f.store(d.first, d.second);
        ImportRun r;
        r.imports = c.imports;
        r.bimester = c.bimester;
        r.answers = {true};
        const ImportOutcome o = f.run(r);
        ASSERT_GE(o.boxes.size(), 1);
        EXPECT_EQ(o.boxes[0].text, kConfirm);
        QStringList warnings;
        // Only boxes with the warning icon after the confirmation are collected, so questions and
        // other boxes stay out of the comparison.
        for (int i = 1; i < o.boxes.size(); ++i)
            if (o.boxes[i].icon == MsgIcon::Warning)
                warnings << o.boxes[i].text;
        EXPECT_EQ(warnings, c.warnings);
        // A case that goes on may end in success or with errors; only Stopped is ruled out.
        if (c.stops)
            EXPECT_EQ(o.result.outcome, RunOutcome::Stopped);
        else
            EXPECT_NE(o.result.outcome, RunOutcome::Stopped);
    }
}

// A document without a field the check reads makes the run Failed rather than Stopped, with an
// error naming both the document and the missing field. Here Annex 05 has unidade but no bimestre.
TEST(ImportPreconditions, DocumentWithoutACheckedFieldIsNamed)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO05.XML"), document({"LINHAZQ:i4", "unidade:i4"}, {{1, 1}}));
    ImportRun r;
    r.imports = {QStringLiteral("05")};
    r.answers = {true};
    const ImportOutcome o = f.run(r);
    EXPECT_EQ(o.result.outcome, RunOutcome::Failed);
    EXPECT_EQ(o.result.error, QStringLiteral("O documento RREO_ANEXO05.XML não tem o campo \"bimestre\". Atualize o "
                                             "módulo que o gera e gere-o novamente."));
}

TEST(ImportPreconditions, CourtFileOfAnUnknownKindIsNamed)
{
    ImportFixture f;
    const QString path = f.fixture().root() + QStringLiteral("/Outro.mdb");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file exists, so the path check passes, but its bytes are plain text, so opening it
        // as a court database fails.
        file.write("isto não é um banco de dados");
    }
    f.setCourtPath(path);
    // The Annex 07 document has its columns and no rows. The failure still comes, so the court
    // file is opened even for this empty document.
    f.store(QStringLiteral("RREO_ANEXO07.XML"), document({"tipoentidade:string", "nome:string"}, {}));
    ImportRun r;
    r.imports = {QStringLiteral("07")};
    r.answers = {true};
    const ImportOutcome o = f.run(r);
    EXPECT_EQ(o.result.outcome, RunOutcome::Failed);
    // The error ended the import: the message says so after the error itself.
    EXPECT_EQ(o.result.error, QStringLiteral("O arquivo %1 não é um banco de dados do Kelu que este programa saiba abrir "
                                             "(nem SQLite nem Access).\rImportação do Anexo 07: falhou.")
                                  .arg(path));
}
