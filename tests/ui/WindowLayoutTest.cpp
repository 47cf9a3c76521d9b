// Every maintenance window and lookup as a person meets it: its own title in the title
// bar, grid captions a person reads (never a raw column name), amounts, flags and
// dates in their Brazilian form, and a size that fits a 1024x768 screen with nothing
// squeezed.
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"

#include "ui/maintenance/CourtRevenueLookupWindow.h"
#include "ui/maintenance/WorksLookupWindows.h"
#include "ui/shell/WindowTable.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// The rows every test starts from: one entity, one fund, a revenue with its distribution, a
// deduction revenue whose distribution total is negative, a budget unit, and one work with one
// contract, one follow-up and one amendment whose value is negative, so the works grids each hold
// a row whose amounts, dates and situation can be checked.
const QString kData = QStringLiteral(
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA MUNICIPAL', '0101');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE) VALUES (10, 'FMS', 'FUNDO DE SAÚDE', '0303');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.1.1.2.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, '1.1.1.2.02.00', 1, 'N');"
    "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('9721.01.02', 'DEDUÇÃO FPM');"
    "INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF) VALUES ('9721', '9721.01.02');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (7, '9721.01.02', 1, -2000);"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('01', '001', '01', 'GABINETE');"
    "INSERT INTO TCEZQ_OBRA (CODIGO, EMPRESA, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, VLR_FONTE1, "
    "VLRORCAMENTO, PROJETOEXISTENTE, MES, ANO) "
    "VALUES (0, 1, 'ESCOLA', 'EDUCAÇÃO', 'CENTRO', '123', 185000, 686400, 'SIM', '01', '2014');"
    "INSERT INTO TCEZQ_CONTOBRA (CODIGO, CODOBRA, EMPRESA, PROCLICIT, VALORCONTRATO, INICIOCONTRATO, MES, ANO) "
    "VALUES (0, 1, 'CONSTRUTORA', '12/2014', 686400, '03.02.2014', '02', '2014');"
    "INSERT INTO TCEZQ_ACOMPOBRA (CODIGO, CODCONTOBRA, DATAEVENTO, RESPONSAVEIS, SITOBRA) "
    "VALUES (0, 1, '10.02.2014', 'ENG. ANA', '3');"
    "INSERT INTO TCEZQ_ADITOBRA (CODIGO, CODCONTOBRA, NUMEROADITIVO, VALOR) VALUES (0, 1, '01', -1234.5);");

// Column names that are also what a person calls them.
const QStringList kAcronyms = {QStringLiteral("CNPJ"), QStringLiteral("ART")};

// The windows under test: those of the navigation bar by their command, and the lookups.
const QStringList kLookups = {QStringLiteral("TFrmPesTCE"), QStringLiteral("TFrmLocEmpresa"),
                              QStringLiteral("TFrmLocObra"), QStringLiteral("TFrmLocContObra")};

} // namespace

// The registry fixture is inherited privately, so its helpers serve this test class without being
// exposed through it.
class TestWindowLayout : public QObject, private RegistryWindowFixture {
    Q_OBJECT

    std::unique_ptr<QDialog> make(const QString& name)
    {
        // The court revenue lookup is built directly, with the folder the session resolves for
        // "TD" and an empty second argument, before the window table is consulted.
        if (name == "TFrmPesTCE")
            return std::make_unique<CourtRevenueLookupWindow>(session->resolve("TD"), QString());
        // Every name starting with "TFrmLoc" goes to one of the three works lookups; any such name
        // other than the two tested first falls to Contracts.
        if (name.startsWith("TFrmLoc")) {
            // For example "TFrmLocObra" gives Works, while "TFrmLocContObra" matches neither
            // comparison and ends in Contracts.
            const WorksLookupKind kind = name == "TFrmLocEmpresa" ? WorksLookupKind::Entities
                : name == "TFrmLocObra"                           ? WorksLookupKind::Works
                                                                  : WorksLookupKind::Contracts;
            // The returned dialog is owned from the start, so a failing check later still deletes
            // it.
            std::unique_ptr<WorksLookupWindow> lookup(WorksLookupWindow::make(kind, nullptr));
            // The lookup is given the accounting database before open() shows it.
            lookup->open(session->accountingDb());
            // The unique_ptr converts to the QDialog one the caller expects, which needs
            // WorksLookupWindow to derive from QDialog.
            return lookup;
        }
        // Navigation bar commands come from the window table; an unknown name or a row without a
        // make function yields null, which open() passes on and the test's QVERIFY reports.
        const WindowRow* row = findWindowRow(name);
        return row && row->make ? std::unique_ptr<QDialog>(row->make(context(), nullptr)) : nullptr;
    }

    // Builds, shows and activates a window; null means it could not be built or was never exposed.
    std::unique_ptr<QDialog> open(const QString& name)
    {
        auto w = make(name);
        if (!w)
            return nullptr;
        w->show();
        // Waiting for exposure gives layouts their real sizes before any geometry is read; on a
        // timeout the window is deleted on return and null comes back.
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        // Activation sends focus and key events to this window.
        QApplication::setActiveWindow(w.get());
        return w;
    }

