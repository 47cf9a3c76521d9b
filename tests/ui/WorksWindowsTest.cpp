// The works registry windows and their lookups: browse mode locked, a new row through
// "Incluir" with the code check and the lookup, the required fields, "Alterar",
// "Excluir", and the cancel.
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"

#include "EntryHelpers.h"
#include "registries/EntryCheck.h"
#include "ui/widgets/DateField.h"
#include "ui/maintenance/WorksWindows.h"
#include "ui/maintenance/WorksLookupWindows.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Two entities; one work of entity 1 worth 1500.25 from its first source; one contract of work 1
// whose EMPRESA holds the name 'CONSTRUTORA'; one amendment of contract 1 valued 686400; and no
// follow-up, so that window opens empty. Rows are inserted with code 0 yet the work reads back as
// code 1, so the database numbers them.
const QString kData = QStringLiteral(
    "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA MUNICIPAL');"
    "INSERT INTO TCEZQ_OBRA (CODIGO, EMPRESA, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, VLR_FONTE1, MES, ANO) "
    "VALUES (0, 1, 'ESCOLA MUNICIPAL', 'EDUCAÇÃO', 'CENTRO', '123', 1500.25, '01', '2014');"
    "INSERT INTO TCEZQ_CONTOBRA (CODIGO, CODOBRA, EMPRESA, MES, ANO) VALUES (0, 1, 'CONSTRUTORA', '02', '2014');"
    "INSERT INTO TCEZQ_ADITOBRA (CODIGO, CODCONTOBRA, NUMEROADITIVO, VALOR) VALUES (0, 1, '01', 686400);");

// The line edit a person types a column into (a date field's text included).
QLineEdit* edit(QWidget* w, const QString& column)
{
    // Every caller passes a works window; a date field yields its inner line edit, other fields
    // are cast, giving null when the field is not a line edit.
    QWidget* field = static_cast<WorksWindow*>(w)->field(column);
    if (auto* date = qobject_cast<DateField*>(field))
        return date->editor();
    return qobject_cast<QLineEdit*>(field);
}

} // namespace

class TestWorks : public QObject, private RegistryWindowFixture {
    Q_OBJECT

    std::unique_ptr<WorksWindow> openNamed(const QString& window)
    {
        // Maps the data rows' window names to classes; an unknown name gives null, which the
        // test's QVERIFY reports.
        if (window == "TFrmCadObra") return open<WorksRegisterWindow>();
        if (window == "TFrmContratoObra") return open<WorksContractsWindow>();
        if (window == "TFrmAcompObra") return open<WorksFollowUpWindow>();
        if (window == "TFrmAditObra") return open<WorksAmendmentsWindow>();
        return nullptr;
    }
    // child() warns when no such button exists and returns null.
    static QPushButton* button(QWidget* w, const char* name) { return child<QPushButton>(w, name); }

    template <typename W>
    std::unique_ptr<W> open()
    {
        // Each window is built from the fixture's context, then shown, waited for and activated so
        // key clicks and focus checks reach it.
        auto w = std::make_unique<W>(context());
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        QApplication::setActiveWindow(w.get());
        return w;
    }

private slots:
    void init() { create(kData); }
    void cleanup() { destroy(); }

