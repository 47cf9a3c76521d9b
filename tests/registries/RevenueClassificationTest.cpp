// RevenueClassificationWindow without the window: the list, the assignment from the lookup (one
// revenue or all with the same code), the save, and the automatic classification.
#include "RegistryTestSupport.h"
#include "schema/CourtCodeDocuments.h"
#include "registries/CourtRevenues.h"
#include "registries/RevenueClassification.h"

#include <QTemporaryDir>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Budget revenues, one with two budget lines, one extra-budget, one deduction of
// group 95 and one without any budget line.
const QString kRevenues = QStringLiteral(
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.1.1.2.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.1.1.3.05.00', 'ISSQN', NULL);"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.7.2.1.01.02', 'FPM', '');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('4.1.2.3.4.5.6.7.8', 'OUTRA', '11120200');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.9.9', 'CURTA', NULL);"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('2.1.0.0', 'EXTRA', NULL);"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('9517.21.01', 'DEDUCAO 95', NULL);"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.3.2.5', 'SEM FICHA', NULL);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, '1.1.1.2.02.00', 1, 'N');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (2, '1.1.1.3.05.00', 1, 'N');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (3, '1.7.2.1.01.02', 1, 'N');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (4, '4.1.2.3.4.5.6.7.8', 1, 'N');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (5, '1.9.9', 1, 'N');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (6, '2.1.0.0', 1, 'S');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (7, '9517.21.01', 1, 'N');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (8, '1.1.1.2.02.00', 2, 'N');");

// Every revenue of RECTAB in CODRE text order, one "CODRE|COD_TCE" string per row through rowsOf.
// rowsOf writes NULL as "NULL" and an empty code as nothing after the bar. So index 1 is
// 1.1.1.3.05.00 (ISSQN) and index 4 is 1.9.9, the positions the tests below read with at().
const QString kCodes = QStringLiteral("SELECT CODRE, COD_TCE FROM RECTAB ORDER BY CODRE");

// Members are built in declaration order. The database holding kRevenues, the temporary folder and
// the recording dialogs therefore all exist before model's initializer hands them to
// RevenueClassification. Moving model above them would give it an unbuilt database and path.
struct ClassRecTest : ::testing::Test {
    FixtureDb f{kRevenues};
    QTemporaryDir tables;
    RecordingDialogs dialogs;
    // The model gets the temporary folder as a prefix ending in "/", the same folder SetUp fills
    // with the court documents.
    RevenueClassification model{f.db(), dialogs, tables.path() + QStringLiteral("/")};

    void SetUp() override
    {
        // The classification document the automatic classification looks codes up in. 19000000 is
        // here so that 1.9.9, cut back, finds a match.
        writeCourtRevenueClassification(tables.path(), {"11120200", "11130500", "17210102", "19000000"});
        // The court revenue table: code, name and whether the code may receive movement. 11000000,
        // the one marked false, is the heading that assign refuses and a typed save rejects. A
        // code absent from this list, such as 11120201, is rejected as well.
        writeCourtRevenueTable(tables.path(), {{"11000000", "RECEITA TRIBUTÁRIA", false},
                                               {"11120200", "IPTU", true},
                                               {"11120800", "ITBI", true},
                                               {"11130500", "ISSQN", true},
                                               {"17210102", "FPM", true}});
        // Loading here leaves every test starting in Browse mode, with the budget revenues already
        // in rows().
        model.load();
    }
    // NULL and an empty COD_TCE both come out as nothing after "=", so listed() cannot tell them
    // apart; kCodes through rowsOf can.
    QStringList listed() const
    {
        QStringList out;
        for (int r = 0; r < model.rows().rowCount(); ++r)
            out << model.rows().text(r, "CODRE") + "=" + model.rows().text(r, "COD_TCE");
        return out;
    }
};

} // namespace

TEST_F(ClassRecTest, ListsBudgetRevenuesOnlyOncePerBudgetLine)
{
    EXPECT_EQ(listed(), QStringList({"1.1.1.2.02.00=11120200", "1.1.1.2.02.00=11120200", "1.1.1.3.05.00=",
                                     "1.7.2.1.01.02=", "1.9.9=", "4.1.2.3.4.5.6.7.8=11120200"}));
    EXPECT_EQ(model.mode(), EditMode::Browse);
}

// search returns the index of the first row whose column text begins with the given text, ignoring
// case, so "iss" finds ISSQN at row 2. It returns -1 when no row matches. "8" misses although
// 4.1.2.3.4.5.6.7.8 contains an 8, since only the beginning counts. "1112" lands on row 0, the
// first of three rows with 11120200.
TEST_F(ClassRecTest, SearchFindsTheFirstRowBeginningWithTheText)
{
    EXPECT_EQ(model.search("CODRE", "1.7"), 3);
    EXPECT_EQ(model.search("NOMRE", "iss"), 2);
    EXPECT_EQ(model.search("COD_TCE", "1112"), 0);
    EXPECT_EQ(model.search("CODRE", "8"), -1);
}

