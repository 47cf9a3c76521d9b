// Annex 03: the choice, the printed report per month and its forecast period, the
// previous year's typed figures, updates in place, the state's fields left alone.
#include "ImportFixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Carriage return that joins the two lines of a question's text, as in "…Bimestre 04!!!\rDeseja
// substituir?".
const QString CR = QStringLiteral("\r");

// Builds a run that imports only annex 03. choice is the index of the source option picked in the
// choice box, answers feed the yes/no boxes in order, and bimester defaults to 4.
ImportRun rclRun(int choice, QList<bool> answers = {true}, int bimester = 4)
{
    ImportRun r;
    r.imports = {QStringLiteral("03")};
    r.choices = {choice};
    r.answers = answers;
    r.bimester = bimester;
    return r;
}

} // namespace

TEST(Annex03Import, ChoiceOfTheSourceIsAsked)
{
    ImportFixture f;
    // -1 is outside the two options offered, yet the run still ends in success and the table stays
    // empty.
    const ImportOutcome o = f.run(rclRun(-1));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    ASSERT_EQ(o.boxes.size(), 3);
    // boxes[1] is the choice box; its two options map to choice 0 (printed report) and choice 1
    // (typed previous-year figures).
    EXPECT_EQ(o.boxes[1].title, QStringLiteral("Escolha uma das opções para o Exportação"));
    EXPECT_EQ(o.boxes[1].text, QStringLiteral("RCL - Relatório Impresso ou RCL Digitada de Exercício Anterior..."));
    EXPECT_EQ(o.boxes[1].options, (QStringList{QStringLiteral("RCL - Relatório Impresso"),
                                               QStringLiteral("RCL - Exerc. Ant. Digitada na LC101")}));
    EXPECT_TRUE(f.courtRows(QStringLiteral("SELECT * FROM tabanexo03movimento")).isEmpty());
}

TEST(Annex03Import, MissingDocumentsAreToldAndTheRunGoesOn)
{
    // Each source has its own message, telling whether the annex must be printed on screen or
    // typed in the LC101 module.
    struct Case {
        int choice;
        QString message;
    };
    const Case cases[] = {
        {0, QStringLiteral("Dados para Receita Corrente Líquida não encontrado. Acesse o módulo LC101 e imprima o Anexo 3 "
                           "em tela.")},
        {1, QStringLiteral("Dados para Receita Corrente Líquida não encontrado. Acesse o módulo LC101 e digite os dados "
                           "do Anexo 3")},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case keeps the first case's run from leaving anything behind for the
        // second.
        ImportFixture f;
        const ImportOutcome o = f.run(rclRun(c.choice));
        EXPECT_EQ(o.result.outcome, RunOutcome::Success);
        // The missing document is reported as an error box at index 2, yet the outcome is still
        // success, so the run carries on past annex 03.
        ASSERT_EQ(o.boxes.size(), 4);
        EXPECT_EQ(o.boxes[2].icon, MsgIcon::Error);
        EXPECT_EQ(o.boxes[2].title, QStringLiteral("AVISO"));
        EXPECT_EQ(o.boxes[2].text, c.message);
    }
}

TEST(Annex03Import, PrintedReportFillsTwelveMonthsAndTheForecast)
{
    ImportFixture f;
    f.dropFile(QStringLiteral("RREO_ANEXO03_PRINT.XML"), netRevenueReport());
    // An existing row of March is updated; a state field is never touched.
    f.courtSql(QStringLiteral("INSERT INTO tabanexo03movimento VALUES ('1', '032014', 1), ('27', '032014', 5)"));
    // The second answer is yes to the replace question that the existing March rows raise in box
    // 2.
    const ImportOutcome o = f.run(rclRun(0, {true, true}));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    ASSERT_EQ(o.boxes.size(), 4);
    // The bimester in the question is zero-padded from rclRun's default of 4.
    EXPECT_EQ(o.boxes[2].text, QStringLiteral("Existem valores informados do exercício anterior no Anexo 03 do Kelu para "
                                              "o Bimestre 04!!!")
                                   + CR + QStringLiteral("Deseja substituir?"));
    // 13 waits, one for each of the 13 periods counted below, and all of them are closed again by
    // the end.
    EXPECT_EQ(o.waits.size(), 13);
    EXPECT_EQ(o.waitsOpen, 0);

    // 28 municipal fields x 13 periods, plus the state's row.
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT COUNT(*) FROM tabanexo03movimento")), QStringList{"365"});
    // Field 1 of March goes from 1 to 115 in place, while field 27 keeps the 5 it was given.
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT campo, valor FROM tabanexo03movimento WHERE anomes = '032014' AND "
                                         "campo IN ('1', '117', '118', '26', '27', '3') ORDER BY campo")),
              (QStringList{"1|115", "117|515", "118|415", "26|0", "27|5", "3|4515"}));
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT campo, valor FROM tabanexo03movimento WHERE anomes = '122014' AND "
                                         "campo IN ('1', '2')")),
              (QStringList{"1|124", "2|3024"}));
    // The forecast period is stored under 'PA' plus the two-digit bimester, here 'PA04'.
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT campo, valor FROM tabanexo03movimento WHERE anomes = 'PA04' AND "
                                         "campo IN ('1', '1713', '26') ORDER BY campo")),
              (QStringList{"1|1000.5", "1713|21000.5", "26|0"}));
    // The document file went into the database and took its imported name.
    EXPECT_EQ(f.storedNames(), QStringList{"RREO_ANEXO03_PRINT.XML"});
    EXPECT_TRUE(QFile::exists(f.dataDir() + QStringLiteral("_IMPORTADO_RREO_ANEXO03_PRINT.XML")));
}

TEST(Annex03Import, PreviousYearTypedFiguresFillTheMonthsOfThatYear)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO03_DADOS.XML"), netRevenueReport());
    // Choice 1 reads the typed document, which is stored in the database rather than dropped into
    // the data folder.
    const ImportOutcome o = f.run(rclRun(1));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    // 12 waits: one per month of the previous year, with no forecast period.
    EXPECT_EQ(o.waits.size(), 12);
    // The months are those of 2013, one year before the 2014 exercise.
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT DISTINCT anomes FROM tabanexo03movimento ORDER BY anomes")),
              (QStringList{"012013", "022013", "032013", "042013", "052013", "062013", "072013", "082013", "092013",
                           "102013", "112013", "122013"}));
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT valor FROM tabanexo03movimento WHERE anomes = '012013' AND campo = "
                                         "'11'")),
              QStringList{"201"});
}

TEST(Annex03Import, NoToTheQuestionWritesNothing)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO03_PRINT.XML"), netRevenueReport());
    f.courtSql(QStringLiteral("INSERT INTO tabanexo03movimento VALUES ('1', '012014', 7)"));
    // The second answer is no to the replace question, so the single existing row remains exactly
    // as it was and nothing is added.
    const ImportOutcome o = f.run(rclRun(0, {true, false}));
    EXPECT_EQ(o.result.outcome, RunOutcome::Success);
    EXPECT_EQ(f.courtRows(QStringLiteral("SELECT * FROM tabanexo03movimento")), QStringList{"1|012014|7"});
}
