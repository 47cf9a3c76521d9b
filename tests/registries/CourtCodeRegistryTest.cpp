// EntityCodesWindow and FundCodesWindow without the window: the court code typed in the grid
// and its save.
#include "RegistryTestSupport.h"
#include "registries/CourtCodeRegistry.h"
#include "registries/EntryCheck.h"

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Two bodies and two funds. Only CÂMARA has a code, and PREFEITURA's NULL code is checked after a
// cancel.
const QString kBodies = QStringLiteral(
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA', NULL);"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (2, 'CÂMARA', '0202');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO) VALUES (10, 'FMS', 'FUNDO DE SAÚDE');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO) VALUES (11, 'FUNDEB', 'FUNDO DA EDUCAÇÃO');");

// One case per court-code table, so every test runs unchanged against entities and funds.
struct Case {
    const char* name;
    // Returns the CourtCodeTable description that the registry is built with.
    CourtCodeTable (*table)();
    const char* check;      // the codes as the database holds them
    const char* table_;     // the table the database refusal is set up on
    const char* firstName;  // the name the message gives the first row (by name)
};

// In the model's order, row 0 is CÂMARA for entities and FUNDEB for funds, which is the name the
// invalid-code message must give.
const Case kCases[] = {
    {"entities", &CourtCodeTable::entities, "SELECT NOME, COD_TCE FROM TABEMPRESA ORDER BY EMPRESA", "TABEMPRESA",
     "CÂMARA"},
    {"funds", &CourtCodeTable::funds, "SELECT NOMEABREVIADO, COD_TCE FROM CADFUNDO ORDER BY FUNDO", "CADFUNDO",
     "FUNDEB"},
};

// The database refuses the code 0666 in table.
QString refuse0666(const char* table)
{
    // Creates an exception and a BEFORE UPDATE trigger on the given table that refuses COD_TCE
    // '0666' with 'Codigo 0666 recusado'.
    return QStringLiteral("CREATE EXCEPTION E_COD 'Codigo 0666 recusado';"
                          "SET TERM ^ ;"
                          "CREATE TRIGGER T_COD FOR %1 BEFORE UPDATE AS BEGIN "
                          "IF (NEW.COD_TCE = '0666') THEN EXCEPTION E_COD; END^"
                          "SET TERM ; ^")
        .arg(QString::fromLatin1(table));
}

} // namespace

TEST(CourtCodeRegistry, SaveSuccessFailureAndNothingToApply)
{
    // Each case gets a fresh database with its own trigger, so the two tables cannot affect each
    // other.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FixtureDb f(kBodies);
        f.run(refuse0666(c.table_));
        RecordingDialogs dialogs;
        CourtCodeRegistry model(f.db(), dialogs, c.table());
        model.load();
        ASSERT_EQ(model.rows().rowCount(), 2);
        const QStringList before = rowsOf(f.db(), c.check);

        // A code the database refuses: its reason follows the message; kept, change mode.
        model.beginChange();
        // Row 0 gets the refused code and row 1 an accepted one. Only one change fails, yet the
        // snapshot taken before is unchanged, so the accepted change is not kept in the database
        // either.
        model.rows().setValue(0, "COD_TCE", "0666");
        model.rows().setValue(1, "COD_TCE", "0303");
        EXPECT_EQ(model.confirmChanges().failed, 1);
        ASSERT_EQ(dialogs.boxes.size(), 1);
        // The refusal is shown in one box titled "Erro", whose text is the fixed header followed
        // by the database's reason.
        EXPECT_EQ(dialogs.boxes[0].title, "Erro");
        EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Erro ao Alterar a Entidade!\rOcorreram Problemas...\r"))
            << dialogs.boxes[0].text.toStdString();
        EXPECT_TRUE(dialogs.boxes[0].text.contains("Codigo 0666 recusado")) << dialogs.boxes[0].text.toStdString();
        EXPECT_EQ(model.mode(), EditMode::Change);
        EXPECT_EQ(rowsOf(f.db(), c.check), before);

        // Corrected: saved, browse mode, the success message.
        dialogs.boxes.clear();
        // Only row 0 is corrected. Row 1's 0303 is still pending from the failed attempt and is
        // saved with it.
        model.rows().setValue(0, "COD_TCE", "0404");
        EXPECT_TRUE(model.confirmChanges().ok());
        // Unlike the budget units, this registry confirms a successful save with an Information
        // box.
        EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
        EXPECT_EQ(dialogs.boxes.first().icon, MsgIcon::Information);
        EXPECT_EQ(model.mode(), EditMode::Browse);
        EXPECT_EQ(model.rows().text(0, "COD_TCE"), "0404");

        // Nothing to apply: a success.
        dialogs.boxes.clear();
        // Confirming with nothing changed still counts as a success and shows the same success
        // box.
        model.beginChange();
        EXPECT_TRUE(model.confirmChanges().ok());
        EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
    }
}

TEST(CourtCodeRegistry, CodesOtherThanOneToFourDigitsAreRefusedBeforeSaving)
{
    for (const Case& c : kCases) {
        // Letters, six digits, a letter among digits and eleven digits, all outside the
        // one-to-four-digit rule.
        for (const char* bad : {"AB12", "123456", "20X3", "12345678901"}) {
            SCOPED_TRACE(std::string(c.name) + " " + bad);
            FixtureDb f(kBodies);
            RecordingDialogs dialogs;
            CourtCodeRegistry model(f.db(), dialogs, c.table());
            model.load();
            const QStringList before = rowsOf(f.db(), c.check);
            model.beginChange();
            // The accepted code is set on row 1 first, to show that one invalid row stops the
            // whole save before anything is sent.
            model.rows().setValue(1, "COD_TCE", "0303");   // a good code beside it is not saved either
            model.rows().setValue(0, "COD_TCE", QString::fromLatin1(bad));
            const SaveResult r = model.confirmChanges();
            EXPECT_FALSE(r.ok());
            // invalidRow points to the row that was refused, and the warning names it by firstName
            // together with the text as typed.
            EXPECT_EQ(r.invalidRow, 0);
            EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: " + invalidCourtOrganCodeMessage(c.firstName, bad)});
            EXPECT_EQ(dialogs.boxes.first().icon, MsgIcon::Warning);
            EXPECT_EQ(model.mode(), EditMode::Change);
            EXPECT_EQ(model.rows().text(0, "COD_TCE"), QString::fromLatin1(bad));
            EXPECT_EQ(rowsOf(f.db(), c.check), before);
        }
    }
}

TEST(CourtCodeRegistry, CancelDropsEveryTypedCode)
{
    FixtureDb f(kBodies);
    RecordingDialogs dialogs;
    CourtCodeRegistry model(f.db(), dialogs, CourtCodeTable::entities());
    model.load();
    EXPECT_EQ(model.rows().text(0, "NOME"), "CÂMARA");   // by name
    model.beginChange();
    // Both typed codes are pending when the discard drops them together.
    model.rows().setValue(0, "COD_TCE", "9999");
    model.rows().setValue(1, "COD_TCE", "8888");
    model.discardChanges();
    EXPECT_EQ(model.mode(), EditMode::Browse);
    EXPECT_FALSE(model.rows().hasChanges());
    // In EMPRESA order, PREFEITURA still has NULL and CÂMARA keeps 0202, so neither typed code
    // reached the database.
    EXPECT_EQ(rowsOf(f.db(), "SELECT COD_TCE FROM TABEMPRESA ORDER BY EMPRESA"), QStringList({"NULL", "0202"}));
}
