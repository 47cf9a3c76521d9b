// The works windows without a window: required fields in order, the save of a new
// and a changed row, the delete, and the check of the typed code.
#include "RegistryTestSupport.h"
#include "registries/WorksRegistry.h"

#include <QDate>

using namespace tcezq;
using namespace tcezq::test;

namespace {

const QString kData = QStringLiteral(
    "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (0, 'SEM ENTIDADE');"
    "INSERT INTO TCEZQ_OBRA (CODIGO, EMPRESA, OBJETIVO, LOCALIZACAO, CODCIDADE, MES, ANO) "
    "VALUES (5, 1, 'ESCOLA', 'CENTRO', '123', '01', '2014');"
    "ALTER SEQUENCE GEN_TCEZQ_OBRA RESTART WITH 5;"
    "INSERT INTO TCEZQ_CONTOBRA (CODIGO, CODOBRA, EMPRESA, MES, ANO) VALUES (3, 5, 'CONSTRUTORA', '02', '2014');"
    "INSERT INTO TCEZQ_CONTOBRA (CODIGO, CODOBRA, EMPRESA, MES, ANO) VALUES (4, 5, 'PAVIMENTA', '02', '2014');");

// A complete new work, as the entry fields show it.
QVariantMap newWork()
{
    return {{"EMPRESA", "1"},        {"DESCRICAO", ""},     {"OBJETIVO", "POSTO DE SAÚDE"},
            {"LOCALIZACAO", "VILA"}, {"CODCIDADE", "4321"}, {"FONTE1", "001"},
            {"VLR_FONTE1", "1.234,56"}, {"MES", "03"},      {"ANO", "2014"}};
}

struct WorksTest : ::testing::Test {
    FixtureDb f{kData};
    RecordingDialogs dialogs;
};

} // namespace