    // Each row gives a window, its title and its first three grid captions joined with commas.
    void browseModeOfEachWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstColumns");
        QTest::newRow("TFrmCadObra") << "TFrmCadObra" << "Cadastro de Obras" << "Código,Descrição,Objetivo";
        QTest::newRow("TFrmContratoObra") << "TFrmContratoObra" << "Contrato de Obras" << "Código,Obra,Serviço";
        QTest::newRow("TFrmAcompObra") << "TFrmAcompObra" << "Acompanhamento de Obras"
                                       << "Código,Contrato,Data do Evento";
        QTest::newRow("TFrmAditObra") << "TFrmAditObra" << "Cadastro de Aditivos de Contrato"
                                      << "Código,Contrato,Número do Aditivo";
    }
    void browseModeOfEachWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, firstColumns);
        std::unique_ptr<WorksWindow> w;
        if (window == "TFrmCadObra") w = open<WorksRegisterWindow>();
        if (window == "TFrmContratoObra") w = open<WorksContractsWindow>();
        if (window == "TFrmAcompObra") w = open<WorksFollowUpWindow>();
        if (window == "TFrmAditObra") w = open<WorksAmendmentsWindow>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(captionOf(w->findChild<QLabel*>("LblTitulo")), title);
        QCOMPARE(gridTitles(w->grid()).mid(0, 3).join(","), firstColumns);
        // Entry fields locked, grid active, the bars as they are.
        const QString first = w->model().table().codeField().column;
        QVERIFY(!w->field(first)->isEnabled());
        QVERIFY(!child<QToolButton>(w.get(), "SbPesquisa")->isEnabled());
        QVERIFY(w->grid()->isEnabled());
        for (const char* b : {"btnIncluir", "btnAlterar", "btnExcluir", "btnFechar"})
            QVERIFY2(child<QPushButton>(w.get(), b)->isEnabled(), b);
        // Confirmar is enabled only while a record is being entered or changed.
        QVERIFY(!child<QPushButton>(w.get(), "btnConfirmar")->isEnabled());
        QCOMPARE(child<QPushButton>(w.get(), "btnFechar")->text(), QString("Fechar"));
        screenshot(w.get(), window);
    }

    void newWorkWithTheEntityLookup()
    {
        auto w = open<WorksRegisterWindow>();
        QVERIFY(w);
        // Incluir enters edit mode: fields unlocked, grid disabled, and Fechar becomes
        // "Cancela&r", the & marking its shortcut letter.
        child<QPushButton>(w.get(), "btnIncluir")->click();
        QVERIFY(w->field("EMPRESA")->isEnabled());
        QVERIFY(!w->grid()->isEnabled());
        QCOMPARE(child<QPushButton>(w.get(), "btnFechar")->text(), QString("Cancela&r"));
        QCOMPARE(w->focusWidget(), w->field("EMPRESA"));

        // An entity that does not exist: leaving the field opens the entity lookup.
        QStringList titles;
        // The handler is set up before the key click that opens the lookup; *ran turns true once
        // it has run, which QTRY_VERIFY then waits for.
        auto ran = onModal<CompanyLookupWindow>([&](CompanyLookupWindow* lookup) {
            QCOMPARE(lookup->windowTitle(), QString("Pesquisa Entidades"));
            titles = gridTitles(lookup->grid());
            screenshot(lookup, "TFrmLocEmpresa");
            // Row 1 holds entity 2, which ends up in the field.
            lookup->grid()->selectRow(1);
            child<QPushButton>(lookup, "btnConfirmar")->click();
        });
        // Entity 7 does not exist; kData has only 1 and 2.
        QTest::keyClicks(edit(w.get(), "EMPRESA"), "7");
        QTest::keyClick(edit(w.get(), "EMPRESA"), Qt::Key_Return);   // moves on: the field is left
        QTRY_VERIFY(*ran);
        QCOMPARE(titles, QStringList({"Entidade", "Nome"}));
        QCOMPARE(edit(w.get(), "EMPRESA")->text(), QString("2"));

        // Required fields in order: the first missing one gets the focus.
        child<QPushButton>(w.get(), "btnConfirmar")->click();
        // Only Objetivo is reported: one message per Confirmar, and the focus moves to that field.
        QCOMPARE(boxLines(), QStringList{"Atenção: Campo Objetivo da Obra Obrigatório!!!"});
        QCOMPARE(w->focusWidget(), w->field("OBJETIVO"));

        edit(w.get(), "OBJETIVO")->setText("SAÚDE");
        edit(w.get(), "LOCALIZACAO")->setText("VILA NOVA");
        edit(w.get(), "CODCIDADE")->setText("4321");
        // Typed as "2.000,50", the amount is stored as 2000.5.
        edit(w.get(), "VLR_FONTE1")->setText("2.000,50");
        edit(w.get(), "MES")->setText("03");
        edit(w.get(), "ANO")->setText("2014");
        // Earlier boxes are dropped so boxLines holds only this Confirmar's.
        dialogs->boxes.clear();
        child<QPushButton>(w.get(), "btnConfirmar")->click();
        QCOMPARE(boxLines(), QStringList{"Informação: Registro Gravado com Sucesso!!!"});
        // The new work gets code 2, after the existing 1, with entity 2 from the lookup.
        QCOMPARE(rowsOf("SELECT CODIGO, EMPRESA, OBJETIVO, VLR_FONTE1 FROM TCEZQ_OBRA ORDER BY CODIGO"),
                 QStringList({"1|1|EDUCAÇÃO|1500.25", "2|2|SAÚDE|2000.5"}));
        QCOMPARE(gridColumn(w->grid(), 0), QStringList({"2", "1"}));   // newest first
        QVERIFY(!w->field("EMPRESA")->isEnabled());
        // After saving the window is back in browse mode and the button reads "Fecha&r" again.
        QCOMPARE(child<QPushButton>(w.get(), "btnFechar")->text(), QString("Fecha&r"));
    }

    void newFollowUpStartsContractedWaiting()
    {
        auto w = open<WorksFollowUpWindow>();
        QVERIFY(w);
        child<QPushButton>(w.get(), "btnIncluir")->click();
        // Incluir checks the first situation.
        QVERIFY(child<QRadioButton>(w.get(), "RbSit1")->isChecked());
        QCOMPARE(child<QRadioButton>(w.get(), "RbSit1")->text(), QString("1 - Contratada Aguardando"));
        screenshot(w.get(), "TFrmAcompObra-incluir");

        // The contract lookup from its button.
        auto ran = onModal<WorkContractLookupWindow>([&](WorkContractLookupWindow* lookup) {
            QCOMPARE(captionOf(lookup->findChild<QLabel*>("LblTitulo")), QString("Pesquisa Contrato de Obras"));
            screenshot(lookup, "TFrmLocContObra");
            // Confirmed without choosing a row, the lookup gives contract 1, the only one in
            // kData.
            child<QPushButton>(lookup, "btnConfirmar")->click();
        });
        child<QToolButton>(w.get(), "SbPesquisa")->click();
        QTRY_VERIFY(*ran);
        QCOMPARE(edit(w.get(), "CODCONTOBRA")->text(), QString("1"));

        edit(w.get(), "RESPONSAVEIS")->setText("ENG. ANA");
        child<QPushButton>(w.get(), "btnConfirmar")->click();
        // The responsible is filled and the contract chosen, so the missing event date is the
        // refusal.
        QCOMPARE(boxLines(), QStringList{"Atenção: Campo Data Evento Obrigatório!!!"});
        qobject_cast<DateField*>(w->field("DATAEVENTO"))->setValue(QDate(2014, 2, 10));
        child<QRadioButton>(w.get(), "RbSit3")->setChecked(true);
        child<QPushButton>(w.get(), "btnConfirmar")->click();
        // The date is stored as year-month-day and the situation as "3" from RbSit3.
        QCOMPARE(rowsOf("SELECT CODCONTOBRA, RESPONSAVEIS, DATAEVENTO, SITOBRA FROM TCEZQ_ACOMPOBRA"),
                 QStringList{"1|ENG. ANA|2014-02-10|3"});
    }

    void alterCancelAndDelete()
    {
        auto w = open<WorksContractsWindow>();
        QVERIFY(w);
        // The window opens on the existing contract, its fields filled from the current row.
        QCOMPARE(edit(w.get(), "EMPRESA")->text(), QString("CONSTRUTORA"));
        {
            auto obras = open<WorksRegisterWindow>();
            // The entry field shows 1500.25 as "1500,25": a decimal comma but no thousands dot,
            // unlike the grid. The register window is deleted at the closing brace.
            QCOMPARE(edit(obras.get(), "VLR_FONTE1")->text(), QString("1500,25"));
        }
        child<QPushButton>(w.get(), "btnAlterar")->click();
        edit(w.get(), "EMPRESA")->setText("OUTRA");
        // In edit mode Fechar cancels: the typed value reverts, Confirmar is disabled and nothing
        // is written.
        child<QPushButton>(w.get(), "btnFechar")->click();   // Cancela&r
        QCOMPARE(edit(w.get(), "EMPRESA")->text(), QString("CONSTRUTORA"));
        QVERIFY(!child<QPushButton>(w.get(), "btnConfirmar")->isEnabled());
        QCOMPARE(rowsOf("SELECT EMPRESA FROM TCEZQ_CONTOBRA"), QStringList{"CONSTRUTORA"});

        // The work lookup offers every column of the works table.
        child<QPushButton>(w.get(), "btnAlterar")->click();
        auto ran = onModal<WorkLookupWindow>([&](WorkLookupWindow* lookup) {
            QCOMPARE(gridTitles(lookup->grid()).first(), QString("Código"));
            QCOMPARE(gridTitles(lookup->grid()).size(), 17);
            screenshot(lookup, "TFrmLocObra");
            child<QPushButton>(lookup, "btnCancelar")->click();
        });
        child<QToolButton>(w.get(), "SbPesquisa")->click();
        QTRY_VERIFY(*ran);
        // The lookup was cancelled, so CODOBRA keeps its value.
        QCOMPARE(edit(w.get(), "CODOBRA")->text(), QString("1"));   // cancelled: left as it was
        edit(w.get(), "SERVICO")->setText("PINTURA");
        child<QPushButton>(w.get(), "btnConfirmar")->click();
        QCOMPARE(rowsOf("SELECT SERVICO FROM TCEZQ_CONTOBRA"), QStringList{"PINTURA"});

        dialogs->boxes.clear();
        // The next yes/no question is answered Yes.
        dialogs->answers = {true};
        child<QPushButton>(w.get(), "btnExcluir")->click();
        // Excluir asks first, then reports the deletion.
        QCOMPARE(boxLines(), QStringList({"Atenção: Deseja realmente Excluir o Registro?",
                                          "Informação: Registro Excluído com Sucesso!!!"}));
        QCOMPARE(rowsOf("SELECT COUNT(*) FROM TCEZQ_CONTOBRA"), QStringList{"0"});
        dialogs->boxes.clear();
        child<QPushButton>(w.get(), "btnAlterar")->click();
        // With the table empty, Alterar only informs.
        QCOMPARE(boxLines(), QStringList{"Informação: Não existem registros para alterar!!!"});
        child<QPushButton>(w.get(), "btnFechar")->click();
        // In browse mode Fechar closes the window.
        QVERIFY(!w->isVisible());
    }

    // Every field is checked when "Confirmar" is pressed: the first refused one gets
    // its message and the focus, nothing is written, and what was typed stays.
    void badInputsAreRefused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("table");
        // Each row: the window, the column, the text typed, the expected message built with the
        // check helpers, and the table that must stay unchanged.
        QTest::newRow("amount text") << "TFrmCadObra" << "VLR_FONTE1" << "abc"
                                     << invalidAmountMessage("Valor Fonte1", "abc") << "TCEZQ_OBRA";
        QTest::newRow("amount 12x") << "TFrmCadObra" << "VLRORCAMENTO" << "12x"
                                    << invalidAmountMessage("Orçamento Base", "12x") << "TCEZQ_OBRA";
        QTest::newRow("month 13") << "TFrmCadObra" << "MES" << "13" << invalidMonthMessage("Mês", "13") << "TCEZQ_OBRA";
        QTest::newRow("year letters") << "TFrmCadObra" << "ANO" << "20X4" << invalidYearMessage("Ano", "20X4")
                                      << "TCEZQ_OBRA";
        QTest::newRow("source letters") << "TFrmCadObra" << "FONTE2" << "1A" << invalidWholeNumberMessage("Fonte2", "1A")
                                        << "TCEZQ_OBRA";
        QTest::newRow("city letters") << "TFrmCadObra" << "CODCIDADE" << "12AB"
                                      << invalidWholeNumberMessage("IdCidade", "12AB") << "TCEZQ_OBRA";
        QTest::newRow("CNPJ letters") << "TFrmContratoObra" << "CNPJ" << "ABCDEFGHIJKLMN"
                                      << invalidTaxNumberMessage("CNPJ", "ABCDEFGHIJKLMN") << "TCEZQ_CONTOBRA";
        // Twelve digits, two short of a CNPJ.
        QTest::newRow("CNPJ short") << "TFrmContratoObra" << "CNPJ" << "112223330001"
                                    << invalidTaxNumberMessage("CNPJ", "112223330001") << "TCEZQ_CONTOBRA";
        QTest::newRow("amount US form") << "TFrmContratoObra" << "VALORCONTRATO" << "1,234.56"
                                        << invalidAmountMessage("Valor Total Contrato", "1,234.56") << "TCEZQ_CONTOBRA";
        QTest::newRow("contract month 0") << "TFrmContratoObra" << "MES" << "0" << invalidMonthMessage("Mês", "0")
                                          << "TCEZQ_CONTOBRA";
        QTest::newRow("amendment 12x") << "TFrmAditObra" << "VALOR" << "12x"
                                       << invalidAmountMessage("Valor Aditivo", "12x") << "TCEZQ_ADITOBRA";
        // 31/02 is no date; 29/02/2014 below fails because 2014 is not a leap year, while
        // 29/02/2016 is accepted later.
        QTest::newRow("contract date 31/02") << "TFrmContratoObra" << "INICIOCONTRATO" << "31/02/2014"
                                             << invalidDateMessage("Inicio Contrato", "31/02/2014") << "TCEZQ_CONTOBRA";
        // Digits without slashes are refused even when they could be read as a date.
        QTest::newRow("contract date digits only") << "TFrmContratoObra" << "FIMCONTRATO" << "3122014"
                                                   << invalidDateMessage("Fim Contrato", "3122014") << "TCEZQ_CONTOBRA";
        QTest::newRow("amendment date 29/02") << "TFrmAditObra" << "DATAADITIVO" << "29/02/2014"
                                              << invalidDateMessage("Data Aditivo", "29/02/2014") << "TCEZQ_ADITOBRA";
        // Three decimals are refused, while two, as in "0,07", are accepted.
        QTest::newRow("amendment three decimals") << "TFrmAditObra" << "VALORADITADO" << "10,555"
                                                  << invalidAmountMessage("Valor Aditado", "10,555")
                                                  << "TCEZQ_ADITOBRA";
    }
    void badInputsAreRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, table);
        auto w = openNamed(window);
        QVERIFY(w);
        // The table as it was, to prove nothing is written.
        const QStringList before = rowsOf("SELECT * FROM " + table);
        // Each row changes the existing record through Alterar.
        clickButton(button(w.get(), "btnAlterar"));
        typeOver(edit(w.get(), column), typed);
        // The text stays as typed, so the refusal comes from Confirmar and not from the field.
        QCOMPARE(edit(w.get(), column)->text(), typed);
        clickButton(button(w.get(), "btnConfirmar"));
        QCOMPARE(boxLines(), QStringList{"Atenção: " + message});
        QCOMPARE(dialogs->boxes.first().icon, MsgIcon::Warning);
        QCOMPARE(rowsOf("SELECT * FROM " + table), before);
        QCOMPARE(w->focusWidget(), edit(w.get(), column));
        QCOMPARE(edit(w.get(), column)->text(), typed);
        // The window stays in edit mode, so the value can be corrected and confirmed again.
        QVERIFY(button(w.get(), "btnConfirmar")->isEnabled());
    }

    void aDateTypedIsSavedAsTyped()
    {
        auto w = open<WorksContractsWindow>();
        QVERIFY(w);
        clickButton(button(w.get(), "btnAlterar"));
        // 2016 is a leap year, so 29/02 is accepted.
        typeOver(edit(w.get(), "INICIOCONTRATO"), "29/02/2016");
        typeOver(edit(w.get(), "FIMCONTRATO"), "31/12/2016");
        clickButton(button(w.get(), "btnConfirmar"));
        QCOMPARE(boxLines(), QStringList{"Informação: Registro Gravado com Sucesso!!!"});
        QCOMPARE(rowsOf("SELECT INICIOCONTRATO, FIMCONTRATO FROM TCEZQ_CONTOBRA"),
                 QStringList{"2016-02-29|2016-12-31"});
        QCOMPARE(edit(w.get(), "INICIOCONTRATO")->text(), QString("29/02/2016"));
    }

    void aWrongCnpjCheckDigitAsks()
    {
        auto w = open<WorksContractsWindow>();
        QVERIFY(w);
        clickButton(button(w.get(), "btnAlterar"));
        // Fourteen digits with a wrong check digit: a question, not a refusal.
        typeOver(edit(w.get(), "CNPJ"), "11222333000180");
        dialogs->answers = {false};
        clickButton(button(w.get(), "btnConfirmar"));
        QCOMPARE(boxLines(), QStringList{"Atenção: " + taxNumberCheckDigitQuestion("CNPJ", "11222333000180")});
        QVERIFY(dialogs->boxes.first().question);
        // Answered No, nothing is written (the CNPJ still reads NULL) and the focus returns to the
        // field.
        QCOMPARE(rowsOf("SELECT CNPJ FROM TCEZQ_CONTOBRA"), QStringList{"NULL"});
        QCOMPARE(w->focusWidget(), edit(w.get(), "CNPJ"));

        dialogs->boxes.clear();
        // Answered Yes, the number is saved as typed; the question comes first, so only the last
        // line is compared.
        dialogs->answers = {true};
        clickButton(button(w.get(), "btnConfirmar"));
        QCOMPARE(boxLines().last(), QString("Informação: Registro Gravado com Sucesso!!!"));
        QCOMPARE(rowsOf("SELECT CNPJ FROM TCEZQ_CONTOBRA"), QStringList{"11222333000180"});
    }

    void amountsInTheBrazilianFormAreSavedExactly()
    {
        auto w = open<WorksRegisterWindow>();
        QVERIFY(w);
        clickButton(button(w.get(), "btnAlterar"));
        // "1.234,56" becomes 1234.56, "185000" stays 185000, "0,07" becomes 0.07, "99.5" is kept
        // as 99.5, and month "7" is stored as "07".
        typeOver(edit(w.get(), "VLR_FONTE1"), "1.234,56");
        typeOver(edit(w.get(), "VLR_FONTE2"), "185000");
        typeOver(edit(w.get(), "VLR_FONTE3"), "0,07");
        typeOver(edit(w.get(), "VLRORCAMENTO"), "99.5");
        typeOver(edit(w.get(), "MES"), "7");
        clickButton(button(w.get(), "btnConfirmar"));
        QCOMPARE(boxLines(), QStringList{"Informação: Registro Gravado com Sucesso!!!"});
        QCOMPARE(rowsOf("SELECT VLR_FONTE1, VLR_FONTE2, VLR_FONTE3, VLRORCAMENTO, MES FROM TCEZQ_OBRA"),
                 QStringList{"1234.56|185000|0.07|99.5|07"});
    }

    void enterMovesOnAndConfirmsInTheLastField()
    {
        auto w = open<WorksRegisterWindow>();
        QVERIFY(w);
        clickButton(button(w.get(), "btnAlterar"));
        typeOver(edit(w.get(), "OBS"), "REVISADA");
        // Enter in OBS moves the focus to MES without confirming or showing a box.
        QTest::keyClick(edit(w.get(), "OBS"), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), edit(w.get(), "MES"));   // Enter moves on
        QVERIFY(dialogs->boxes.isEmpty());
        typeOver(edit(w.get(), "ANO"), "2015");
        // In ANO, the last field, Enter confirms.
        QTest::keyClick(edit(w.get(), "ANO"), Qt::Key_Return);   // the last field: Confirmar
        QCOMPARE(boxLines(), QStringList{"Informação: Registro Gravado com Sucesso!!!"});
        QCOMPARE(rowsOf("SELECT OBS, ANO FROM TCEZQ_OBRA"), QStringList{"REVISADA|2015"});
    }

    void escapeWithTypedValuesAsks()
    {
        auto w = open<WorksAmendmentsWindow>();
        QVERIFY(w);
        clickButton(button(w.get(), "btnAlterar"));
        // Nothing typed yet: Escape would close without a question; typed, it asks.
        typeOver(edit(w.get(), "MOTIVO"), "REAJUSTE");
        // Cancel on the question keeps the window open and the typed text.
        dialogs->threeWay = {YesNoCancel::Cancel};
        QTest::keyClick(edit(w.get(), "MOTIVO"), Qt::Key_Escape);
        QCOMPARE(boxLines(), QStringList{"Atenção: Deseja gravar as alterações?"});
        QVERIFY(w->isVisible());
        QCOMPARE(edit(w.get(), "MOTIVO")->text(), QString("REAJUSTE"));

        // Sim with a refused value: the message, and the window stays.
        typeOver(edit(w.get(), "VALOR"), "12x");
        dialogs->boxes.clear();
        dialogs->threeWay = {YesNoCancel::Yes};
        // Yes with a refused value shows the question, then the refusal, and the window stays.
        QTest::keyClick(edit(w.get(), "VALOR"), Qt::Key_Escape);
        QCOMPARE(boxLines(), QStringList({"Atenção: Deseja gravar as alterações?",
                                          "Atenção: " + invalidAmountMessage("Valor Aditivo", "12x")}));
        QVERIFY(w->isVisible());

        // Corrected, Sim saves and closes.
        typeOver(edit(w.get(), "VALOR"), "686.400,00");
        dialogs->boxes.clear();
        dialogs->threeWay = {YesNoCancel::Yes};
        // With the value corrected, Yes saves and closes: "686.400,00" is stored as 686400.
        QTest::keyClick(edit(w.get(), "VALOR"), Qt::Key_Escape);
        QCOMPARE(boxLines().last(), QString("Informação: Registro Gravado com Sucesso!!!"));
        QVERIFY(!w->isVisible());
        QCOMPARE(rowsOf("SELECT VALOR, MOTIVO FROM TCEZQ_ADITOBRA"), QStringList{"686400|REAJUSTE"});
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test.
QTEST_MAIN(TestWorks)
#include "WorksWindowsTest.moc"
