// The works windows without a window: required fields in order, the save of a new
// and a changed row, the delete, and the check of the typed code.
#include "RegistryTestSupport.h"
#include "registries/EntryCheck.h"
#include "registries/WorksRegistry.h"

#include <QDate>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// One work, code 5, of entity 1, with its two contracts 3 and 4 from February 2014. The sequence
// is restarted at 5 so that the work saved by the model gets 6, right after the one inserted by
// hand. Entity 0 exists so that a typed entity code "0" is known to checkCode.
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
    // The values as the entry fields hold them: text, an amount in the Brazilian form
    // ("1.234,56"), and an empty DESCRICAO, which the save below writes as NULL.
    return {{"EMPRESA", "1"},        {"DESCRICAO", ""},     {"OBJETIVO", "POSTO DE SAÚDE"},
            {"LOCALIZACAO", "VILA"}, {"CODCIDADE", "4321"}, {"FONTE1", "001"},
            {"VLR_FONTE1", "1.234,56"}, {"MES", "03"},      {"ANO", "2014"}};
}

// No model here: each test builds a WorksRegistry for the table it needs, over the same database
// and dialogs.
struct WorksTest : ::testing::Test {
    FixtureDb f{kData};
    RecordingDialogs dialogs;
};

} // namespace

// For each of the four tables, missingField reports the first empty required column in the table's
// own order, with exactly one Warning box. Filling the fields one at a time walks down the list
// until it returns nullopt and shows no box.
TEST_F(WorksTest, RequiredFieldsAreCheckedInOrder)
{
    struct Case {
        // A reference to the object the static accessor returns;
        // EveryFieldIsCheckedBeforeAnythingIsSaved compares these objects by address.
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
            // DATAEVENTO takes a date, so it is filled with a QDate. The other fields get "  x ",
            // text with blanks around a letter, which still counts as filled.
            const bool date = c.table.required[i].column == "DATAEVENTO";
            shown[c.table.required[i].column] = date ? QVariant(QDate(2014, 2, 3)) : QVariant("  x ");
            if (!date) {
                // Blanks alone are empty.
                QVariantMap blanks = shown;
                // The same field holding only spaces must still be reported as missing.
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
    // addEntry opens a new row with CODIGO 0 and switches to Change mode.
    const int row = model.addEntry();
    EXPECT_EQ(model.rows().text(row, "CODIGO"), "0");
    EXPECT_EQ(model.mode(), EditMode::Change);
    // confirmChanges inserts the row and the database hands out code 6. The reloaded list shows
    // the newest work first. The empty DESCRICAO comes back as NULL and "1.234,56" as 1234.56.
    EXPECT_TRUE(model.confirmChanges(row, newWork()));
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
    const int row = model.addEntry();
    QVariantMap values = newWork();
    values["OBJETIVO"] = "";
    QString missing;
    // The optional third argument receives the column that stopped the save. No insert is
    // attempted, so TCEZQ_OBRA still holds only work 5.
    EXPECT_FALSE(model.confirmChanges(row, values, &missing));
    EXPECT_EQ(missing, "OBJETIVO");
    EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: Campo Objetivo da Obra Obrigatório!!!"});
    EXPECT_EQ(model.mode(), EditMode::Change);
    EXPECT_EQ(rowsOf(f.db(), "SELECT COUNT(*) FROM TCEZQ_OBRA"), QStringList{"1"});
}

TEST_F(WorksTest, ARefusedSaveKeepsTheRowPendingAndCancelDropsIt)
{
    // Rows come newest first, so row 0 is contract 4. The trigger is created after beginChange and
    // refuses any update with ART 'RECUSAR'.
    WorksRegistry model(f.db(), dialogs, WorksTable::contracts());
    model.load();
    ASSERT_TRUE(model.beginChange());
    f.run("CREATE EXCEPTION E_ART 'ART recusada';"
          "SET TERM ^ ;"
          "CREATE TRIGGER T_ART FOR TCEZQ_CONTOBRA BEFORE UPDATE AS BEGIN "
          "IF (NEW.ART = 'RECUSAR') THEN EXCEPTION E_ART; END^"
          "SET TERM ; ^");
    QVariantMap values{{"CODOBRA", "5"}, {"MES", "3"}, {"ANO", "2014"}, {"ART", "RECUSAR"}};
    EXPECT_FALSE(model.confirmChanges(0, values));
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Erro ao Gravar o Regitro!!!\rOcorreram Problemas...\r"));
    EXPECT_TRUE(dialogs.boxes[0].text.contains("ART recusada")) << dialogs.boxes[0].text.toStdString();
    // The failed save keeps Change mode and the row's edited month, shown as "03" although "3" was
    // typed.
    EXPECT_EQ(model.mode(), EditMode::Change);
    EXPECT_EQ(model.rows().text(0, "MES"), "03");

    // discardChanges drops the pending edit and the row shows its stored "02" again. A later save
    // with the stored values has nothing to apply and still reports success.
    model.discardChanges();
    EXPECT_EQ(model.mode(), EditMode::Browse);
    EXPECT_FALSE(model.rows().hasChanges());
    EXPECT_EQ(model.rows().text(0, "MES"), "02");

    // Nothing to apply: a success.
    dialogs.boxes.clear();
    ASSERT_TRUE(model.beginChange());
    EXPECT_TRUE(model.confirmChanges(0, {{"CODOBRA", "5"}, {"MES", "02"}, {"ANO", "2014"}}));
    EXPECT_EQ(boxLines(dialogs), QStringList{"Informação: Registro Gravado com Sucesso!!!"});
}

TEST_F(WorksTest, ANewFollowUpStartsAsContractedWaiting)
{
    // A new follow-up starts with SITOBRA 1, the first entry of workSituations. The date is stored
    // as a date, which rowsOf shows as 2014-02-10.
    WorksRegistry model(f.db(), dialogs, WorksTable::followUps());
    model.load();
    const int row = model.addEntry();
    EXPECT_EQ(model.rows().text(row, "SITOBRA"), "1");
    EXPECT_EQ(workSituations().first(), "1 - Contratada Aguardando");
    EXPECT_TRUE(model.confirmChanges(row, {{"CODCONTOBRA", "3"}, {"RESPONSAVEIS", "ENG. ANA"},
                                      {"DATAEVENTO", QDate(2014, 2, 10)}, {"SITOBRA", "1"}}));
    EXPECT_EQ(rowsOf(f.db(), "SELECT CODCONTOBRA, RESPONSAVEIS, DATAEVENTO, SITOBRA FROM TCEZQ_ACOMPOBRA"),
              QStringList{"3|ENG. ANA|2014-02-10|1"});
}

TEST_F(WorksTest, DeleteAsksOnceAndLeavesTheDependantsAlone)
{
    // Each delete asks once. Answered no, deleteEntry returns false and the row stays.
    WorksRegistry model(f.db(), dialogs, WorksTable::works());
    model.load();
    dialogs.answers = {false};
    EXPECT_FALSE(model.deleteEntry(0));
    EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: Deseja realmente Excluir o Registro?"});
    EXPECT_EQ(model.rows().rowCount(), 1);

    dialogs.boxes.clear();
    dialogs.answers = {true};
    // Answered yes, work 5 goes but its two contracts remain, so the delete does not reach the
    // dependant rows.
    EXPECT_TRUE(model.deleteEntry(0));
    EXPECT_EQ(boxLines(dialogs).last(), "Informação: Registro Excluído com Sucesso!!!");
    EXPECT_EQ(rowsOf(f.db(), "SELECT COUNT(*) FROM TCEZQ_OBRA"), QStringList{"0"});
    EXPECT_EQ(rowsOf(f.db(), "SELECT COUNT(*) FROM TCEZQ_CONTOBRA"), QStringList{"2"});

    dialogs.boxes.clear();
    // With the list empty, deleteEntry and beginChange both refuse with an Information box and ask
    // nothing.
    EXPECT_FALSE(model.deleteEntry(0));
    EXPECT_FALSE(model.beginChange());
    EXPECT_EQ(boxLines(dialogs), QStringList({"Informação: Não existem registros para excluir!!!",
                                              "Informação: Não existem registros para alterar!!!"}));
}

TEST_F(WorksTest, ARefusedDeleteBringsTheRowBack)
{
    // The trigger refuses every delete of a contract.
    f.run("CREATE EXCEPTION E_PRESO 'Contrato em uso';"
          "SET TERM ^ ;"
          "CREATE TRIGGER CONTOBRA_PRESO FOR TCEZQ_CONTOBRA BEFORE DELETE AS BEGIN EXCEPTION E_PRESO; END^"
          "SET TERM ; ^");
    WorksRegistry model(f.db(), dialogs, WorksTable::contracts());
    model.load();
    dialogs.answers = {true};
    // Row 1 is contract 3. After the refusal it is back in the list with no change pending, so a
    // later save does not retry the delete.
    EXPECT_FALSE(model.deleteEntry(1));
    EXPECT_TRUE(boxLines(dialogs).last().startsWith("Erro: Erro ao Excluir o Regitro!!!\rOcorreram Problemas...\r"));
    EXPECT_TRUE(boxLines(dialogs).last().contains("Contrato em uso")) << boxLines(dialogs).last().toStdString();
    ASSERT_EQ(model.rows().rowCount(), 2);
    EXPECT_EQ(model.rows().text(1, "CODIGO"), "3");
    EXPECT_FALSE(model.rows().hasChanges());   // a later save does not try the delete again
}

// checkCode looks the typed code up among the rows the table refers to: entities 0 and 1 for
// works, work 5 for contracts, contracts 3 and 4 for follow-ups and amendments. It calls the
// lookup only when the code is not found and returns what the lookup chose. An empty text asks
// nothing. Text that is not a number counts as unknown, not as 0, and so does 99999999999, which
// is beyond a 32-bit int.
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
        // The lookup counts its calls and chooses "3".
        const auto chosen = model.checkCode(c.typed, [&]() -> std::optional<QString> {
            ++opened;
            return QStringLiteral("3");
        });
        EXPECT_EQ(opened, c.opens ? 1 : 0);
        EXPECT_EQ(chosen, c.opens ? std::optional<QString>("3") : std::nullopt);
    }
    // A cancelled lookup chooses nothing.
    WorksRegistry model(f.db(), dialogs, WorksTable::contracts());
    // For the unknown 77, a lookup that returns nullopt makes checkCode return nullopt too.
    EXPECT_EQ(model.checkCode("77", [] { return std::optional<QString>(); }), std::nullopt);
}

