// The entities and funds windows: browse mode, a court code typed in change mode and
// confirmed, a refused save, and the cancel that drops what was typed.
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"

#include "EntryHelpers.h"
#include "registries/EntryCheck.h"
#include "ui/maintenance/CourtCodesWindow.h"

#include <QPushButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Entity 1 has no code and entity 2 has 0202; fund 10 has 0303 and fund 11 has none. The trigger
// exists only on TABEMPRESA and fires on the code 0666.
const QString kData = QStringLiteral(
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA MUNICIPAL', NULL);"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (2, 'CÂMARA MUNICIPAL', '0202');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE) VALUES (10, 'FMS', 'FUNDO DE SAÚDE', '0303');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO) VALUES (11, 'FUNDEB', 'FUNDO DA EDUCAÇÃO');"
    // The database refuses the code 0666 for an entity.
    "CREATE EXCEPTION E_COD 'Codigo 0666 recusado';"
    "SET TERM ^ ;"
    "CREATE TRIGGER T_COD FOR TABEMPRESA BEFORE UPDATE AS BEGIN "
    "IF (NEW.COD_TCE = '0666') THEN EXCEPTION E_COD; END^"
    "SET TERM ; ^");

// rowsOf prints these queries as id|code, with NULL for a missing code.
const QString kEntityCodes = QStringLiteral("SELECT EMPRESA, COD_TCE FROM TABEMPRESA ORDER BY EMPRESA");
const QString kFundCodes = QStringLiteral("SELECT FUNDO, COD_TCE FROM CADFUNDO ORDER BY FUNDO");

} // namespace

class TestCourtCodes : public QObject, private RegistryWindowFixture {
    Q_OBJECT

    template <typename W>
    std::unique_ptr<W> open()
    {
        // W must be constructible from context(). A window that is never exposed gives nullptr,
        // which every caller checks with QVERIFY.
        auto w = std::make_unique<W>(context());
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        QApplication::setActiveWindow(w.get());
        return w;
    }

private slots:
    // Windows are local to each test and are destroyed when it returns, before cleanup removes the
    // database.
    void init() { create(kData); }
    void cleanup() { destroy(); }

    void entitiesBrowseChangeConfirm()
    {
        auto w = open<EntityCodesWindow>();
        QVERIFY(w);
        QCOMPARE(captionOf(w->findChild<QLabel*>("LblTitulo")), QString("  Relacionamento entre Empresa e Orgão TCE/ZQ"));
        QCOMPARE(gridTitles(w->grid()), QStringList({"Nome da Entidade", "Cód. TCE/ZQ"}));
        // The grid is sorted by name, so row 0 is entity 2 and row 1 is entity 1. Typing 0101 in
        // row 1 therefore gives "1|0101".
        QCOMPARE(gridColumn(w->grid(), 0), QStringList({"CÂMARA MUNICIPAL", "PREFEITURA MUNICIPAL"}));
        QVERIFY(!child<QPushButton>(w.get(), "pesq")->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "Confirmar")->isEnabled());
        // In browse mode the code cell takes no typing.
        QVERIFY(!typeIntoCell(w->grid(), 1, 1, "0101"));
        screenshot(w.get(), "TFrmEntidade");