    // The table shared by the two data-driven tests: a window name and its expected title per row,
    // the name also serving as row tag so a failure says which window.
    static void everyWindow()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        const QList<QPair<QString, QString>> rows = {
            {"BTNENT", "Relacionamento entre Empresa e Orgão TCE/ZQ"},
            {"SpeedButton2", "Relacionamento entre Fundo e Orgão do TCE/ZQ"},
            {"BTNREC", "Classificação das Receitas"},
            {"BtnDeducao", "Classifica Receita de Dedução"},
            {"N01CadastrodaObra1", "Cadastro de Obras"},
            {"N02ContratodeObras1", "Contrato de Obras"},
            {"N03AcompanhamentodasObras1", "Acompanhamento de Obras"},
            {"N04AditivosdaObra1", "Cadastro de Aditivos de Contrato"},
            {"BtnImporta", "Parâmetros de Importação para o Kelu"},
            {"SbUnid", "Unidades Orçamentárias"},
            {"TFrmPesTCE", "Tabela de Receitas do TCE/ZQ"},
            {"TFrmLocEmpresa", "Pesquisa Entidades"},
            {"TFrmLocObra", "Pesquisa Obras"},
            {"TFrmLocContObra", "Pesquisa Contrato de Obras"},
        };
        for (const auto& [window, title] : rows)
            QTest::newRow(qPrintable(window)) << window << title;
    }

