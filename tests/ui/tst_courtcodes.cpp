// The entities and funds windows: browse mode, a court code typed in change mode and
// confirmed, a refused save, and the cancel that drops what was typed.
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"

#include "ui/FrmCourtCodes.h"

#include <QPushButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Fixture rows: entity 1 has no court code and entity 2 has '0202'; fund 10 has '0303', and fund
// 11 has none because its insert leaves COD_TCE out. The assertions below read back exactly these
// values.
const QString kData = QStringLiteral(
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA MUNICIPAL', NULL);"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (2, 'CÂMARA MUNICIPAL', '0202');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE) VALUES (10, 'FMS', 'FUNDO DE SAÚDE', '0303');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO) VALUES (11, 'FUNDEB', 'FUNDO DA EDUCAÇÃO');");

} // namespace

// No test here depends on another's edits, because init rebuilds the registry from kData before
// each slot and cleanup destroys it afterwards.
class TestCourtCodes : public QObject, private RegistryWindowFixture {
    Q_OBJECT

    template <typename W>
    std::unique_ptr<W> open()
    {
        // If the window is never exposed, the result is null, so each caller must QVERIFY it
        // before use.
        auto w = std::make_unique<W>(context());
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        // The window is made active so that the keystrokes sent by typeIntoCell reach its grid.
        QApplication::setActiveWindow(w.get());
        return w;
    }

private slots:
    void init() { create(kData); }
    void cleanup() { destroy(); }

    void entitiesBrowseChangeConfirm()
    {
        auto w = open<TFrmEntidade>();
        QVERIFY(w);
        QCOMPARE(captionOf(w->findChild<QLabel*>("LblTitulo")), QString("  Relacionamento entre Empresa e Orgão TCE/ZQ"));
        QCOMPARE(gridTitles(w->grid()), QStringList({"Nome da Entidade", "Cód. TCE/ZQ"}));
        // Rows are sorted by name, so CÂMARA (entity 2) is row 0 and PREFEITURA (entity 1) is row
        // 1. Cell (1, 1) is therefore entity 1's empty code.
        QCOMPARE(gridColumn(w->grid(), 0), QStringList({"CÂMARA MUNICIPAL", "PREFEITURA MUNICIPAL"}));
        QVERIFY(!child<QPushButton>(w.get(), "pesq")->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "Confirmar")->isEnabled());
        // In browse mode the code cell refuses input. typeIntoCell returns false when the typed
        // text did not take.
        QVERIFY(!typeIntoCell(w->grid(), 1, 1, "0101"));
        screenshot(w.get(), "TFrmEntidade");

        // "alterar" enters change mode. Fechar now reads Cancelar, alterar is disabled, and only
        // the code column accepts input.
        child<QPushButton>(w.get(), "alterar")->click();
        QCOMPARE(child<QPushButton>(w.get(), "Fechar")->text(), QString("Cancela&r"));
        QVERIFY(!child<QPushButton>(w.get(), "alterar")->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "pesq")->isEnabled());   // F1 has nothing to do here
        QVERIFY(!typeIntoCell(w->grid(), 1, 0, "X"));                 // the name is read-only
        QVERIFY(typeIntoCell(w->grid(), 1, 1, "0101"));
        child<QPushButton>(w.get(), "Confirmar")->click();
        QCOMPARE(boxLines(), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
        // Only entity 1 changed: it now holds 0101, and entity 2 keeps 0202.
        QCOMPARE(rowsOf("SELECT EMPRESA, COD_TCE FROM TABEMPRESA ORDER BY EMPRESA"), QStringList({"1|0101", "2|0202"}));
        QCOMPARE(child<QPushButton>(w.get(), "Fechar")->text(), QString("Fecha&r"));
        QVERIFY(child<QPushButton>(w.get(), "alterar")->isEnabled());
        // The grid keeps name order after the save, so the codes read 0202 (CÂMARA) and then 0101
        // (PREFEITURA).
        QCOMPARE(gridColumn(w->grid(), 1), QStringList({"0202", "0101"}));
    }

    void aRefusedSaveStaysInChangeMode()
    {
        auto w = open<TFrmEntidade>();
        QVERIFY(w);
        child<QPushButton>(w.get(), "alterar")->click();
        // Eleven characters do not fit in COD_TCE, so the update is expected to fail in the
        // database.
        QVERIFY(typeIntoCell(w->grid(), 0, 1, "12345678901"));   // longer than the column
        child<QPushButton>(w.get(), "Confirmar")->click();
        QCOMPARE(boxLines(), QStringList{"Erro: Erro ao Alterar a Entidade!"});
        // After the error the window stays in change mode and keeps the typed text, so the user
        // can correct it.
        QVERIFY(child<QPushButton>(w.get(), "Confirmar")->isEnabled());
        QCOMPARE(gridColumn(w->grid(), 1).first(), QString("12345678901"));
    }

    void fundsCancelDropsTypedCodesThenCloses()
    {
        auto w = open<TFrmFundos>();
        QVERIFY(w);
        QCOMPARE(captionOf(w->findChild<QLabel*>("LblTitulo")), QString("  Relacionamento entre Fundo e Orgão do TCE/ZQ"));
        QCOMPARE(gridTitles(w->grid()), QStringList({"Fundo", "Nome", "Cód. TCE/ZQ"}));
        QCOMPARE(w->grid()->columnWidth(1), 488);
        // Rows are sorted by full name: "FUNDO DA EDUCAÇÃO" comes before "FUNDO DE SAÚDE". So row
        // 0 is fund 11 (FUNDEB, no code) and row 1 is fund 10 (FMS, 0303).
        QCOMPARE(gridColumn(w->grid(), 1), QStringList({"FUNDEB", "FMS"}));   // by full name
        screenshot(w.get(), "TFrmFundos");

        // Double-click is "&Alterar".
        const QRect cell = w->grid()->visualRect(w->grid()->model()->index(0, 0));
        QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
        // The double click on the first cell must enter change mode without alterar, which the
        // enabled Confirmar then shows.
        QTest::mouseDClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(child<QPushButton>(w.get(), "Confirmar")->isEnabled());
        QVERIFY(typeIntoCell(w->grid(), 0, 2, "0404"));
        QVERIFY(typeIntoCell(w->grid(), 1, 2, "0505"));
        // Both typed codes are discarded. The grid shows the stored values again, and fund 11 is
        // still NULL in the database.
        child<QPushButton>(w.get(), "Fechar")->click();   // Cancela&r
        QCOMPARE(gridColumn(w->grid(), 2), QStringList({"", "0303"}));
        QCOMPARE(rowsOf("SELECT FUNDO, COD_TCE FROM CADFUNDO ORDER BY FUNDO"), QStringList({"10|0303", "11|NULL"}));
        // The first Fechar only cancels and leaves the window open.
        QVERIFY(w->isVisible());
        // Back in browse mode, the same button reads Fechar again and closes the window.
        child<QPushButton>(w.get(), "Fechar")->click();   // Fecha&r
        QVERIFY(!w->isVisible());

        // Confirming with nothing typed is a success.
        w = open<TFrmFundos>();
        child<QPushButton>(w.get(), "alterar")->click();
        // Confirming with no edits still reports success, not an error.
        child<QPushButton>(w.get(), "Confirmar")->click();
        QCOMPARE(boxLines(), QStringList{"Atenção: Alteração efetuada com Sucesso!"});
    }
};

QTEST_MAIN(TestCourtCodes)
#include "tst_courtcodes.moc"
