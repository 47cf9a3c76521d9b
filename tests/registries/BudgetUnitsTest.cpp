// BudgetUnitsWindow without the window: the units listed, the law typed and saved.
#include "RegistryTestSupport.h"
#include "registries/BudgetUnits.h"
#include "registries/EntryCheck.h"

#include <QDate>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Three units for the listing and saving tests. The PODER '99' row is the one the listing test
// expects to be left out. Row order after load follows NOME, so GABINETE (ORGAO 001) is row 0 and
// SECRETARIA DE FAZENDA (ORGAO 002) is row 1.
const QString kUnits = QStringLiteral(
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, DT_INSERIR) "
    "VALUES ('01', '002', '01', 'SECRETARIA DE FAZENDA', '0100201', '02.01.2014');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('01', '001', '01', 'GABINETE');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('99', '999', '99', 'AJUSTES');");

// Reads each unit back as ORGAO|LEI_NUMERO|DT_LEI in ORGAO order, so the first line is always
// GABINETE (001) whatever the model's own row order. The expectations show rowsOf writing NULL for
// empty columns and dates as yyyy-MM-dd.
const QString kLaws = QStringLiteral("SELECT ORGAO, LEI_NUMERO, DT_LEI FROM TABUNIDADE ORDER BY ORGAO");

// Sets up a database exception and a BEFORE UPDATE trigger on TABUNIDADE that refuses any update
// setting LEI_NUMERO to 999, with the text 'Lei não aceita'. The failed-confirm test expects that
// text inside its error box.
const QString kRefuseLaw77 = QStringLiteral(
    "CREATE EXCEPTION E_LEI 'Lei não aceita';"
    "SET TERM ^ ;"
    "CREATE TRIGGER TABUNIDADE_LEI FOR TABUNIDADE BEFORE UPDATE AS BEGIN "
    "IF (NEW.LEI_NUMERO = 999) THEN EXCEPTION E_LEI; END^"
    "SET TERM ; ^");

} // namespace

TEST(BudgetUnits, ListsUnitsByNameWithoutPower99)
{
    FixtureDb f(kUnits);
    RecordingDialogs dialogs;
    BudgetUnits model(f.db(), dialogs);
    model.load();
    // The PODER 99 unit is not listed, so three inserted rows give two, ordered by name rather
    // than by ORGAO.
    ASSERT_EQ(model.rows().rowCount(), 2);
    EXPECT_EQ(model.rows().text(0, "NOME"), "GABINETE");
    EXPECT_EQ(model.rows().text(1, "NOME"), "SECRETARIA DE FAZENDA");
}

TEST(BudgetUnits, ConfirmedLawIsStoredSilently)
{
    FixtureDb f(kUnits);
    RecordingDialogs dialogs;
    BudgetUnits model(f.db(), dialogs);
    model.load();
    ASSERT_TRUE(model.beginChange());
    // Row 1 in name order is the ORGAO 002 unit, which is why the law appears on the 002 line
    // below and the other two stay NULL.
    model.post(1, "1234", QDate(2013, 12, 20));
    EXPECT_TRUE(model.confirmChanges().ok());
    // A successful save of this registry shows no box at all.
    EXPECT_TRUE(dialogs.boxes.isEmpty());
    EXPECT_EQ(model.mode(), EditMode::Browse);
    EXPECT_EQ(rowsOf(f.db(), kLaws), QStringList({"001|NULL|NULL", "002|1234|2013-12-20", "999|NULL|NULL"}));
}

