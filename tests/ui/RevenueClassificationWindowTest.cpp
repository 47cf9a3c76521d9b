// The revenue classification window and its court revenue lookup: browse mode,
// change mode through the lookup (F1) and the bulk question, the save, the cancel,
// and the automatic classification.
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"

#include "EntryHelpers.h"
#include "ui/maintenance/RevenueClassificationWindow.h"
#include "ui/maintenance/CourtRevenueLookupWindow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// The four revenues and one RECDIS row each for company 1. Only IPTU starts with a court code. The
// grid lists only the first three (see browseModeAtOpening), so the fourth row shows whether a
// save touches revenues the window does not show.
const QString kData = QStringLiteral(
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.1.1.2.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.1.1.3.05.00', 'ISSQN', NULL);"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.7.2.1.01.02', 'COTA-PARTE FPM', NULL);"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('9517.21.01', 'DEDUÇÃO', NULL);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, '1.1.1.2.02.00', 1, 'N');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (2, '1.1.1.3.05.00', 1, 'N');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (3, '1.7.2.1.01.02', 1, 'N');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (4, '9517.21.01', 1, 'N');");

// Ordered by CODRE, so the tests can compare by position: at(1) is ISSQN and at(2) is COTA-PARTE
// FPM. Empty codes come back from rowsOf as "NULL".
const QString kCodes = QStringLiteral("SELECT CODRE, COD_TCE FROM RECTAB ORDER BY CODRE");

} // namespace

// The private base gives the slots create, destroy, rowsOf, boxLines and the recording dialogs.
// init and cleanup rebuild all of it for every test, so no test sees another test's writes or
// answers.
class TestClassRec : public QObject, private RegistryWindowFixture {
    Q_OBJECT
    std::unique_ptr<RevenueClassificationWindow> w;

    // The buttons are found by object name, so renaming one in the window breaks these lookups.
    QPushButton* button(const char* name) const { return child<QPushButton>(w.get(), name); }

private slots:
    // Runs before each test with a fresh database from kData. The window is shown, exposed and
    // made active so that the simulated keys (F1, Return) reach it.
    void init()
    {
        create(kData);
        w = std::make_unique<RevenueClassificationWindow>(context());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QApplication::setActiveWindow(w.get());
    }
    // The window goes first, before destroy() releases the session and dialogs that its context
    // was built from.
    void cleanup()
    {
        w.reset();
        destroy();
    }

    // Browse mode: three rows, classify and change enabled, lookup and confirm disabled, and the
    // court-code cell not editable.
    void browseModeAtOpening()
    {
        QCOMPARE(captionOf(w->findChild<QLabel*>("LblTitulo")), QString("  Classificação das Receitas"));
        QCOMPARE(gridTitles(w->grid()), QStringList({"Receita QUBA", "Descrição da Receita", "Receita TCE/ZQ"}));
        QCOMPARE(w->grid()->columnWidth(1), 498);
        // 104 px, or wider when the caption needs it to be read whole.
        QCOMPARE(w->grid()->columnWidth(2), qMax(104, w->grid()->horizontalHeader()->sectionSizeHint(2)));
        QCOMPARE(gridColumn(w->grid(), 0), QStringList({"1.1.1.2.02.00", "1.1.1.3.05.00", "1.7.2.1.01.02"}));
        QCOMPARE(button("reclassificar")->text(), QString("C&lassificar"));
        QVERIFY(button("reclassificar")->isEnabled());
        QVERIFY(button("alterar")->isEnabled());
        QVERIFY(!button("pesq")->isEnabled());
        QVERIFY(!button("Confirmar")->isEnabled());
        QCOMPARE(button("Fechar")->text(), QString("Fecha&r"));
        QCOMPARE(w->grid()->selectionBehavior(), QAbstractItemView::SelectRows);
        // typeIntoCell gives false because the cell has no editable flag outside change mode.
        QVERIFY(!typeIntoCell(w->grid(), 0, 2, "1"));
        // Row colours: the first record (odd) and the second.
        QCOMPARE(w->grid()->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(215, 232, 227));
        screenshot(w.get(), "TFrmClassRec");
    }