// Each case puts one malformed value into an otherwise complete row. The save must stop on that
// column with a Warning whose text comes from the matching EntryCheck message function, stay in
// Change, and leave the table as it was. "1,234.56" fails, while a plain "1234.56" is accepted in
// AmountsInTheBrazilianFormAreStoredExactly.
TEST_F(WorksTest, EveryFieldIsCheckedBeforeAnythingIsSaved)
{
    struct Case {
        const WorksTable& table;
        const char* column;
        QVariant typed;
        QString message;
    };
    const Case cases[] = {
        {WorksTable::works(), "VLR_FONTE1", "abc", invalidAmountMessage("Valor Fonte1", "abc")},
        {WorksTable::works(), "VLRORCAMENTO", "1,234.56", invalidAmountMessage("Orçamento Base", "1,234.56")},
        {WorksTable::works(), "MES", "13", invalidMonthMessage("Mês", "13")},
        {WorksTable::works(), "ANO", "14", invalidYearMessage("Ano", "14")},
        {WorksTable::works(), "FONTE1", "1A", invalidWholeNumberMessage("Fonte1", "1A")},
        {WorksTable::works(), "CODCIDADE", "12-34", invalidWholeNumberMessage("IdCidade", "12-34")},
        {WorksTable::contracts(), "CNPJ", "ABCDEFGHIJKLMN", invalidTaxNumberMessage("CNPJ", "ABCDEFGHIJKLMN")},
        {WorksTable::contracts(), "CNPJ", "1122233300018", invalidTaxNumberMessage("CNPJ", "1122233300018")},
        {WorksTable::contracts(), "ISS", "12x", invalidAmountMessage("Valor ISS", "12x")},
        {WorksTable::contracts(), "INICIOCONTRATO", "31/02/2014", invalidDateMessage("Inicio Contrato", "31/02/2014")},
        {WorksTable::amendments(), "VALOR", "12x", invalidAmountMessage("Valor Aditivo", "12x")},
        {WorksTable::amendments(), "DATAADITIVO", "00/00/2014", invalidDateMessage("Data Aditivo", "00/00/2014")},
        {WorksTable::followUps(), "DATAEVENTO", "32/01/2014", invalidDateMessage("Data Evento", "32/01/2014")},
    };
    // One complete row per table. completeFor picks one by the address of the table object and
    // falls back to the follow-ups row, so this order (works, contracts, amendments, follow-ups)
    // must match the one in completeFor.
    const QVariantMap complete[] = {
        newWork(),
        {{"CODOBRA", "5"}, {"MES", "02"}, {"ANO", "2014"}},
        {{"CODCONTOBRA", "3"}, {"NUMEROADITIVO", "1"}},
        {{"CODCONTOBRA", "3"}, {"RESPONSAVEIS", "ENG. SILVA"}, {"DATAEVENTO", QDate(2014, 3, 1)}},
    };
    const auto completeFor = [&](const WorksTable& t) {
        return &t == &WorksTable::works()       ? complete[0]
            : &t == &WorksTable::contracts()    ? complete[1]
            : &t == &WorksTable::amendments()   ? complete[2]
                                                : complete[3];
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column + (" " + c.typed.toString()).toStdString());
        const QString table = c.table.table;
        // The whole table before the attempt, compared afterwards to prove that nothing was
        // inserted.
        const QStringList before = rowsOf(f.db(), "SELECT * FROM " + table);
        WorksRegistry model(f.db(), dialogs, c.table);
        model.load();
        dialogs.boxes.clear();
        const int row = model.addEntry();
        QVariantMap values = completeFor(c.table);
        values[c.column] = c.typed;
        QString field;
        EXPECT_FALSE(model.confirmChanges(row, values, &field));
        EXPECT_EQ(field, c.column);
        EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: " + c.message});
        EXPECT_EQ(dialogs.boxes.value(0).icon, MsgIcon::Warning);
        EXPECT_EQ(model.mode(), EditMode::Change);
        EXPECT_EQ(rowsOf(f.db(), "SELECT * FROM " + table), before);
    }
}