TEST(BudgetUnits, AFailedConfirmKeepsTheTypedLawPending)
{
    FixtureDb f(kUnits);
    f.run(kRefuseLaw77);
    RecordingDialogs dialogs;
    BudgetUnits model(f.db(), dialogs);
    model.load();
    ASSERT_TRUE(model.beginChange());
    // Row 0 is GABINETE, ORGAO 001, so the trigger's refusal falls on that unit.
    model.post(0, "999", QDate(2014, 1, 5));   // refused by the database
    EXPECT_EQ(model.confirmChanges().failed, 1);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    // The box text is a fixed header whose parts are separated by \r, followed by the reason the
    // database gave.
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Erro ao Gravar os Dados!!!\rOcorreram Problemas...\r"));
    EXPECT_TRUE(dialogs.boxes[0].text.contains("Lei não aceita")) << dialogs.boxes[0].text.toStdString();
    // After the refusal the model stays in Change mode and keeps the typed number and date, so the
    // user can correct them without typing them again.
    EXPECT_EQ(model.mode(), EditMode::Change);
    EXPECT_EQ(model.rows().text(0, "LEI_NUMERO"), "999");
    EXPECT_EQ(model.rows().value(0, "DT_LEI").toDate(), QDate(2014, 1, 5));

    // Corrected and confirmed again.
    model.post(0, "77", QDate(2014, 1, 5));
    // The second confirm sends the still-pending row with 77 in place of 999, which the trigger
    // lets through.
    EXPECT_TRUE(model.confirmChanges().ok());
    EXPECT_EQ(rowsOf(f.db(), kLaws).first(), "001|77|2014-01-05");
}

TEST(BudgetUnits, TheLawAsTypedIsCheckedFirst)
{
    FixtureDb f(kUnits);
    RecordingDialogs dialogs;
    BudgetUnits model(f.db(), dialogs);
    model.load();
    QString field;
    // A blank number with a null date is accepted: both fields may be left empty.
    EXPECT_TRUE(model.acceptEntry("", QDate(), &field));
    EXPECT_TRUE(model.acceptEntry("1234", QDate(2014, 1, 5), &field));
    // The date may be given either as a QDate or as dd/MM/yyyy text.
    EXPECT_TRUE(model.acceptEntry("1234", QStringLiteral("05/01/2014"), &field));
    EXPECT_TRUE(dialogs.boxes.isEmpty());
    // On refusal the out parameter names the column of the refused field, here LEI_NUMERO.
    EXPECT_FALSE(model.acceptEntry("12x", QDate(), &field));
    EXPECT_EQ(field, "LEI_NUMERO");
    // Eleven digits are refused even though they are all digits, so the law number has an upper
    // bound.
    EXPECT_FALSE(model.acceptEntry("99999999999", QDate(), &field));
    // A valid number with an impossible date is refused, and the field becomes DT_LEI.
    EXPECT_FALSE(model.acceptEntry("12", QStringLiteral("31/02/2014"), &field));
    EXPECT_EQ(field, "DT_LEI");
    // Each refusal shows exactly one "Atenção" box, in call order, and its text comes from the
    // EntryCheck message helpers with the field labels.
    EXPECT_EQ(boxLines(dialogs), QStringList({"Atenção: " + invalidWholeNumberMessage("Lei Nº", "12x"),
                                              "Atenção: " + invalidWholeNumberMessage("Lei Nº", "99999999999"),
                                              "Atenção: " + invalidDateMessage("Data da Lei", "31/02/2014")}));
}

TEST(BudgetUnits, NothingToApplySucceedsAndCancelDropsTheLaw)
{
    FixtureDb f(kUnits);
    RecordingDialogs dialogs;
    BudgetUnits model(f.db(), dialogs);
    model.load();
    // Entering Change mode and confirming with no edits counts as success and returns the model to
    // Browse.
    ASSERT_TRUE(model.beginChange());
    EXPECT_TRUE(model.confirmChanges().ok());
    EXPECT_EQ(model.mode(), EditMode::Browse);

    ASSERT_TRUE(model.beginChange());
    model.post(0, "55", QDate());
    // Discarding drops the typed law from the change log, and the database row stays NULL.
    model.discardChanges();
    EXPECT_FALSE(model.rows().hasChanges());
    EXPECT_EQ(rowsOf(f.db(), kLaws).first(), "001|NULL|NULL");
    EXPECT_TRUE(dialogs.boxes.isEmpty());
}

TEST(BudgetUnits, AlterOnAnEmptyList)
{
    FixtureDb f;
    RecordingDialogs dialogs;
    BudgetUnits model(f.db(), dialogs);
    model.load();
    // With no units loaded, beginChange returns false and shows a single warning instead of
    // entering Change mode.
    EXPECT_FALSE(model.beginChange());
    EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: Não há registros para Alterar!!!"});
    EXPECT_EQ(dialogs.boxes.first().icon, MsgIcon::Warning);
}