    // The search edit shows the typed "cota" in capitals. Return moves the current row to
    // COTA-PARTE FPM (row 2) and leaves the focus in the edit.
    void searchMovesToTheFirstMatch()
    {
        child<QRadioButton>(w.get(), "RbDescricao")->setChecked(true);
        auto* edit = child<QLineEdit>(w.get(), "MaskEdit1");
        edit->setFocus();
        QTest::keyClicks(edit, "cota");
        QCOMPARE(edit->text(), QString("COTA"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w->grid()->currentRow(), 2);
        QCOMPARE(w->focusWidget(), edit);
    }

    // After 50 ms no lookup is the active modal, so F1 opened nothing.
    void f1DoesNothingInBrowseMode()
    {
        w->grid()->setFocus();
        QTest::keyClick(w->grid(), Qt::Key_F1);
        QTest::qWait(50);
        QVERIFY(!qobject_cast<CourtRevenueLookupWindow*>(QApplication::activeModalWidget()));
    }

    // "alterar" turns the window into change mode. The two mode buttons are disabled, the lookup
    // and confirm buttons are enabled, and Fechar is relabelled to cancel.
    void changeThroughTheLookupAndConfirm()
    {
        button("alterar")->click();
        QVERIFY(button("pesq")->isEnabled());
        QVERIFY(button("Confirmar")->isEnabled());
        QVERIFY(!button("alterar")->isEnabled());
        QVERIFY(!button("reclassificar")->isEnabled());
        QCOMPARE(button("Fechar")->text(), QString("Cancela&r"));

        // F1 on the second revenue (no court code): the lookup opens on its first row;
        // ISSQN is chosen, and only this revenue gets it.
        w->grid()->selectRow(1);
        // One "No" answers the bulk question. Only the selected ISSQN row takes the chosen code,
        // so COTA-PARTE FPM stays empty.
        dialogs->answers = {false};
        QStringList lookupTitles;
        // The poll is armed before F1 because the lookup runs in exec(). keyClick returns only
        // after the lookup closes, and the poll's timer fires inside that modal loop.
        auto ran = onModal<CourtRevenueLookupWindow>([&](CourtRevenueLookupWindow* lookup) {
            lookupTitles = gridTitles(lookup->grid());
            QCOMPARE(lookup->grid()->currentRow(), 0);
            // find gives the lookup's row holding that court code. Selecting it and pressing
            // confirmar returns the choice.
            lookup->grid()->selectRow(lookup->revenues().find("CODRE", "11130500"));
            child<QPushButton>(lookup, "confirmar")->click();
        });
        QTest::keyClick(w->grid(), Qt::Key_F1);
        QTRY_VERIFY(*ran);
        QCOMPARE(lookupTitles, QStringList({"Receita TCE", "Descrição", "Mov."}));
        QCOMPARE(boxLines(), QStringList{"Atenção: Deseja alterar todas as Receitas TCE/ZQ nº \rPara o Código "
                                         "TCE/ZQ 11130500?"});
        QCOMPARE(gridColumn(w->grid(), 2), QStringList({"11120200", "11130500", ""}));

        // A code typed by hand in the court-code cell.
        QVERIFY(typeIntoCell(w->grid(), 2, 2, "17210102"));
        // The question's box is dropped, so only the save's message is compared.
        dialogs->boxes.clear();
        button("Confirmar")->click();
        QCOMPARE(boxLines(), QStringList{"OK: Alteração efetuada com sucesso!"});
        // Both the code from the lookup and the code typed by hand are written. 9517.21.01 keeps
        // NULL.
        QCOMPARE(rowsOf(kCodes), QStringList({"1.1.1.2.02.00|11120200", "1.1.1.3.05.00|11130500",
                                              "1.7.2.1.01.02|17210102", "9517.21.01|NULL"}));
        QVERIFY(button("alterar")->isEnabled());
        QVERIFY(!button("Confirmar")->isEnabled());
        QCOMPARE(button("Fechar")->text(), QString("Fecha&r"));
    }

    // The lookup is opened with the "pesq" button here. Its heading 11000000 shows red and bold,
    // and confirming it gives an error box instead of a code.
    void aHeadingIsDrawnRedAndRefused()
    {
        button("alterar")->click();
        auto ran = onModal<CourtRevenueLookupWindow>([&](CourtRevenueLookupWindow* lookup) {
            const int heading = lookup->revenues().find("CODRE", "11000000");
            const QModelIndex i = lookup->grid()->model()->index(heading, 1);
            QCOMPARE(i.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
            QVERIFY(i.data(Qt::FontRole).value<QFont>().bold());
            lookup->grid()->selectRow(heading);
            screenshot(lookup, "TFrmPesTCE");
            child<QPushButton>(lookup, "confirmar")->click();
        });
        button("pesq")->click();
        QTRY_VERIFY(*ran);
        QCOMPARE(boxLines(), QStringList{"Erro: Receita do TCE/ZQ não pode receber Movimento!"});
    }

    // In change mode Fechar cancels. The window stays open, the typed 99999999 goes from the grid,
    // and ISSQN stays NULL in the database.
    void cancelDropsTheChangesAndCloseCloses()
    {
        button("alterar")->click();
        QVERIFY(typeIntoCell(w->grid(), 1, 2, "99999999"));
        button("Fechar")->click();   // Cancela&r
        QVERIFY(w->isVisible());
        QCOMPARE(gridColumn(w->grid(), 2), QStringList({"11120200", "", ""}));
        QCOMPARE(rowsOf(kCodes).at(1), QString("1.1.1.3.05.00|NULL"));
        QVERIFY(button("alterar")->isEnabled());
        // The second click, back in browse mode, closes the window with Accepted.
        button("Fechar")->click();   // Fecha&r
        QVERIFY(!w->isVisible());
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    // Classify needs only the "Yes" to its question and no Confirmar. It fills ISSQN and
    // COTA-PARTE FPM in the grid and writes them to the database at once.
    void classifyWritesAtOnce()
    {
        dialogs->answers = {true};
        button("reclassificar")->click();
        QCOMPARE(boxLines().last(), QString("Atenção: Classificação Efetuada!"));
        QCOMPARE(gridColumn(w->grid(), 2), QStringList({"11120200", "11130500", "17210102"}));
        QCOMPARE(rowsOf(kCodes).at(2), QString("1.7.2.1.01.02|17210102"));
    }

    // Revenue codes that the court's table does not list are refused when confirmed;
    // nothing is written and the typed code stays in its cell.
    void typedCodesMustBeInTheCourtTable_data()
    {
        // Each row gives one code typed into the COTA-PARTE FPM cell.
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "1722ABC";
        QTest::newRow("letters inside") << "95ZZ2101";
        QTest::newRow("too long") << "172101020";
    }
    void typedCodesMustBeInTheCourtTable()
    {
        QFETCH(QString, typed);
        // Snapshot to show that the refused confirm writes nothing.
        const QStringList before = rowsOf(kCodes);
        clickButton(button("alterar"));
        QVERIFY(typeIntoCell(w->grid(), 2, 2, typed));
        clickButton(button("Confirmar"));
        QCOMPARE(boxLines(), QStringList{"Atenção: Código inválido no campo Receita TCE/ZQ da receita 1.7.2.1.01.02: \""
                                         + typed + "\".\rO código não existe na tabela de receitas do TCE/ZQ "
                                         "(CODRE_TCE_ZQ.XML)."});
        QCOMPARE(rowsOf(kCodes), before);
        // After the refusal the window stays in change mode, with Confirmar still enabled.
        QVERIFY(button("Confirmar")->isEnabled());
        QCOMPARE(gridColumn(w->grid(), 2).at(2), typed);

        // Corrected in the cell and confirmed with Enter.
        dialogs->boxes.clear();
        QVERIFY(typeIntoCell(w->grid(), 2, 2, "17210102"));
        // Return in the open cell editor saves as Confirmar does. QTRY_COMPARE waits until the
        // success box has been recorded.
        QTest::keyClick(openCellEditor(w->grid()), Qt::Key_Return);
        QTRY_COMPARE(boxLines(), QStringList{"OK: Alteração efetuada com sucesso!"});
        QCOMPARE(rowsOf(kCodes).at(2), QString("1.7.2.1.01.02|17210102"));
    }
};

// QTEST_MAIN creates the application and runs the slots, calling init and cleanup around each one.
// The .moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestClassRec)
#include "RevenueClassificationWindowTest.moc"