        child<QPushButton>(w.get(), "alterar")->click();
        QCOMPARE(child<QPushButton>(w.get(), "Fechar")->text(), QString("Cancela&r"));
        QVERIFY(!child<QPushButton>(w.get(), "alterar")->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "pesq")->isEnabled());   // F1 has nothing to do here
        QVERIFY(!typeIntoCell(w->grid(), 1, 0, "X"));                 // the name is read-only
        QVERIFY(typeIntoCell(w->grid(), 1, 1, "0101"));
        child<QPushButton>(w.get(), "Confirmar")->click();
        QCOMPARE(boxLines(), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
        QCOMPARE(rowsOf("SELECT EMPRESA, COD_TCE FROM TABEMPRESA ORDER BY EMPRESA"), QStringList({"1|0101", "2|0202"}));
        QCOMPARE(child<QPushButton>(w.get(), "Fechar")->text(), QString("Fecha&r"));
        QVERIFY(child<QPushButton>(w.get(), "alterar")->isEnabled());
        // The rows keep their name order after the save, so 0101 shows second.
        QCOMPARE(gridColumn(w->grid(), 1), QStringList({"0202", "0101"}));
    }

    void aRefusedSaveSaysWhyAndStaysInChangeMode()
    {
        auto w = open<EntityCodesWindow>();
        QVERIFY(w);
        clickButton(child<QPushButton>(w.get(), "alterar"));
        // Row 0 is entity 2, so the update sets its code to 0666 and the trigger refuses it.
        // Entity 2 keeps 0202 in the database while the grid keeps what was typed.
        QVERIFY(typeIntoCell(w->grid(), 0, 1, "0666"));   // refused by the database
        clickButton(child<QPushButton>(w.get(), "Confirmar"));
        QCOMPARE(dialogs->boxes.size(), 1);
        const RecordedBox box = dialogs->boxes.first();
        QCOMPARE(box.title, QString("Erro"));
        QVERIFY2(box.text.startsWith("Erro ao Alterar a Entidade!\rOcorreram Problemas...\r"), qPrintable(box.text));
        QVERIFY2(box.text.contains("Codigo 0666 recusado"), qPrintable(box.text));
        QVERIFY(child<QPushButton>(w.get(), "Confirmar")->isEnabled());
        QCOMPARE(gridColumn(w->grid(), 1).first(), QString("0666"));
        QCOMPARE(rowsOf(kEntityCodes), QStringList({"1|NULL", "2|0202"}));
    }

    // Codes that are not one to four digits are refused when confirmed, before
    // anything is written; the typed code stays in its cell to be corrected.
    void badCodesAreRefused_data()
    {
        QTest::addColumn<bool>("funds");
        QTest::addColumn<QString>("typed");
        QTest::newRow("entity letters") << false << "AB12";
        QTest::newRow("entity too long") << false << "123456";
        QTest::newRow("entity blank inside") << false << "01 2";
        QTest::newRow("fund letter") << true << "20X3";
        QTest::newRow("fund too long") << true << "12345";
    }
    void badCodesAreRefused()
    {
        QFETCH(bool, funds);
        QFETCH(QString, typed);
        std::unique_ptr<CourtCodeWindow> w;
        if (funds) w = open<FundCodesWindow>(); else w = open<EntityCodesWindow>();
        QVERIFY(w);
        // The code sits in column 1 of the entities grid and column 2 of the funds grid, after
        // Fundo and Nome.
        const int code = funds ? 2 : 1;
        const QString query = funds ? kFundCodes : kEntityCodes;
        // The snapshot shows that nothing is written on refusal, not even the valid code on the
        // other row.
        const QStringList before = rowsOf(query);
        clickButton(child<QPushButton>(w.get(), "alterar"));
        // In the funds grid, sorting by full name puts FUNDO DA EDUCAÇÃO (fund 11) first. So row 1
        // is fund 10 and ends as "10|0505", and row 0 ends as "11|0707". In the entities grid, row
        // 1 is entity 1 and row 0 is entity 2.
        QVERIFY(typeIntoCell(w->grid(), 1, code, funds ? "0505" : "0101"));   // a good one beside it waits too
        QVERIFY(typeIntoCell(w->grid(), 0, code, typed));
        clickButton(child<QPushButton>(w.get(), "Confirmar"));
        const QString name = funds ? "FUNDEB" : "CÂMARA MUNICIPAL";
        QCOMPARE(boxLines(), QStringList{"Atenção: " + invalidCourtOrganCodeMessage(name, typed)});
        QCOMPARE(dialogs->boxes.first().icon, MsgIcon::Warning);
        QCOMPARE(rowsOf(query), before);
        QVERIFY(child<QPushButton>(w.get(), "Confirmar")->isEnabled());
        // The current row moves to row 0, the one with the refused code.
        QCOMPARE(w->grid()->currentRow(), 0);
        QCOMPARE(gridColumn(w->grid(), code).first(), typed);

        // Corrected, both are saved.
        dialogs->boxes.clear();
        QVERIFY(typeIntoCell(w->grid(), 0, code, "0707"));
        clickButton(child<QPushButton>(w.get(), "Confirmar"));
        QCOMPARE(boxLines(), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
        QCOMPARE(rowsOf(query), funds ? QStringList({"10|0505", "11|0707"}) : QStringList({"1|0101", "2|0707"}));
    }

    void enterInTheCellConfirms()
    {
        auto w = open<EntityCodesWindow>();
        QVERIFY(w);
        clickButton(child<QPushButton>(w.get(), "alterar"));
        QVERIFY(typeIntoCell(w->grid(), 1, 1, "0101"));
        QLineEdit* editor = openCellEditor(w->grid());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        // QTRY_COMPARE polls while events run, since confirming from inside the cell editor may
        // finish after keyClick returns.
        QTRY_COMPARE(boxLines(), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
        QCOMPARE(rowsOf(kEntityCodes), QStringList({"1|0101", "2|0202"}));
        QVERIFY(child<QPushButton>(w.get(), "alterar")->isEnabled());
        // In browse mode Enter has nothing to confirm.
        dialogs->boxes.clear();
        w->grid()->setFocus();
        QTest::keyClick(w->grid(), Qt::Key_Return);
        QVERIFY(dialogs->boxes.isEmpty());
        QVERIFY(w->isVisible());
    }

    // Closing the window with a code typed and not saved asks first.
    void closingWithATypedCodeAsks()
    {
        auto w = open<FundCodesWindow>();
        QVERIFY(w);
        clickButton(child<QPushButton>(w.get(), "alterar"));
        // Row 1 of the funds grid is fund 10, which already has 0303 stored.
        QVERIFY(typeIntoCell(w->grid(), 1, 2, "0505"));

        // Cancel keeps the window open with the typed code still shown; the No answer below closes
        // it without saving.
        dialogs->threeWay = {YesNoCancel::Cancel};
        w->close();
        QCOMPARE(boxLines(), QStringList{"Atenção: Deseja gravar as alterações?"});
        QCOMPARE(dialogs->boxes.first().options, QStringList({"Sim", "Não", "Cancelar"}));
        QVERIFY(w->isVisible());
        QCOMPARE(gridColumn(w->grid(), 2), QStringList({"", "0505"}));

        dialogs->threeWay = {YesNoCancel::No};
        w->close();
        QVERIFY(!w->isVisible());
        QCOMPARE(rowsOf(kFundCodes), QStringList({"10|0303", "11|NULL"}));

        // Nothing typed: it closes without a question.
        dialogs->boxes.clear();
        // Reassigning w destroys the closed window before the new one is kept. QTRY_VERIFY waits
        // because the close may be processed after the key event.
        w = open<FundCodesWindow>();
        clickButton(child<QPushButton>(w.get(), "alterar"));
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(dialogs->boxes.isEmpty());
    }

    void fundsCancelDropsTypedCodesThenCloses()
    {
        auto w = open<FundCodesWindow>();
        QVERIFY(w);
        QCOMPARE(captionOf(w->findChild<QLabel*>("LblTitulo")), QString("  Relacionamento entre Fundo e Orgão do TCE/ZQ"));
        QCOMPARE(gridTitles(w->grid()), QStringList({"Fundo", "Nome", "Cód. TCE/ZQ"}));
        QCOMPARE(w->grid()->columnWidth(1), 488);
        QCOMPARE(gridColumn(w->grid(), 1), QStringList({"FUNDEB", "FMS"}));   // by full name
        screenshot(w.get(), "TFrmFundos");

        // Double-click is "&Alterar".
        const QRect cell = w->grid()->visualRect(w->grid()->model()->index(0, 0));
        QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(child<QPushButton>(w.get(), "Confirmar")->isEnabled());
        QVERIFY(typeIntoCell(w->grid(), 0, 2, "0404"));
        QVERIFY(typeIntoCell(w->grid(), 1, 2, "0505"));
        // In change mode this button cancels and puts back both stored codes: row 0 (fund 11)
        // shows empty and row 1 (fund 10) shows 0303.
        child<QPushButton>(w.get(), "Fechar")->click();   // Cancela&r
        QCOMPARE(gridColumn(w->grid(), 2), QStringList({"", "0303"}));
        QCOMPARE(rowsOf("SELECT FUNDO, COD_TCE FROM CADFUNDO ORDER BY FUNDO"), QStringList({"10|0303", "11|NULL"}));
        QVERIFY(w->isVisible());
        child<QPushButton>(w.get(), "Fechar")->click();   // Fecha&r
        QVERIFY(!w->isVisible());

        // Confirming with nothing typed is a success.
        w = open<FundCodesWindow>();
        child<QPushButton>(w.get(), "alterar")->click();
        child<QPushButton>(w.get(), "Confirmar")->click();
        QCOMPARE(boxLines(), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
    }
};

// QTEST_MAIN supplies the application and main(). The .moc include is needed for the Q_OBJECT
// class defined in this file.
QTEST_MAIN(TestCourtCodes)
#include "CourtCodesWindowTest.moc"
