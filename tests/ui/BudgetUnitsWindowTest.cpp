// The budget units window: locked in browse mode, the law typed in change mode and
// confirmed silently, a refused confirm that keeps the typed law, and the cancel.
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"

#include "EntryHelpers.h"
#include "registries/EntryCheck.h"
#include "ui/widgets/DateField.h"
#include "ui/maintenance/BudgetUnitsWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// There are three units, and only GABINETE has a law; AJUSTES (99/99/99) is stored but never
// appears in the grid. The date literal is day.month.year. SET TERM moves the statement terminator
// to ^ around the trigger body, whose inner ';' would otherwise end the statement. The trigger
// refuses any update that sets the law number to 999.
const QString kData = QStringLiteral(
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('01', '02', '01', 'SECRETARIA DE FAZENDA');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, LEI_NUMERO, DT_LEI) "
    "VALUES ('01', '01', '01', 'GABINETE', 10, '01.02.2001');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('99', '99', '99', 'AJUSTES');"
    "CREATE EXCEPTION E_LEI 'Lei não aceita';"
    "SET TERM ^ ;"
    "CREATE TRIGGER TABUNIDADE_LEI FOR TABUNIDADE BEFORE UPDATE AS BEGIN "
    "IF (NEW.LEI_NUMERO = 999) THEN EXCEPTION E_LEI; END^"
    "SET TERM ; ^");

// Units of two organs, of three digits each.
const QString kTwoOrgans = QStringLiteral(
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('01', '001', '01', 'CÂMARA MUNICIPAL');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, LEI_NUMERO) VALUES ('02', '004', '03', 'SAÚDE', 1234);");

// Ordered by name, so AJUSTES is row 0 and GABINETE is at(1). rowsOf joins the columns with '|'
// and prints NULL for empty values, as the expectations below show.
const QString kLaws = QStringLiteral("SELECT NOME, LEI_NUMERO, DT_LEI FROM TABUNIDADE ORDER BY NOME");

} // namespace

// The fixture is inherited privately and supplies create, destroy, context, dialogs and the row
// helpers.
class TestUnidadeOrcam : public QObject, private RegistryWindowFixture {
    Q_OBJECT
    std::unique_ptr<BudgetUnitsWindow> w;

    QLineEdit* lei() const { return child<QLineEdit>(w.get(), "EdLei"); }
    DateField* dtLei() const { return child<DateField>(w.get(), "EdDtLei"); }
    QPushButton* button(const char* name) const { return child<QPushButton>(w.get(), name); }

private slots:
    // Each test gets a fresh database and window. The window is made active so simulated keys
    // reach it.
    void init()
    {
        create(kData);
        w = std::make_unique<BudgetUnitsWindow>(context());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QApplication::setActiveWindow(w.get());
    }
    void cleanup()
    {
        // The window goes before destroy(), so it stops using the database before the database is
        // removed.
        w.reset();
        destroy();
    }

    void browseModeIsLocked()
    {
        QCOMPARE(captionOf(w->findChild<QLabel*>("LblTitulo")), QString("  Unidades Orçamentárias"));
        QCOMPARE(gridTitles(w->grid()), QStringList({"Poder", "Orgão", "Unidade", "Descrição", "Lei Nº        ",
                                                     "Data da Lei"}));
        // The grid lists GABINETE before SECRETARIA DE FAZENDA and leaves out AJUSTES. The second
        // row has no law date and shows an empty cell.
        QCOMPARE(gridColumn(w->grid(), 3), QStringList({"GABINETE", "SECRETARIA DE FAZENDA"}));
        QCOMPARE(gridColumn(w->grid(), 5), QStringList({"01/02/2001", ""}));
        // The first row is current on opening, so the law field shows GABINETE's 10.
        QCOMPARE(lei()->text(), QString("10"));
        QVERIFY(!lei()->isEnabled());
        QCOMPARE(lei()->palette().color(QPalette::Base), QColor(232, 232, 232));
        QVERIFY(!dtLei()->isEnabled());
        QVERIFY(button("alterar")->isEnabled());
        QVERIFY(!button("btnok")->isEnabled());
        QVERIFY(button("btncancel")->isEnabled());
        QCOMPARE(button("btncancel")->text(), QString("Fecha&r"));
        QVERIFY(w->grid()->isEnabled());
        QCOMPARE(w->grid()->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(234, 245, 234));
        screenshot(w.get(), "TFrmUnidadeOrcam");
    }

