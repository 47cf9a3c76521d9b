// DeductionRevenuesWindow without the window: the deduction group decides the list, the court
// code chosen in the lookup, and the save with its refused rows translated.
#include "RegistryTestSupport.h"
#include "app/ErrorTranslator.h"
#include "registries/DeductionRevenues.h"
#include "schema/CourtCodeDocuments.h"

#include <QTemporaryDir>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Gives names to two revenue codes. The models read these names into NOMRE.
const QString kNames = QStringLiteral(
    "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('9517.21.01', 'DEDUÇÃO FPM');"
    "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('9721.01.02', 'DEDUÇÃO FPM 97');");

// Deduction fixture whose codes start with 95, so the model opens in group 95. The second line has
// no RECTAB name, so its NOMRE is NULL, and it already carries a court code.
const QString kGroup95 = kNames + QStringLiteral(
    "INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF, VINGRUPO, VINCODIGO, VALOR) "
    "VALUES ('9517.21.01', '9517.21.01', '1', '2', -1234.5);"
    "INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF, VINGRUPO, VINCODIGO, VALOR, COD_TCE) "
    "VALUES ('9517.22.01', '9517.22.01', '1', '2', NULL, '97220101');");

// Deduction fixture for group 97. The RECORC_DEDUCOES line refers to 9721.01.02, which has budget
// lines under fichas 7 and 8 in two bodies. Ficha 9 is another revenue, and every test expects it
// to stay NULL.
const QString kGroup97 = kNames + QStringLiteral(
    "INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF, VINGRUPO, VINCODIGO) VALUES ('9721', '9721.01.02', '0', '0');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (7, '9721.01.02', 1, -2000);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (8, '9721.01.02', 2, -10);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (9, '1112.02.00', 1, 10);");

// Shared fixture: one dialog recorder used by both the model and the ErrorTranslator, a lock state
// that is always the default, and a temporary tables folder. tablesDir ends in a slash because the
// model is given a folder prefix.
struct DeducaoTest : ::testing::Test {
    RecordingDialogs dialogs;
    ErrorTranslator translator{dialogs, [] { return LockState{}; }};
    QTemporaryDir tables;
    QString tablesDir = tables.path() + QStringLiteral("/");

    void SetUp() override
    {
        // Writes a court revenue table. The entry whose flag is false is the heading that
        // AHeadingCodeIsRefused expects to be refused, and the two true entries are accepted
        // codes.
        writeCourtRevenueTable(tables.path(), {{"97000000", "DEDUÇÕES", false},
                                               {"97210102", "DEDUÇÃO FPM", true},
                                               {"97220101", "DEDUÇÃO ICMS", true}});
    }
};

} // namespace

TEST_F(DeducaoTest, Group95ListsTheDeductionTableWithDescriptions)
{
    FixtureDb f(kGroup95);
    DeductionRevenues model(f.db(), dialogs, translator, tablesDir);
    ASSERT_TRUE(model.open());
    // The group comes from the fixture's 95xx deduction codes, and the label is built from it.
    EXPECT_EQ(model.group(), "95");
    EXPECT_EQ(model.label(), "Configurando Receitas 95xx");
    ASSERT_EQ(model.rows().rowCount(), 2);
    EXPECT_EQ(model.rows().text(0, "NOMRE"), "DEDUÇÃO FPM");
    // The second deduction has no RECTAB entry, so its description is NULL rather than empty text.
    EXPECT_TRUE(model.rows().value(1, "NOMRE").isNull());

    model.beginChange();
    EXPECT_TRUE(model.assign(0, "97210102", "1"));
    EXPECT_TRUE(model.confirmChanges().ok());
    // The success box for this model has the title "OK".
    EXPECT_EQ(boxLines(dialogs), QStringList{"OK: Alteração efetuada com sucesso!"});
    EXPECT_EQ(model.mode(), EditMode::Browse);
    // Only row 0 is written. The second deduction keeps the code it already had.
    EXPECT_EQ(rowsOf(f.db(), "SELECT CODRE, COD_TCE FROM RECORC_DEDUCOES ORDER BY CODRE"),
              QStringList({"9517.21.01|97210102", "9517.22.01|97220101"}));
}

TEST_F(DeducaoTest, Group97WritesTheBudgetLinesByFicha)
{
    FixtureDb f(kGroup97);
    DeductionRevenues model(f.db(), dialogs, translator, tablesDir);
    ASSERT_TRUE(model.open());
    EXPECT_EQ(model.label(), "Configurando Receitas 97xx");
    ASSERT_EQ(model.rows().rowCount(), 2);
    EXPECT_EQ(model.rows().text(1, "NOMRE"), "DEDUÇÃO FPM 97");

    model.beginChange();
    EXPECT_TRUE(model.assign(1, "97210102", "1"));   // only the current row: no bulk question
    EXPECT_TRUE(model.confirmChanges().ok());
    EXPECT_EQ(rowsOf(f.db(), "SELECT FICHA, COD_TCE FROM RECDIS ORDER BY FICHA"),
              QStringList({"7|NULL", "8|97210102", "9|NULL"}));
}