// Row 0 holds 11120200. With the question answered yes, assign returns every row that had that
// code: rows 0 and 1 (IPTU's two budget lines) and row 5 (4.1.2.3.4.5.6.7.8). The question's text
// breaks lines with \r. Until confirmChanges the change lives only in the model's rows.
TEST_F(ClassRecTest, BulkAssignmentYesChangesEveryRevenueWithTheOldCode)
{
    model.beginChange();
    dialogs.answers = {true};
    EXPECT_EQ(model.assign(0, "11120800", "1"), QList<int>({0, 1, 5}));
    EXPECT_EQ(boxLines(dialogs),
              QStringList{"Atenção: Deseja alterar todas as Receitas TCE/ZQ nº 11120200\rPara o Código TCE/ZQ 11120800?"});
    EXPECT_EQ(rowsOf(f.db(), kCodes).first(), "1.1.1.2.02.00|11120200");   // nothing saved yet

    // The database has one RECTAB row per revenue, so IPTU's two listed rows end up as a single
    // updated row. The NULL of ISSQN and the empty code of FPM are left as they were.
    EXPECT_TRUE(model.confirmChanges().ok());
    EXPECT_EQ(model.mode(), EditMode::Browse);
    EXPECT_EQ(boxLines(dialogs).last(), "OK: Alteração efetuada com sucesso!");
    EXPECT_EQ(rowsOf(f.db(), kCodes),
              QStringList({"1.1.1.2.02.00|11120800", "1.1.1.3.05.00|NULL", "1.3.2.5|NULL", "1.7.2.1.01.02|",
                           "1.9.9|NULL", "2.1.0.0|NULL", "4.1.2.3.4.5.6.7.8|11120800", "9517.21.01|NULL"}));
}

// Row 2 has a NULL code. With yes, row 3 (empty text) and row 4 (NULL) change too, so NULL and an
// empty code count as the same old code. The question then names an empty number.
TEST_F(ClassRecTest, BulkAssignmentFromAnEmptyCodeFillsEveryRevenueWithoutOne)
{
    model.beginChange();
    dialogs.answers = {true};
    EXPECT_EQ(model.assign(2, "11130500", "1"), QList<int>({2, 3, 4}));
    EXPECT_EQ(dialogs.boxes.first().text, "Deseja alterar todas as Receitas TCE/ZQ nº \rPara o Código TCE/ZQ 11130500?");
}

// Answered no, only row 0 changes. Row 1, the same revenue on its other budget line, keeps
// 11120200 in the list. discardChanges puts row 0 back and returns to Browse without touching the
// database.
TEST_F(ClassRecTest, AnswerNoChangesOnlyTheCurrentRevenueAndCancelDropsIt)
{
    model.beginChange();
    dialogs.answers = {false};
    EXPECT_EQ(model.assign(0, "11120800", "1"), QList<int>({0}));
    EXPECT_EQ(listed().mid(0, 2), QStringList({"1.1.1.2.02.00=11120800", "1.1.1.2.02.00=11120200"}));
    model.discardChanges();
    EXPECT_EQ(model.mode(), EditMode::Browse);
    EXPECT_EQ(listed().first(), "1.1.1.2.02.00=11120200");
    EXPECT_EQ(rowsOf(f.db(), kCodes).first(), "1.1.1.2.02.00|11120200");
}

// A code the court table marks as a heading is refused before any question is asked. The only box
// is the Error one, assign returns no rows, and nothing is left pending.
TEST_F(ClassRecTest, AHeadingCodeIsRefused)
{
    model.beginChange();
    EXPECT_TRUE(model.assign(0, "11000000", "0").isEmpty());
    EXPECT_EQ(boxLines(dialogs), QStringList{"Erro: Receita do TCE/ZQ não pode receber Movimento!"});
    EXPECT_EQ(dialogs.boxes.first().icon, MsgIcon::Error);
    EXPECT_FALSE(model.rows().hasChanges());
}

// Without beginChange the model stays in Browse, and assign neither changes a row nor shows a box.
TEST_F(ClassRecTest, NothingIsAssignedInBrowseMode)
{
    EXPECT_TRUE(model.assign(0, "11120800", "1").isEmpty());
    EXPECT_TRUE(dialogs.boxes.isEmpty());
}