private slots:
    // Each test function, and each data row, gets a fresh fixture loaded with kData and torn down
    // afterwards, so edits never reach the next one.
    void init() { create(kData); }
    void cleanup() { destroy(); }

    void ownTitleAndReadableCaptions_data() { everyWindow(); }
    void ownTitleAndReadableCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        auto w = open(window);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        if (auto* band = w->findChild<QLabel*>("LblTitulo"))
            QCOMPARE(band->text().trimmed(), title);

        // Captions made only of upper-case letters, digits and underscores, two or more, look like
        // raw column names: "VLR_FONTE1" matches, "Valor Fonte 1" does not, and "CNPJ" matches,
        // which is why kAcronyms exists.
        static const QRegularExpression rawName(QStringLiteral("^[A-Z0-9_]{2,}$"));
        for (RegistryGrid* grid : w->findChildren<RegistryGrid*>()) {
            // A caption equal to one of the grid's own column names also counts as raw, even when
            // the pattern would let it pass.
            const QStringList names = grid->records()->records().columns();
            for (const QString& caption : gridTitles(grid)) {
                QVERIFY2(!caption.trimmed().isEmpty(), qPrintable(window));
                const bool raw = names.contains(caption.trimmed()) || rawName.match(caption.trimmed()).hasMatch();
                // A raw-looking caption passes only when it is listed in kAcronyms.
                QVERIFY2(!raw || kAcronyms.contains(caption), qPrintable(window + ": " + caption));
            }
        }
        // Reached only when every check above passed, since a failing QVERIFY returns first.
        screenshot(w.get(), window);
    }

    // Brazilian form means a dot between thousands, a comma before two decimals and dates as
    // day/month/year: 185000 shows as "185.000,00", -1234.5 as "-1.234,50", and '03.02.2014' as
    // "03/02/2014".
    void valuesInTheirBrazilianForm()
    {
        auto obras = open("N01CadastrodaObra1");
        QVERIFY(obras);
        RegistryGrid* grid = obras->findChild<RegistryGrid*>();
        const QStringList titles = gridTitles(grid);
        QCOMPARE(titles.mid(0, 3), QStringList({"Código", "Descrição", "Objetivo"}));
        // indexOf gives a qsizetype, narrowed to the int column index the grid helpers take.
        QCOMPARE(gridColumn(grid, int(titles.indexOf("Valor Fonte 1"))), QStringList{"185.000,00"});
        QCOMPARE(gridColumn(grid, int(titles.indexOf("Orçamento Base"))), QStringList{"686.400,00"});
        QCOMPARE(gridColumn(grid, int(titles.indexOf("Projeto Existente"))), QStringList{"SIM"});
        const QModelIndex amount = grid->model()->index(0, int(titles.indexOf("Orçamento Base")));
        // Amounts are right-aligned and centred vertically; the alignment role comes back as a
        // variant, so it is compared as an int.
        QCOMPARE(amount.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

        auto contracts = open("N02ContratodeObras1");
        QVERIFY(contracts);
        grid = contracts->findChild<RegistryGrid*>();
        const QStringList contractTitles = gridTitles(grid);
        QCOMPARE(contractTitles.mid(0, 4), QStringList({"Código", "Obra", "Serviço", "Processo Licitatório"}));
        QCOMPARE(gridColumn(grid, int(contractTitles.indexOf("Valor do Contrato"))), QStringList{"686.400,00"});
        QCOMPARE(gridColumn(grid, int(contractTitles.indexOf("Início do Contrato"))), QStringList{"03/02/2014"});

        auto followUps = open("N03AcompanhamentodasObras1");
        QVERIFY(followUps);
        grid = followUps->findChild<RegistryGrid*>();
        // The stored situation '3' is shown with its description.
        QCOMPARE(gridColumn(grid, int(gridTitles(grid).indexOf("Situação da Obra"))),
                 QStringList{"3 - Em Andamento Normal"});

        auto amendments = open("N04AditivosdaObra1");
        QVERIFY(amendments);
        grid = amendments->findChild<RegistryGrid*>();
        QCOMPARE(gridColumn(grid, int(gridTitles(grid).indexOf("Valor do Aditivo"))), QStringList{"-1.234,50"});
    }

    // The movement flag MOV is stored as "0" or "1" and shown in the third column as "Não" or
    // "Sim".
    void movementFlagReadsSimOrNao()
    {
        auto lookup = open("TFrmPesTCE");
        QVERIFY(lookup);
        // The static_cast holds because make() builds a CourtRevenueLookupWindow for exactly this
        // name.
        auto* pes = static_cast<CourtRevenueLookupWindow*>(lookup.get());
        // A negative row means no such revenue; both a heading and a movable one must be in the
        // table the lookup loaded.
        const int heading = pes->revenues().find("MOV", "0");
        const int movable = pes->revenues().find("MOV", "1");
        QVERIFY(heading >= 0 && movable >= 0);
        QCOMPARE(pes->grid()->model()->index(heading, 2).data().toString(), QString("Não"));
        QCOMPARE(pes->grid()->model()->index(movable, 2).data().toString(), QString("Sim"));
        // What the caller reads stays the stored value.
        pes->grid()->selectRow(movable);
        // The selection yields the stored "1", not the displayed "Sim".
        QCOMPARE(pes->chosenMov(), QString("1"));
    }

    void fitsA1024x768Screen_data() { everyWindow(); }
    void fitsA1024x768Screen()
    {
        QFETCH(QString, window);
        auto w = open(window);
        QVERIFY(w);
        // Room left on a 1024x768 screen for the frame and the title bar.
        const QSize screen(1000, 700);
        // Each side takes the larger of the explicit minimum and the hint: a minimum of 800x0 with
        // a hint of 640x480 gives 800x480.
        const QSize minimum = w->minimumSize().expandedTo(w->minimumSizeHint());
        QVERIFY2(minimum.width() <= screen.width() && minimum.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1: minimum %2x%3").arg(window).arg(minimum.width()).arg(minimum.height())));
        QVERIFY2(w->width() <= screen.width() && w->height() <= screen.height(),
                 qPrintable(QStringLiteral("%1: opens at %2x%3").arg(window).arg(w->width()).arg(w->height())));

        // At its smallest every control is whole and inside the window; what a scroll
        // area holds is reached by scrolling.
        w->resize(minimum);
        // The pause and the event pass let the layout redistribute after the resize before any
        // geometry is read.
        QTest::qWait(50);
        QApplication::processEvents();
        screenshot(w.get(), window + "-minimo");
        // findChildren searches all descendants, not only direct children.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Only these kinds count as controls; group boxes, frames and other containers are not
            // checked.
            const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c)
                || qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c);
            // The parts of a date edit or a combo box are theirs to place.
            const bool part = qobject_cast<QAbstractSpinBox*>(c->parentWidget())
                || qobject_cast<QComboBox*>(c->parentWidget());
            if (!control || part || !c->isVisibleTo(w.get()))
                continue;
            bool scrolled = false;
            // Any QAbstractScrollArea ancestor below the window, item views included, exempts the
            // control.
            for (QWidget* p = c->parentWidget(); p && p != w.get(); p = p->parentWidget())
                scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(p);
            if (scrolled)
                continue;
            // The control's rectangle in window coordinates must lie wholly inside: at x 990 with
            // width 20 in a window 1000 wide it reaches 1010 and fails.
            const QRect at(c->mapTo(w.get(), QPoint(0, 0)), c->size());
            // The message names the window, object and caption, so a failure points at one
            // control.
            const QString what = window + ": " + c->objectName() + " " + captionOf(c);
            QVERIFY2(w->rect().contains(at), qPrintable(what));
            // A control smaller than its own minimum size hint counts as squeezed.
            QVERIFY2(c->width() >= c->minimumSizeHint().width() && c->height() >= c->minimumSizeHint().height(),
                     qPrintable(what));
        }
        for (QScrollArea* area : w->findChildren<QScrollArea*>()) {
            QWidget* panel = area->widget();
            // The panel inside each scroll area keeps its hinted size, so scrolling reaches all of
            // it.
            QVERIFY2(panel->width() >= panel->minimumSizeHint().width(), qPrintable(window));
            QVERIFY2(panel->height() >= panel->minimumSizeHint().height(), qPrintable(window));
        }
    }
};

// The moc include is needed because the Q_OBJECT class lives in this .cpp; QTEST_MAIN runs each
// private slot as a test.
QTEST_MAIN(TestWindowLayout)
#include "WindowLayoutTest.moc"