TEST_F(DeducaoTest, WithoutDeductionGroupTheWindowCloses)
{
    FixtureDb f(kNames);
    DeductionRevenues model(f.db(), dialogs, translator, tablesDir);
    // Without any deduction line, open fails and shows an Information box whose title is empty,
    // which is why the line starts with ": ".
    EXPECT_FALSE(model.open());
    EXPECT_EQ(boxLines(dialogs), QStringList{": Receitas de Dedução não configurada no Orçamento."});
    EXPECT_EQ(dialogs.boxes.first().icon, MsgIcon::Information);
}

TEST_F(DeducaoTest, AHeadingCodeIsRefused)
{
    FixtureDb f(kGroup97);
    DeductionRevenues model(f.db(), dialogs, translator, tablesDir);
    ASSERT_TRUE(model.open());
    model.beginChange();
    // A heading code is refused at assignment time with an error box, so nothing becomes pending.
    EXPECT_FALSE(model.assign(0, "97000000", "0"));
    EXPECT_EQ(boxLines(dialogs), QStringList{"Erro: Receita do TCE/ZQ não pode receber Movimento!"});
    EXPECT_FALSE(model.rows().hasChanges());
}

TEST_F(DeducaoTest, ARefusedRowIsTranslatedAndStaysPending)
{
    FixtureDb f(kGroup97);
    // The trigger raises a text shaped like a foreign key violation, so the ErrorTranslator turns
    // it into its dependent-records message and adds the constraint name.
    f.run("CREATE EXCEPTION E_REF 'violation of FOREIGN KEY constraint \"FK_RECDIS_TCE\" on table \"RECDIS\"';"
          "SET TERM ^ ;"
          "CREATE TRIGGER RECDIS_TCE FOR RECDIS BEFORE UPDATE AS BEGIN "
          "IF (NEW.COD_TCE = '97220101') THEN EXCEPTION E_REF; END^"
          "SET TERM ; ^");
    DeductionRevenues model(f.db(), dialogs, translator, tablesDir);
    ASSERT_TRUE(model.open());
    model.beginChange();
    model.rows().setValue(0, "COD_TCE", "97220101");   // typed by hand
    model.rows().setValue(1, "COD_TCE", "97210102");
    const SaveResult r = model.confirmChanges();
    EXPECT_EQ(r.failed, 1);
    // Two boxes appear: the translated database error first, then the generic failure box.
    ASSERT_EQ(dialogs.boxes.size(), 2);
    EXPECT_EQ(dialogs.boxes[0].title, "Erro");
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith(
        "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou excluir..."))
        << dialogs.boxes[0].text.toStdString();
    EXPECT_TRUE(dialogs.boxes[0].text.endsWith(" Erro de chave estrangeira:\nFK_RECDIS_TCE\""));
    EXPECT_EQ(boxLines(dialogs).last(), "Erro: Erro ao efetuar a Alteração!");
    EXPECT_EQ(model.mode(), EditMode::Change);
    // Both rows stay pending even though only one was refused, because the whole save was rolled
    // back.
    EXPECT_EQ(model.rows().text(1, "COD_TCE"), "97210102");   // the accepted row stays pending too
    EXPECT_EQ(model.rows().state(1), RecordSet::RowState::Modified);
    EXPECT_EQ(rowsOf(f.db(), "SELECT FICHA, COD_TCE FROM RECDIS ORDER BY FICHA"),
              QStringList({"7|NULL", "8|NULL", "9|NULL"}));   // the good row rolled back with it

    // Nothing to apply after a cancel is a success, not a repeat of the failure.
    model.discardChanges();
    dialogs.boxes.clear();
    model.beginChange();
    EXPECT_TRUE(model.confirmChanges().ok());
    EXPECT_EQ(boxLines(dialogs), QStringList{"OK: Alteração efetuada com sucesso!"});
}

TEST_F(DeducaoTest, ATypedCodeMustBeAMovementCodeOfTheCourtTable)
{
    FixtureDb f(kGroup97);
    DeductionRevenues model(f.db(), dialogs, translator, tablesDir);
    ASSERT_TRUE(model.open());
    // Two codes with letters, one that is absent from the court table, and the heading code.
    for (const char* bad : {"1722ABC", "95ZZ2101", "97999999", "97000000"}) {
        SCOPED_TRACE(bad);
        dialogs.boxes.clear();
        model.beginChange();
        model.rows().setValue(1, "COD_TCE", QString::fromLatin1(bad));
        const SaveResult r = model.confirmChanges();
        // Each bad code is caught before saving, on row 1, with a warning that names the field,
        // the deduction's revenue code and the typed text.
        EXPECT_EQ(r.invalidRow, 1);
        ASSERT_EQ(dialogs.boxes.size(), 1);
        EXPECT_EQ(dialogs.boxes[0].title, "Atenção");
        EXPECT_TRUE(dialogs.boxes[0].text.startsWith(
            "Código inválido no campo Receita TCE/ZQ da receita 9721.01.02: \"" + QString::fromLatin1(bad)))
            << dialogs.boxes[0].text.toStdString();
        EXPECT_EQ(model.mode(), EditMode::Change);
        EXPECT_EQ(rowsOf(f.db(), "SELECT FICHA, COD_TCE FROM RECDIS ORDER BY FICHA"),
                  QStringList({"7|NULL", "8|NULL", "9|NULL"}));
    }
    // After the loop the boxes hold the last case, the heading code, whose warning ends with the
    // heading reason.
    EXPECT_TRUE(dialogs.boxes[0].text.endsWith("Receita do TCE/ZQ não pode receber Movimento!"));
}