// The trigger makes Firebird reject any update that sets COD_TCE to 17210102, a code the court
// table accepts. The refusal therefore comes from the database, not from the model's own check.
// SET TERM lets the trigger body hold semicolons.
TEST_F(ClassRecTest, ARefusedSaveSaysWhyAndKeepsTheChangePendingInChangeMode)
{
    f.run("CREATE EXCEPTION E_TCE 'Codigo recusado';"
          "SET TERM ^ ;"
          "CREATE TRIGGER T_TCE FOR RECTAB BEFORE UPDATE AS BEGIN "
          "IF (NEW.COD_TCE = '17210102') THEN EXCEPTION E_TCE; END^"
          "SET TERM ; ^");
    model.beginChange();
    model.rows().setValue(2, "COD_TCE", "17210102");
    // The refused save counts one failed row, keeps Change mode and the typed value, and shows one
    // box with the database's message after the fixed prefix. Setting a good code on the same row
    // and saving again then goes through.
    const SaveResult r = model.confirmChanges();
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(model.mode(), EditMode::Change);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Erro ao efetuar a Alteração!\rOcorreram Problemas...\r"));
    EXPECT_TRUE(dialogs.boxes[0].text.contains("Codigo recusado")) << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(model.rows().text(2, "COD_TCE"), "17210102");

    // Corrected, it goes through.
    model.rows().setValue(2, "COD_TCE", "11130500");
    EXPECT_TRUE(model.confirmChanges().ok());
    EXPECT_EQ(rowsOf(f.db(), kCodes).at(1), "1.1.1.3.05.00|11130500");
}

TEST_F(ClassRecTest, ATypedCodeMustBeAMovementCodeOfTheCourtTable)
{
    const QStringList before = rowsOf(f.db(), kCodes);
    // Five typed codes, each rejected before anything reaches the database: letters, letters after
    // digits, 21 digits, a code missing from the court table, and the heading 11000000.
    for (const char* bad : {"1722ABC", "95ZZ2101", "123456789012345678901", "11120201", "11000000"}) {
        SCOPED_TRACE(bad);
        dialogs.boxes.clear();
        model.beginChange();
        // The valid 11120800 on row 0 is held back together with the bad one, which is why the
        // database stays equal to before.
        model.rows().setValue(0, "COD_TCE", "11120800");   // a good code beside it waits too
        model.rows().setValue(2, "COD_TCE", QString::fromLatin1(bad));
        const SaveResult r = model.confirmChanges();
        // The warning names 1.1.1.3.05.00, the CODRE of row 2, and quotes the typed text. The
        // model stays in Change with the bad value still shown, ready to be corrected.
        EXPECT_EQ(r.invalidRow, 2);
        ASSERT_EQ(dialogs.boxes.size(), 1);
        EXPECT_EQ(dialogs.boxes[0].title, "Atenção");
        EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::Warning);
        EXPECT_TRUE(dialogs.boxes[0].text.startsWith(
            "Código inválido no campo Receita TCE/ZQ da receita 1.1.1.3.05.00: \"" + QString::fromLatin1(bad) + "\""))
            << dialogs.boxes[0].text.toStdString();
        EXPECT_EQ(model.mode(), EditMode::Change);
        EXPECT_EQ(model.rows().text(2, "COD_TCE"), QString::fromLatin1(bad));
        EXPECT_EQ(rowsOf(f.db(), kCodes), before);
    }
    // boxes[0] now holds the box of the last case, 11000000, so this checks the reason given for a
    // heading code.
    EXPECT_TRUE(dialogs.boxes[0].text.endsWith("\rReceita do TCE/ZQ não pode receber Movimento!"));

    // Emptied, a code is accepted.
    model.rows().setValue(2, "COD_TCE", QVariant());
    EXPECT_TRUE(model.confirmChanges().ok());
}

// A failed save followed by discardChanges must leave nothing behind. The next save with no
// pending change reports ok, sets nothingToApply, still shows the success box, and returns to
// Browse.
TEST_F(ClassRecTest, ASaveWithNothingToApplySucceedsEvenAfterAFailure)
{
    model.beginChange();
    model.rows().setValue(2, "COD_TCE", "1722ABC");
    EXPECT_FALSE(model.confirmChanges().ok());
    model.discardChanges();
    dialogs.boxes.clear();

    model.beginChange();
    const SaveResult r = model.confirmChanges();
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.nothingToApply);
    EXPECT_EQ(boxLines(dialogs), QStringList{"OK: Alteração efetuada com sucesso!"});
    EXPECT_EQ(model.mode(), EditMode::Browse);
}