TEST_F(WorksTest, AWrongCheckDigitAsksAndIsSavedOnlyWhenConfirmed)
{
    WorksRegistry model(f.db(), dialogs, WorksTable::contracts());
    model.load();
    ASSERT_TRUE(model.beginChange());
    // 11222333000180 has a wrong check digit, so the save asks a question instead of refusing
    // outright.
    const QVariantMap values{{"CODOBRA", "5"}, {"MES", "2"}, {"ANO", "2014"}, {"CNPJ", "11222333000180"}};
    dialogs.answers = {false};
    QString field;
    // Answered no, the save returns false, names CNPJ, and writes nothing.
    EXPECT_FALSE(model.confirmChanges(0, values, &field));
    EXPECT_EQ(field, "CNPJ");
    EXPECT_EQ(boxLines(dialogs), QStringList{"Atenção: " + taxNumberCheckDigitQuestion("CNPJ", "11222333000180")});
    EXPECT_TRUE(dialogs.boxes[0].question);
    EXPECT_EQ(rowsOf(f.db(), "SELECT CODIGO, CNPJ FROM TCEZQ_CONTOBRA ORDER BY CODIGO"),
              QStringList({"3|NULL", "4|NULL"}));

    dialogs.boxes.clear();
    dialogs.answers = {true};
    // Answered yes, the number is stored and MES "2" is padded to "02".
    EXPECT_TRUE(model.confirmChanges(0, values));
    EXPECT_EQ(rowsOf(f.db(), "SELECT CODIGO, CNPJ, MES FROM TCEZQ_CONTOBRA ORDER BY CODIGO"),
              QStringList({"3|NULL|02", "4|11222333000180|02"}));   // row 0: newest first

    // A right one asks nothing.
    dialogs.boxes.clear();
    ASSERT_TRUE(model.beginChange());
    QVariantMap good = values;
    // 11222333000181 passes its check and asks nothing.
    good["CNPJ"] = "11222333000181";
    EXPECT_TRUE(model.confirmChanges(0, good));
    EXPECT_EQ(boxLines(dialogs), QStringList{"Informação: Registro Gravado com Sucesso!!!"});
}