    void eachUnitShowsItsOwnOrgan()
    {
        // The window and database from init are thrown away so this test runs on the three-digit
        // organs only.
        w.reset();
        destroy();
        create(kTwoOrgans);
        w = std::make_unique<BudgetUnitsWindow>(context());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->windowTitle(), QString("Unidades Orçamentárias"));
        QCOMPARE(gridColumn(w->grid(), 1), QStringList({"001", "004"}));
        QCOMPARE(gridColumn(w->grid(), 4), QStringList({"", "1234"}));
        // The rows are visited bottom first, so each click really moves the current row.
        const struct { int row; const char* poder; const char* orgao; const char* unidade; } units[] = {
            {1, "02", "004", "03"}, {0, "01", "001", "01"}};
        for (const auto& unit : units) {
            const QRect cell = w->grid()->visualRect(w->grid()->model()->index(unit.row, 3));
            QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(w->grid()->currentRow(), unit.row);
            QCOMPARE(child<QLineEdit>(w.get(), "EdPoder")->text(), QString(unit.poder));
            QCOMPARE(child<QLineEdit>(w.get(), "EdOrgao")->text(), QString(unit.orgao));
            QCOMPARE(child<QLineEdit>(w.get(), "EdUnidade")->text(), QString(unit.unidade));
        }
    }

    void changeAndConfirm()
    {
        // Row 1 is SECRETARIA DE FAZENDA, which has no law yet; it ends up with 1234 and
        // 2013-12-20.
        w->grid()->selectRow(1);
        button("alterar")->click();
        QVERIFY(lei()->isEnabled());
        QVERIFY(dtLei()->isEnabled());
        for (const char* name : {"EdPoder", "EdOrgao", "EdUnidade", "EdNome"})
            QVERIFY2(!child<QLineEdit>(w.get(), name)->isEnabled(), name);
        QVERIFY(!w->grid()->isEnabled());
        QVERIFY(!button("alterar")->isEnabled());
        QVERIFY(button("btnok")->isEnabled());
        QCOMPARE(button("btncancel")->text(), QString("Cancela&r"));
        QCOMPARE(w->focusWidget(), lei());

        QTest::keyClicks(lei(), "1234");
        dtLei()->setValue(QDate(2013, 12, 20));
        button("btnok")->click();
        QVERIFY(dialogs->boxes.isEmpty());   // silently
        // AJUSTES and GABINETE stay as they were, so only the selected row was written.
        QCOMPARE(rowsOf(kLaws), QStringList({"AJUSTES|NULL|NULL", "GABINETE|10|2001-02-01",
                                             "SECRETARIA DE FAZENDA|1234|2013-12-20"}));
        QVERIFY(!lei()->isEnabled());
        QVERIFY(button("alterar")->isEnabled());
        QCOMPARE(button("btncancel")->text(), QString("Fecha&r"));
    }

    void aRefusedConfirmKeepsTheTypedLaw()
    {
        // No row is selected here, so the change applies to row 0, GABINETE. A law of 999 fires
        // the trigger.
        button("alterar")->click();
        lei()->setText("999");
        button("btnok")->click();
        QCOMPARE(dialogs->boxes.size(), 1);
        QCOMPARE(dialogs->boxes.first().title, QString("Erro"));
        // The message parts are joined with '\r', and the database's own exception text follows
        // them.
        QVERIFY(dialogs->boxes.first().text.startsWith("Erro ao Gravar os Dados!!!\rOcorreram Problemas...\r"));
        QVERIFY2(dialogs->boxes.first().text.contains("Lei não aceita"), qPrintable(dialogs->boxes.first().text));
        QCOMPARE(lei()->text(), QString("999"));
        QVERIFY(lei()->isEnabled());
        QVERIFY(button("btnok")->isEnabled());

        // After the refusal a plain retry saves, and the date typed earlier is kept.
        lei()->setText("11");
        button("btnok")->click();
        QCOMPARE(rowsOf(kLaws).at(1), QString("GABINETE|11|2001-02-01"));
    }

    void cancelDropsTheLawThenCloses()
    {
        // The first click on the button cancels and leaves change mode. The second click, with the
        // button now reading Fecha&r, closes the window.
        button("alterar")->click();
        lei()->setText("55");
        button("btncancel")->click();
        QCOMPARE(lei()->text(), QString("10"));
        QVERIFY(!lei()->isEnabled());
        QCOMPARE(rowsOf(kLaws).at(1), QString("GABINETE|10|2001-02-01"));
        QVERIFY(w->isVisible());
        button("btncancel")->click();
        QVERIFY(!w->isVisible());
    }

    void lettersNeverReachTheLawNumber()
    {
        clickButton(button("alterar"));
        typeOver(lei(), "12x");
        QCOMPARE(lei()->text(), QString("12"));   // the field takes digits only
    }

    // A date that does not exist is refused with its message; nothing is written and
    // the typed text stays to be corrected.
    void aBadDateIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("31 February") << "31/02/2014";
        QTest::newRow("month 13") << "01/13/2014";
        QTest::newRow("incomplete") << "12/2014";
    }
    void aBadDateIsRefused()
    {
        // The law 77 is typed together with the bad date, so the unchanged row also proves that
        // the law was not saved.
        QFETCH(QString, typed);
        clickButton(button("alterar"));
        typeOver(lei(), "77");
        typeOver(dtLei()->editor(), typed);
        clickButton(button("btnok"));
        QCOMPARE(boxLines(), QStringList{"Atenção: " + invalidDateMessage("Data da Lei", typed)});
        QCOMPARE(dialogs->boxes.first().icon, MsgIcon::Warning);
        QCOMPARE(rowsOf(kLaws).at(1), QString("GABINETE|10|2001-02-01"));
        QCOMPARE(dtLei()->text(), typed);
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(dtLei()->editor()));
        QVERIFY(button("btnok")->isEnabled());

        // Corrected, it is saved as typed.
        typeOver(dtLei()->editor(), "28/02/2014");
        clickButton(button("btnok"));
        QCOMPARE(rowsOf(kLaws).at(1), QString("GABINETE|77|2014-02-28"));
    }

    void enterMovesToTheDateAndConfirmsThere()
    {
        clickButton(button("alterar"));
        typeOver(lei(), "77");
        // Enter in the law field only moves to the date, and Enter in the date saves. The date is
        // left untouched at 2001-02-01.
        QTest::keyClick(lei(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(dtLei()->editor()));
        QVERIFY(dialogs->boxes.isEmpty());
        QTest::keyClick(dtLei()->editor(), Qt::Key_Return);
        QVERIFY(dialogs->boxes.isEmpty());   // saved silently
        QCOMPARE(rowsOf(kLaws).at(1), QString("GABINETE|77|2001-02-01"));
        QVERIFY(button("alterar")->isEnabled());
    }

    void closingWithATypedLawAsks()
    {
        clickButton(button("alterar"));
        typeOver(lei(), "55");
        // The No answer closes the window without saving. Escape in the field starts the close.
        dialogs->threeWay = {YesNoCancel::No};
        QTest::keyClick(lei(), Qt::Key_Escape);
        QCOMPARE(boxLines(), QStringList{"Atenção: Deseja gravar as alterações?"});
        QVERIFY(!w->isVisible());
        QCOMPARE(rowsOf(kLaws).at(1), QString("GABINETE|10|2001-02-01"));
    }
};

// QTEST_MAIN supplies the application and main(). The .moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(TestUnidadeOrcam)
#include "BudgetUnitsWindowTest.moc"