TEST_F(WorksTest, RequiredFieldsAreCheckedInOrder)
{
    struct Case {
        const WorksTable& table;
        QStringList messages;
    };
    const Case cases[] = {
        {WorksTable::works(),
         {"Campo Entidade Obrigatório!!!", "Campo Objetivo da Obra Obrigatório!!!",
          "Campo Localização da Obra Obrigatório!!!", "Campo Código da Cidade Obrigatório!!!",
          "Campo Mês Obrigatório!!!", "Campo Ano Obrigatório!!!"}},
        {WorksTable::contracts(), {"Campo Obra Obrigatório!!!", "Campo Mês Obrigatório!!!", "Campo Ano Obrigatório!!!"}},
        {WorksTable::followUps(),
         {"Campo Codigo do Contrato Obrigatório!!!", "Campo Responsável Obrigatório!!!",
          "Campo Data Evento Obrigatório!!!"}},
        {WorksTable::amendments(),
         {"Campo Código do Contrato Obrigatório!!!", "Campo Número do Aditivo Obrigatório!!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.className.toStdString());
        WorksRegistry model(f.db(), dialogs, c.table);
        // Fill the required fields one by one: each time the next one is reported.
        QVariantMap shown;
        for (int i = 0; i < c.table.required.size(); ++i) {
            dialogs.boxes.clear();
            EXPECT_EQ(model.missingField(shown), c.table.required[i].column);
            ASSERT_EQ(dialogs.boxes.size(), 1);
            EXPECT_EQ(dialogs.boxes[0].text, c.messages[i]);
            EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::Warning);
            const bool date = c.table.required[i].column == "DATAEVENTO";
            shown[c.table.required[i].column] = date ? QVariant(QDate(2014, 2, 3)) : QVariant("  x ");
            if (!date) {
                // Blanks alone are empty.
                QVariantMap blanks = shown;
                blanks[c.table.required[i].column] = "   ";
                dialogs.boxes.clear();
                EXPECT_EQ(model.missingField(blanks), c.table.required[i].column);
            }
        }
        dialogs.boxes.clear();
        EXPECT_EQ(model.missingField(shown), std::nullopt);
        EXPECT_TRUE(dialogs.boxes.isEmpty());
    }
}

TEST_F(WorksTest, ANewWorkIsSavedWithItsCodeFromTheDatabase)
{
    WorksRegistry model(f.db(), dialogs, WorksTable::works());
    model.load();
    const int row = model.incluir();
    EXPECT_EQ(model.rows().text(row, "CODIGO"), "0");
    EXPECT_EQ(model.mode(), EditMode::Change);
    EXPECT_TRUE(model.confirmar(row, newWork()));
    EXPECT_EQ(boxLines(dialogs), QStringList{"Informação: Registro Gravado com Sucesso!!!"});
    EXPECT_EQ(model.mode(), EditMode::Browse);
    EXPECT_EQ(model.rows().text(0, "OBJETIVO"), "POSTO DE SAÚDE");   // newest first
    EXPECT_EQ(rowsOf(f.db(), "SELECT CODIGO, EMPRESA, DESCRICAO, OBJETIVO, VLR_FONTE1, MES FROM TCEZQ_OBRA "
                             "ORDER BY CODIGO"),
              QStringList({"5|1|NULL|ESCOLA|NULL|01", "6|1|NULL|POSTO DE SAÚDE|1234.56|03"}));
}

TEST_F(WorksTest, AMissingFieldStopsTheSaveWithTheRowStillBeingEdited)
{
    WorksRegistry model(f.db(), dialogs, WorksTable::works());
    model.load();
    const int row = model.incluir();
    QVariantMap values = newWork();
    values["OBJETIVO"] = "";
    QString missing;
    EXPECT_FALSE(model.confirmar(row, values, &missing));
    EXPECT_EQ(missing, "OBJETIVO");
    EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: Campo Objetivo da Obra Obrigatório!!!"});
    EXPECT_EQ(model.mode(), EditMode::Change);
    EXPECT_EQ(rowsOf(f.db(), "SELECT COUNT(*) FROM TCEZQ_OBRA"), QStringList{"1"});
}

TEST_F(WorksTest, ARefusedSaveKeepsTheRowPendingAndCancelDropsIt)
{
    WorksRegistry model(f.db(), dialogs, WorksTable::contracts());
    model.load();
    ASSERT_TRUE(model.alterar());
    QVariantMap values{{"CODOBRA", "5"}, {"MES", "123"}, {"ANO", "2014"}};   // MES holds two characters
    EXPECT_FALSE(model.confirmar(0, values));
    EXPECT_EQ(boxLines(dialogs), QStringList{"Erro: Erro ao Gravar o Regitro!!!"});
    EXPECT_EQ(model.mode(), EditMode::Change);
    EXPECT_EQ(model.rows().text(0, "MES"), "123");

    model.cancelar();
    EXPECT_EQ(model.mode(), EditMode::Browse);
    EXPECT_FALSE(model.rows().hasChanges());
    EXPECT_EQ(model.rows().text(0, "MES"), "02");

    // Nothing to apply: a success.
    dialogs.boxes.clear();
    ASSERT_TRUE(model.alterar());
    EXPECT_TRUE(model.confirmar(0, {{"CODOBRA", "5"}, {"MES", "02"}, {"ANO", "2014"}}));
    EXPECT_EQ(boxLines(dialogs), QStringList{"Informação: Registro Gravado com Sucesso!!!"});
}

TEST_F(WorksTest, ANewFollowUpStartsAsContractedWaiting)
{
    WorksRegistry model(f.db(), dialogs, WorksTable::followUps());
    model.load();
    const int row = model.incluir();
    EXPECT_EQ(model.rows().text(row, "SITOBRA"), "1");
    EXPECT_EQ(workSituations().first(), "1 - Contratada Aguardando");
    EXPECT_TRUE(model.confirmar(row, {{"CODCONTOBRA", "3"}, {"RESPONSAVEIS", "ENG. ANA"},
                                      {"DATAEVENTO", QDate(2014, 2, 10)}, {"SITOBRA", "1"}}));
    EXPECT_EQ(rowsOf(f.db(), "SELECT CODCONTOBRA, RESPONSAVEIS, DATAEVENTO, SITOBRA FROM TCEZQ_ACOMPOBRA"),
              QStringList{"3|ENG. ANA|2014-02-10|1"});
}

TEST_F(WorksTest, DeleteAsksOnceAndLeavesTheDependantsAlone)
{
    WorksRegistry model(f.db(), dialogs, WorksTable::works());
    model.load();
    dialogs.answers = {false};
    EXPECT_FALSE(model.excluir(0));
    EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: Deseja realmente Excluir o Registro?"});
    EXPECT_EQ(model.rows().rowCount(), 1);

    dialogs.boxes.clear();
    dialogs.answers = {true};
    EXPECT_TRUE(model.excluir(0));
    EXPECT_EQ(boxLines(dialogs).last(), "Informação: Registro Excluído com Sucesso!!!");
    EXPECT_EQ(rowsOf(f.db(), "SELECT COUNT(*) FROM TCEZQ_OBRA"), QStringList{"0"});
    EXPECT_EQ(rowsOf(f.db(), "SELECT COUNT(*) FROM TCEZQ_CONTOBRA"), QStringList{"2"});

    dialogs.boxes.clear();
    EXPECT_FALSE(model.excluir(0));
    EXPECT_FALSE(model.alterar());
    EXPECT_EQ(boxLines(dialogs), QStringList({"Informação: Não existem registros para excluir!!!",
                                              "Informação: Não existem registros para alterar!!!"}));
}

TEST_F(WorksTest, ARefusedDeleteBringsTheRowBack)
{
    f.run("CREATE EXCEPTION E_PRESO 'Contrato em uso';"
          "SET TERM ^ ;"
          "CREATE TRIGGER CONTOBRA_PRESO FOR TCEZQ_CONTOBRA BEFORE DELETE AS BEGIN EXCEPTION E_PRESO; END^"
          "SET TERM ; ^");
    WorksRegistry model(f.db(), dialogs, WorksTable::contracts());
    model.load();
    dialogs.answers = {true};
    EXPECT_FALSE(model.excluir(1));
    EXPECT_EQ(boxLines(dialogs).last(), "Erro: Erro ao Excluir o Regitro!!!");
    ASSERT_EQ(model.rows().rowCount(), 2);
    EXPECT_EQ(model.rows().text(1, "CODIGO"), "3");
    EXPECT_FALSE(model.rows().hasChanges());   // a later save does not try the delete again
}

TEST_F(WorksTest, TheCodeCheckOpensTheLookupOnlyForAnUnknownCode)
{
    struct Case {
        const WorksTable& table;
        const char* typed;
        bool opens;
    };
    const Case cases[] = {
        {WorksTable::works(), "1", false},
        {WorksTable::works(), "2", true},
        {WorksTable::works(), "", false},
        {WorksTable::works(), "0", false},
        {WorksTable::works(), "x0", true},                        // letters are no code, not 0
        {WorksTable::works(), "99999999999", true},
        {WorksTable::contracts(), "5", false},
        {WorksTable::contracts(), "6", true},
        {WorksTable::followUps(), "4", false},
        {WorksTable::amendments(), "9", true},
        {WorksTable::amendments(), "abc", true},                  // not a number: exists nowhere
        {WorksTable::amendments(), "3' OR '1'='1", true},         // the text is a value, never SQL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.className.toStdString() + " " + c.typed);
        WorksRegistry model(f.db(), dialogs, c.table);
        int opened = 0;
        const auto chosen = model.checkCode(c.typed, [&]() -> std::optional<QString> {
            ++opened;
            return QStringLiteral("3");
        });
        EXPECT_EQ(opened, c.opens ? 1 : 0);
        EXPECT_EQ(chosen, c.opens ? std::optional<QString>("3") : std::nullopt);
    }
    // A cancelled lookup chooses nothing.
    WorksRegistry model(f.db(), dialogs, WorksTable::contracts());
    EXPECT_EQ(model.checkCode("77", [] { return std::optional<QString>(); }), std::nullopt);
}

TEST(WorksStoredValue, EntriesAsTheDatabaseTakesThem)
{
    EXPECT_EQ(storedValue(FieldKind::Decimal, "1.234,56"), QVariant("1234.56"));
    EXPECT_EQ(storedValue(FieldKind::Decimal, "99.5"), QVariant("99.5"));
    EXPECT_FALSE(storedValue(FieldKind::Text, "  ").isValid());
    EXPECT_FALSE(storedValue(FieldKind::Date, QDate()).isValid());
    EXPECT_EQ(storedValue(FieldKind::Date, QDate(2014, 1, 2)), QVariant(QDate(2014, 1, 2)));
}
