// The deduction window: the group's list, a court code chosen in the lookup (codes
// beginning with 9 only), confirm and cancel; a budget without deductions.
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"

#include "ui/FrmDeducao.h"
#include "ui/FrmPesTCE.h"

#include <QPushButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Group 97 fixture: two deduction revenues, a RECORC_DEDUCOES link from 9721, and budget rows 7
// and 8 (one per revenue, with negative totals), none with a court code.
const QString kGroup97 = QStringLiteral(
    "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('9721.01.02', 'DEDUÇÃO FPM');"
    "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('9721.01.05', 'DEDUÇÃO ICMS');"
    "INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF) VALUES ('9721', '9721.01.02');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (7, '9721.01.02', 1, -2000);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (8, '9721.01.05', 1, -500);");

} // namespace

// There is no init slot. Each test calls create itself, so one can run with group 97 and the other
// with an empty registry.
class TestDeducao : public QObject, private RegistryWindowFixture {
    Q_OBJECT
private slots:
    void cleanup() { destroy(); }

    void browseChangeConfirmAndCancel()
    {
        create(kGroup97);
        TFrmDeducao w(context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Classifica Receita de Dedução"));
        QCOMPARE(captionOf(w.findChild<QLabel*>("LblGrupo")), QString("Configurando Receitas 97xx"));
        QCOMPARE(gridTitles(w.grid()), QStringList({"Receita QUBA", "Descrição da Receita", "Receita TCE/ZQ"}));
        QCOMPARE(w.grid()->columnWidth(1), 475);
        QCOMPARE(gridColumn(w.grid(), 1), QStringList({"DEDUÇÃO FPM", "DEDUÇÃO ICMS"}));
        QVERIFY(!child<QPushButton>(&w, "pesq")->isEnabled());
        screenshot(&w, "TFrmDeducao");

        child<QPushButton>(&w, "alterar")->click();
        QCOMPARE(child<QPushButton>(&w, "Fechar")->text(), QString("Cancela&r"));
        // Row 1 (DEDUÇÃO ICMS, ficha 8) is selected so that the code chosen in the lookup is
        // written to that row.
        w.grid()->selectRow(1);
        QStringList offered;
        // The handler runs when the lookup opens modally. It records the offered codes, picks the
        // second one and confirms. The returned flag tells whether it ran.
        auto ran = onModal<TFrmPesTCE>([&](TFrmPesTCE* lookup) {
            offered = gridColumn(lookup->grid(), 0);
            lookup->grid()->selectRow(1);
            child<QPushButton>(lookup, "confirmar")->click();
        });
        child<QPushButton>(&w, "pesq")->click();
        // The lookup runs inside the click, so the test waits until the handler has run before
        // checking its effects.
        QTRY_VERIFY(*ran);
        // Only codes beginning with 9 are offered. Row 1 of the lookup gives 97210102.
        QCOMPARE(offered, QStringList({"97000000", "97210102"}));
        QVERIFY(dialogs->boxes.isEmpty());   // no bulk question here
        QCOMPARE(gridColumn(w.grid(), 2), QStringList({"", "97210102"}));
        child<QPushButton>(&w, "Confirmar")->click();
        QCOMPARE(boxLines(), QStringList{"OK: Alteração efetuada com sucesso!"});
        // Ficha 8 (9721.01.05) receives the chosen code, and ficha 7 keeps NULL.
        QCOMPARE(rowsOf("SELECT FICHA, COD_TCE FROM RECDIS ORDER BY FICHA"), QStringList({"7|NULL", "8|97210102"}));

        // Typed by hand, then cancelled.
        child<QPushButton>(&w, "alterar")->click();
        // A hand-typed code is accepted in the cell but never saved. The Cancelar below restores
        // the saved column.
        QVERIFY(typeIntoCell(w.grid(), 0, 2, "97999999"));
        child<QPushButton>(&w, "Fechar")->click();
        QCOMPARE(gridColumn(w.grid(), 2), QStringList({"", "97210102"}));
        QVERIFY(child<QPushButton>(&w, "alterar")->isEnabled());
        // Now in browse mode, Fechar closes the window.
        child<QPushButton>(&w, "Fechar")->click();
        QVERIFY(!w.isVisible());
    }

    void withoutDeductionsTheWindowCloses()
    {
        // An empty script leaves no deductions configured for the budget.
        create(QString());
        TFrmDeducao w(context());
        w.show();
        // The window reports the missing configuration and closes itself after show, so visibility
        // is polled rather than checked once.
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(boxLines(), QStringList{": Receitas de Dedução não configurada no Orçamento."});
    }
};

QTEST_MAIN(TestDeducao)
#include "tst_deducao.moc"