TEST_F(WorksTest, AmountsInTheBrazilianFormAreStoredExactly)
{
    WorksRegistry model(f.db(), dialogs, WorksTable::works());
    model.load();
    const int row = model.addEntry();
    QVariantMap values = newWork();
    // "686.400,00" uses dots for thousands and a comma for decimals, and is stored as 686400.
    // "1234,5" has a comma only, "0,01" is below one, and "1234.56" shows that a lone dot is read
    // as the decimal point. MES "7" is stored as "07".
    values["VLR_FONTE1"] = "686.400,00";
    values["VLR_FONTE2"] = "1234,5";
    values["VLR_FONTE3"] = "0,01";
    values["VLRORCAMENTO"] = "1234.56";
    values["MES"] = "7";
    ASSERT_TRUE(model.confirmChanges(row, values));
    EXPECT_EQ(rowsOf(f.db(), "SELECT VLR_FONTE1, VLR_FONTE2, VLR_FONTE3, VLRORCAMENTO, MES FROM TCEZQ_OBRA "
                             "WHERE CODIGO = 6"),
              QStringList{"686400|1234.5|0.01|1234.56|07"});
}

TEST(WorksStoredValue, EntriesAsTheDatabaseTakesThem)
{
    const WorksField amount{"VLR", "Valor", FieldKind::Decimal, 0, EntryRule::Free};
    const WorksField text{"OBS", "Obs", FieldKind::Text, 10, EntryRule::Free};
    const WorksField month{"MES", "Mês", FieldKind::Text, 2, EntryRule::Month};
    const WorksField date{"DT", "Data", FieldKind::Date, 0, EntryRule::Free};
    // storedValue turns an entry into what is written. An amount becomes text with a dot and two
    // decimals ("99.5" becomes "99.50"), and a month gets a leading zero. Blank text and a null
    // date become an invalid QVariant. A date may come as a QDate or as dd/MM/yyyy text.
    EXPECT_EQ(storedValue(amount, "1.234,56"), QVariant("1234.56"));
    EXPECT_EQ(storedValue(amount, "99.5"), QVariant("99.50"));
    EXPECT_EQ(storedValue(month, "3"), QVariant("03"));
    EXPECT_FALSE(storedValue(text, "  ").isValid());
    EXPECT_FALSE(storedValue(date, QDate()).isValid());
    EXPECT_EQ(storedValue(date, QDate(2014, 1, 2)), QVariant(QDate(2014, 1, 2)));
    EXPECT_EQ(storedValue(date, QStringLiteral("02/01/2014")), QVariant(QDate(2014, 1, 2)));
}
