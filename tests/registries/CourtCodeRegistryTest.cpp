// TFrmEntidade and TFrmFundos without the window: the court code typed in the grid
// and its save.
#include "RegistryTestSupport.h"
#include "registries/CourtCodeRegistry.h"

using namespace tcezq;
using namespace tcezq::test;

namespace {

const QString kBodies = QStringLiteral(
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA', NULL);"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (2, 'CÂMARA', '0202');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO) VALUES (10, 'FMS', 'FUNDO DE SAÚDE');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO) VALUES (11, 'FUNDEB', 'FUNDO DA EDUCAÇÃO');");

struct Case {
    const char* name;
    CourtCodeTable (*table)();
    const char* check;      // the codes as the database holds them
    const char* tooLong;    // a code longer than the column
};

const Case kCases[] = {
    {"entities", &CourtCodeTable::entities, "SELECT NOME, COD_TCE FROM TABEMPRESA ORDER BY EMPRESA",
     "12345678901"},
    {"funds", &CourtCodeTable::funds, "SELECT NOMEABREVIADO, COD_TCE FROM CADFUNDO ORDER BY FUNDO",
     "1234567890123456"},
};

} // namespace

TEST(CourtCodeRegistry, SaveSuccessFailureAndNothingToApply)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FixtureDb f(kBodies);
        RecordingDialogs dialogs;
        CourtCodeRegistry model(f.db(), dialogs, c.table());
        model.load();
        ASSERT_EQ(model.rows().rowCount(), 2);
        const QStringList before = rowsOf(f.db(), c.check);

        // A code too long for the column: refused, kept, change mode.
        model.alterar();
        model.rows().setValue(0, "COD_TCE", c.tooLong);
        model.rows().setValue(1, "COD_TCE", "0303");
        EXPECT_EQ(model.confirmar().failed, 1);
        EXPECT_EQ(boxLines(dialogs), QStringList{"Erro: Erro ao Alterar a Entidade!"});
        EXPECT_EQ(model.mode(), EditMode::Change);
        EXPECT_EQ(rowsOf(f.db(), c.check), before);

        // Corrected: saved, browse mode, the success message.
        dialogs.boxes.clear();
        model.rows().setValue(0, "COD_TCE", "0404");
        EXPECT_TRUE(model.confirmar().ok());
        EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
        EXPECT_EQ(dialogs.boxes.first().icon, MsgIcon::Information);
        EXPECT_EQ(model.mode(), EditMode::Browse);
        EXPECT_EQ(model.rows().text(0, "COD_TCE"), "0404");

        // Nothing to apply: a success.
        dialogs.boxes.clear();
        model.alterar();
        EXPECT_TRUE(model.confirmar().ok());
        EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
    }
}

TEST(CourtCodeRegistry, CancelDropsEveryTypedCode)
{
    FixtureDb f(kBodies);
    RecordingDialogs dialogs;
    CourtCodeRegistry model(f.db(), dialogs, CourtCodeTable::entities());
    model.load();
    EXPECT_EQ(model.rows().text(0, "NOME"), "CÂMARA");   // by name
    model.alterar();
    model.rows().setValue(0, "COD_TCE", "9999");
    model.rows().setValue(1, "COD_TCE", "8888");
    model.cancelar();
    EXPECT_EQ(model.mode(), EditMode::Browse);
    EXPECT_FALSE(model.rows().hasChanges());
    EXPECT_EQ(rowsOf(f.db(), "SELECT COD_TCE FROM TABEMPRESA ORDER BY EMPRESA"), QStringList({"NULL", "0202"}));
}