// classify works on the digits of the local code. The first eight, padded with zeros, are looked
// up in the document; when absent, trailing digits are replaced by zeros level by level. For
// 1.1.1.2.02.99.5 the candidate 11120299 is absent, and cutting back reaches 11120200. For
// 4.1.2.3.4.5.6.7.8, 41234567 falls back to 41000000.
TEST(RevenueClassify, CutsTheCandidateBackLevelByLevel)
{
    const CourtClassification doc({"11120200", "17210000", "17210102", "41000000"});
    struct Case { const char* local; const char* court; };
    const Case cases[] = {
        {"1.1.1.2.02.00", "11120200"},       // an existing eight-digit code, exactly
        {"1.1.1.2.02.99.5", "11120200"},     // only the first eight digits count
        {"1.7.2.1.9.9", "17210000"},         // found at the fourth level
        {"4.1.2.3.4.5.6.7.8", "41000000"},   // found at the second level
        {"5.1.2.3.4.5.6.7", "50000000"},     // never found: first digit and seven zeros
        {"1.7.2.1", "17210000"},             // a short code is filled with zeros
        {"", ""},                            // nothing to classify
    };
    // classify is static and needs only the document, not a model or a database.
    for (const Case& c : cases)
        EXPECT_EQ(RevenueClassification::classify(c.local, doc), c.court) << c.local;

    // The example of the product's manual: nothing begins 41234567 at any level.
    EXPECT_EQ(RevenueClassification::classify("4.1.2.3.4.5.6.7.8", CourtClassification({"11120200"})), "40000000");
}

TEST_F(ClassRecTest, ReclassificationWritesEveryRevenueAtOnce)
{
    dialogs.answers = {true};
    EXPECT_EQ(model.reclassify(), 0);
    EXPECT_EQ(boxLines(dialogs),
              QStringList({"Atenção: As alterações efetuadas manualmente serão Canceladas, deseja realmente continuar?",
                           "Atenção: Classificação Efetuada!"}));
    EXPECT_EQ(dialogs.boxes.last().icon, MsgIcon::Information);
    EXPECT_EQ(rowsOf(f.db(), kCodes),
              QStringList({"1.1.1.2.02.00|11120200", "1.1.1.3.05.00|11130500", "1.3.2.5|NULL",
                           "1.7.2.1.01.02|17210102", "1.9.9|19000000", "2.1.0.0|NULL", "4.1.2.3.4.5.6.7.8|40000000",
                           "9517.21.01|NULL"}));
    EXPECT_EQ(listed().last(), "4.1.2.3.4.5.6.7.8=40000000");   // the list shows what was saved
}

// No answer is queued, and the question counts as answered no. reclassify returns -1, and ISSQN
// keeps its NULL code.
TEST_F(ClassRecTest, ReclassificationAnsweredNoChangesNothing)
{
    EXPECT_EQ(model.reclassify(), -1);
    EXPECT_EQ(rowsOf(f.db(), kCodes).at(1), "1.1.1.3.05.00|NULL");
}

// The trigger refuses any update of 1.9.9. reclassify returns 1 and the final box becomes a
// Warning with that count. 1.9.9 keeps NULL while ISSQN still gets 11130500, so one refused
// revenue does not hold back the others.
TEST_F(ClassRecTest, ReclassificationSaysHowManyRevenuesFailed)
{
    // A revenue the database refuses to change.
    f.run("CREATE EXCEPTION E_BLOQUEADA 'Receita bloqueada';"
          "SET TERM ^ ;"
          "CREATE TRIGGER RECTAB_BLOQ FOR RECTAB BEFORE UPDATE AS BEGIN "
          "IF (OLD.CODRE = '1.9.9') THEN EXCEPTION E_BLOQUEADA; END^"
          "SET TERM ; ^");
    dialogs.answers = {true};
    EXPECT_EQ(model.reclassify(), 1);
    EXPECT_EQ(dialogs.boxes.last().text,
              "Classificação Efetuada!\r1 receita(s) não puderam ser gravadas e mantêm o código anterior.");
    EXPECT_EQ(dialogs.boxes.last().icon, MsgIcon::Warning);
    EXPECT_EQ(rowsOf(f.db(), kCodes).at(4), "1.9.9|NULL");
    EXPECT_EQ(rowsOf(f.db(), kCodes).at(1), "1.1.1.3.05.00|11130500");   // the others went through
}

// Without the classification document, reclassify throws AppError even after a yes, and the
// database keeps its codes.
TEST_F(ClassRecTest, ReclassificationWithoutTheDocumentStopsBeforeAnyChange)
{
    QFile::remove(tables.filePath("TCEZQ_REC2009.XML"));
    dialogs.answers = {true};
    EXPECT_THROW(model.reclassify(), AppError);
    EXPECT_EQ(rowsOf(f.db(), kCodes).at(1), "1.1.1.3.05.00|NULL");
}
