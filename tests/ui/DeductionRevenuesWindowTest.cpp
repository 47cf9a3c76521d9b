// The deduction window: the group's list, a court code chosen in the lookup (codes
// beginning with 9 only), confirm and cancel; a budget without deductions.
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"

#include "EntryHelpers.h"
#include "ui/maintenance/DeductionRevenuesWindow.h"
#include "ui/maintenance/CourtRevenueLookupWindow.h"

#include <QPushButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Group 9721 has two revenues and one deduction mapping. Budget rows 7 and 8 point at them, and
// both start with a NULL COD_TCE, which is how the later queries read "7|NULL".
const QString kGroup97 = QStringLiteral(
    "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('9721.01.02', 'DEDUÇÃO FPM');"
    "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('9721.01.05', 'DEDUÇÃO ICMS');"
    "INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF) VALUES ('9721', '9721.01.02');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (7, '9721.01.02', 1, -2000);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (8, '9721.01.05', 1, -500);");

} // namespace

// RegistryWindowFixture supplies create, context, dialogs, rowsOf and boxLines. cleanup destroys
// it after every test function, so each test builds its own database.
class TestDeducao : public QObject, private RegistryWindowFixture {
    Q_OBJECT
private slots:
    void cleanup() { destroy(); }

    void browseChangeConfirmAndCancel()
    {
        create(kGroup97);
        DeductionRevenuesWindow w(context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Classifica Receita de Dedução"));
        QCOMPARE(captionOf(w.findChild<QLabel*>("LblGrupo")), QString("Configurando Receitas 97xx"));
        QCOMPARE(gridTitles(w.grid()), QStringList({"Receita QUBA", "Descrição da Receita", "Receita TCE/ZQ"}));
        QCOMPARE(w.grid()->columnWidth(1), 475);
        QCOMPARE(gridColumn(w.grid(), 1), QStringList({"DEDUÇÃO FPM", "DEDUÇÃO ICMS"}));
        // The lookup button is off while browsing. It becomes usable only after "alterar" puts the
        // window in edit mode.
        QVERIFY(!child<QPushButton>(&w, "pesq")->isEnabled());
        screenshot(&w, "TFrmDeducao");

        child<QPushButton>(&w, "alterar")->click();
        QCOMPARE(child<QPushButton>(&w, "Fechar")->text(), QString("Cancela&r"));
        // Row 1 is 9721.01.05 (ficha 8), so the code picked in the lookup lands in that row's
        // third cell, giving {"", "97210102"}.
        w.grid()->selectRow(1);
        QStringList offered;
        // The handler is registered before the click that opens the modal lookup. ran turns true
        // once it has run, and QTRY_VERIFY waits for that.
        auto ran = onModal<CourtRevenueLookupWindow>([&](CourtRevenueLookupWindow* lookup) {
            offered = gridColumn(lookup->grid(), 0);
            lookup->grid()->selectRow(1);
            child<QPushButton>(lookup, "confirmar")->click();
        });
        child<QPushButton>(&w, "pesq")->click();
        QTRY_VERIFY(*ran);
        // Only codes beginning with 9 are offered, the heading 97000000 among them. Row 1 of the
        // lookup is 97210102.
        QCOMPARE(offered, QStringList({"97000000", "97210102"}));
        QVERIFY(dialogs->boxes.isEmpty());   // no bulk question here
        QCOMPARE(gridColumn(w.grid(), 2), QStringList({"", "97210102"}));
        child<QPushButton>(&w, "Confirmar")->click();
        QCOMPARE(boxLines(), QStringList{"OK: Alteração efetuada com sucesso!"});
        // Confirming writes only the changed row: ficha 8 gets the code and ficha 7 stays NULL.
        QCOMPARE(rowsOf("SELECT FICHA, COD_TCE FROM RECDIS ORDER BY FICHA"), QStringList({"7|NULL", "8|97210102"}));

        // Typed by hand, then cancelled.
        child<QPushButton>(&w, "alterar")->click();
        // Typing in row 0 and then pressing "Fechar", which reads "Cancelar" in edit mode,
        // restores the stored codes and returns to browse mode. The second "Fechar" closes the
        // window.
        QVERIFY(typeIntoCell(w.grid(), 0, 2, "97999999"));
        child<QPushButton>(&w, "Fechar")->click();
        QCOMPARE(gridColumn(w.grid(), 2), QStringList({"", "97210102"}));
        QVERIFY(child<QPushButton>(&w, "alterar")->isEnabled());
        child<QPushButton>(&w, "Fechar")->click();
        QVERIFY(!w.isVisible());
    }

    void withoutDeductionsTheWindowCloses()
    {
        // With no rows inserted there is no deduction configured, and the window closes itself
        // once shown. The box has an empty title, hence the leading ": ".
        create(QString());
        DeductionRevenuesWindow w(context());
        w.show();
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(boxLines(), QStringList{": Receitas de Dedução não configurada no Orçamento."});
    }

    // Codes the court's revenue table does not list, or a heading, are refused when
    // confirmed; nothing is written and the typed code stays to be corrected.
    void typedCodesMustBeInTheCourtTable_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        const QString unknown = "O código não existe na tabela de receitas do TCE/ZQ (CODRE_TCE_ZQ.XML).";
        QTest::newRow("letters") << "1722ABC" << unknown;
        QTest::newRow("letters inside") << "95ZZ2101" << unknown;
        QTest::newRow("not in the table") << "97999999" << unknown;
        QTest::newRow("heading") << "97000000" << "Receita do TCE/ZQ não pode receber Movimento!";
    }
    void typedCodesMustBeInTheCourtTable()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        create(kGroup97);
        DeductionRevenuesWindow w(context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clickButton(child<QPushButton>(&w, "alterar"));
        // The code is typed into row 1, which is why the message names revenue 9721.01.05.
        QVERIFY(typeIntoCell(w.grid(), 1, 2, typed));
        clickButton(child<QPushButton>(&w, "Confirmar"));
        QCOMPARE(boxLines(), QStringList{"Atenção: Código inválido no campo Receita TCE/ZQ da receita 9721.01.05: \""
                                         + typed + "\".\r" + reason});
        // A refused confirmation writes neither ficha, the button stays usable, and the grid keeps
        // the typed text for correction.
        QCOMPARE(rowsOf("SELECT FICHA, COD_TCE FROM RECDIS ORDER BY FICHA"), QStringList({"7|NULL", "8|NULL"}));
        QVERIFY(child<QPushButton>(&w, "Confirmar")->isEnabled());
        QCOMPARE(gridColumn(w.grid(), 2), QStringList({"", typed}));
    }

    // A code picked in the lookup, then Escape: the window asks before closing.
    void escapeAfterPickingACodeAsks_data()
    {
        // The answer column is an int, and it is turned back into YesNoCancel when the answer is
        // queued.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Sim saves and closes") << int(YesNoCancel::Yes) << true << "97210102";
        QTest::newRow("Não drops and closes") << int(YesNoCancel::No) << true << "NULL";
        QTest::newRow("Cancelar stays") << int(YesNoCancel::Cancel) << false << "NULL";
    }
    void escapeAfterPickingACodeAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        create(kGroup97);
        DeductionRevenuesWindow w(context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        clickButton(child<QPushButton>(&w, "alterar"));
        auto ran = onModal<CourtRevenueLookupWindow>([&](CourtRevenueLookupWindow* lookup) {
            // This test picks from row 0 of the main grid, so the code goes to ficha 7, unlike the
            // first test.
            lookup->grid()->selectRow(1);
            clickButton(child<QPushButton>(lookup, "confirmar"));
        });
        clickButton(child<QPushButton>(&w, "pesq"));
        QTRY_VERIFY(*ran);
        QCOMPARE(gridColumn(w.grid(), 2), QStringList({"97210102", ""}));

        // The queued answer is used by the question that Escape raises on the grid.
        dialogs->threeWay = {YesNoCancel(answer)};
        w.grid()->setFocus();
        QTest::keyClick(w.grid(), Qt::Key_Escape);
        QCOMPARE(boxLines().first(), QString("Atenção: Deseja gravar as alterações?"));
        QCOMPARE(w.isVisible(), !closed);
        // Only Yes writes 97210102 to ficha 7. No and Cancel leave NULL, and Cancel also keeps the
        // picked code in the grid.
        QCOMPARE(rowsOf("SELECT FICHA, COD_TCE FROM RECDIS ORDER BY FICHA"),
                 QStringList({"7|" + stored, "8|NULL"}));
        if (!closed)
            QCOMPARE(gridColumn(w.grid(), 2), QStringList({"97210102", ""}));
        if (answer == int(YesNoCancel::Yes))
            QCOMPARE(boxLines().last(), QString("OK: Alteração efetuada com sucesso!"));
    }
};

QTEST_MAIN(TestDeducao)
#include "DeductionRevenuesWindowTest.moc"
