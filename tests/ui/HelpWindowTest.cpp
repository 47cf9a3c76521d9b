// F1 in every window opens the user guide at that window's chapter: the key is pressed
// through the event system on the widget with the focus, as a person presses it, and
// the test reads the page and heading the help viewer shows. The classification
// window's own F1 (the court revenue lookup, in change mode) keeps working; a guide
// that is not installed is said so.
#include "WindowHelpers.h"

#include "FixtureInstallation.h"
#include "RecordingDialogs.h"

#include "app/Session.h"
#include "ui/maintenance/CourtRevenueLookupWindow.h"
#include "ui/help/HelpChapters.h"
#include "ui/help/HelpKey.h"
#include "ui/help/HelpWindow.h"
#include "ui/panel/LayoutReportDialog.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PackageInfoDialog.h"
#include "ui/widgets/ReportDialog.h"
#include "ui/widgets/TextFileWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Fixture SQL with one entity, a revenue linked to a court code with a distribution row, and a
// deduction revenue with its link and a negative distribution. These give the classification and
// deduction windows rows to open on.
const QString kData = QStringLiteral(
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA MUNICIPAL', '0101');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1.1.1.2.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA) VALUES (1, '1.1.1.2.02.00', 1, 'N');"
    // The deduction window opens only on deduction revenues.
    "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('9721.01.02', 'DEDUÇÃO FPM');"
    "INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF) VALUES ('9721', '9721.01.02');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (7, '9721.01.02', 1, -2000);");

// Presses F1 as a person does: on the widget that has the keyboard focus in window.
void pressF1(QWidget* window)
{
    // Making the window active first means focusWidget refers to it. When nothing in that window
    // has the focus, the key goes to the window itself.
    QApplication::setActiveWindow(window);
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    QTest::keyClick(target, Qt::Key_F1);
}

// Returns the first visible HelpWindow among all widgets, or null. Callers close each viewer after
// use, so a stale one is not found by the next check.
HelpWindow* shownViewer()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible())
            return help;
    return nullptr;
}

// The page and heading the viewer shows: "page.html" or "page.html#heading".
QString chapterShown(const HelpWindow* help)
{
    // Only the file name is kept, so the result does not depend on the manual folder. Example:
    // ".../cadastros.html#entidades-e-fundos" becomes "cadastros.html#entidades-e-fundos".
    const QUrl url = help->browser()->source();
    return url.fileName() + (url.hasFragment() ? QStringLiteral("#") + url.fragment() : QString());
}

// What F1 in one window brought up.
struct F1Result {
    QString chapter;          // empty: no viewer
    // True when the viewer's parent widget is the window F1 was pressed in.
    bool ownedByWindow = false;
    // True when the viewer shows some non-blank text, meaning the page actually loaded.
    bool hasText = false;
};

// Presses F1, records what the viewer shows, then closes it. This leaves no viewer visible for the
// next press; the result has an empty chapter when none appeared.
F1Result f1In(QWidget* window)
{
    F1Result r;
    pressF1(window);
    if (HelpWindow* help = shownViewer()) {
        r.chapter = chapterShown(help);
        r.ownedByWindow = help->parentWidget() == window;
        r.hasText = !help->browser()->toPlainText().trimmed().isEmpty();
        help->close();
    }
    return r;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureInstallation> fx;
    // Cleanup resets these in reverse: the window first, then dialogs, session and fixture. The
    // window is built on the session and dialogs.
    std::unique_ptr<Session> session;
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<MainWindow> w;

    // The checks run in order and stop at the first failure: exposed, then startup finished, then
    // data loaded.
    bool showMain()
    {
        w->show();
        return QTest::qWaitForWindowExposed(w.get()) && QTest::qWaitFor([this] { return w->startupDone(); })
            && w->hasData();
    }

    // Opens the window of a navigation command (button, works-menu item or the panel's
    // "Histórico...") and runs inside(window) while it is open.
    void withWindow(const QString& command, const std::function<void(QDialog*)>& inside)
    {
        // Every dialog the main window opens is shown and handed to inside. QVERIFY in this lambda
        // only returns from the lambda.
        w->setWindowRunner([&](QDialog* d) {
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            inside(d);
        });
        // "historico" is reached through the SmGeraTXT panel and its button. Other commands are a
        // tool button of that name or else an action of that name.
        if (command == QLatin1String("historico")) {
            child<QToolButton>(w.get(), "SmGeraTXT")->click();
            QTest::mouseClick(child<QPushButton>(w.get(), "historico"), Qt::LeftButton);
        } else if (auto* button = w->findChild<QToolButton*>(command)) {
            button->click();
        } else {
            w->findChild<QAction*>(command)->trigger();
        }
        // The runner is cleared because it captures inside by reference, and inside does not
        // outlive this call.
        w->setWindowRunner({});
    }

private slots:
    void initTestCase()
    {
        // Points the manual lookup at the build's manual folder and installs the F1 handling once
        // for the whole run.
        qputenv("TCEZQ_MANUAL", TCEZQ_MANUAL_DIR);
        HelpKey::install();
    }

    // Each test gets a fresh 2014 database with kData, the court revenue documents, a new session
    // and a shown main window with data.
    void init()
    {
        fx = std::make_unique<FixtureInstallation>();
        fx->createDatabase(2014, kData);
        fx->writeCourtRevenueDocuments();
        session = std::make_unique<Session>(fx->programFolder());
        dialogs = std::make_unique<RecordingDialogs>();
        w = std::make_unique<MainWindow>(*session, *dialogs);
        QVERIFY(showMain());
    }

    void cleanup()
    {
        w.reset();
        dialogs.reset();
        session.reset();
        fx.reset();
    }

    void mainWindowOpensTheGenerationChapter()
    {
        const F1Result r = f1In(w.get());
        QCOMPARE(r.chapter, QString("geracao.html"));
        QVERIFY(r.ownedByWindow);
        QVERIFY(r.hasText);
    }

    // In an open drop-down list the key belongs to the window the list drops from.
    void anOpenDropDownListBelongsToItsWindow()
    {
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        auto* bimester = child<QComboBox>(w.get(), "bim_ref");
        bimester->showPopup();
        // The test waits until the list is the active popup, so the key reaches the list rather
        // than the window.
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F1); // to the open list, as typed
        HelpWindow* help = shownViewer();
        QVERIFY(help);
        QCOMPARE(chapterShown(help), QString("geracao.html"));
        // The viewer belongs to the main window, not to the popup list.
        QCOMPARE(help->parentWidget(), w.get());
        help->close();
    }

    void everyNavigationWindowOpensItsChapter_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("chapter");
        // Pairs of command object name and expected "page#heading". BTNENT and SpeedButton2 lead
        // to the same chapter.
        const QList<QPair<QString, QString>> rows = {
            {"BTNENT", "cadastros.html#entidades-e-fundos"},
            {"SpeedButton2", "cadastros.html#entidades-e-fundos"},
            {"BTNREC", "cadastros.html#classificacao-da-receita"},
            {"BtnDeducao", "cadastros.html#receitas-de-deducao"},
            {"N01CadastrodaObra1", "cadastros.html#01-cadastro-da-obra"},
            {"N02ContratodeObras1", "cadastros.html#02-contrato-de-obras"},
            {"N03AcompanhamentodasObras1", "cadastros.html#03-acompanhamento-das-obras"},
            {"N04AditivosdaObra1", "cadastros.html#04-aditivos-da-obra"},
            {"BtnImporta", "importacao.html#caminho-do-banco-do-tribunal"},
            {"SbUnid", "cadastros.html#unidades-orcamentarias"},
            {"historico", "historico.html"},
        };
        for (const auto& [command, chapter] : rows)
            QTest::newRow(qPrintable(command)) << command << chapter;
    }
    void everyNavigationWindowOpensItsChapter()
    {
        QFETCH(QString, command);
        QFETCH(QString, chapter);
        F1Result r;
        // opened makes the test fail when the command opened no window through the runner, instead
        // of reporting a wrong chapter.
        bool opened = false;
        withWindow(command, [&](QDialog* d) {
            opened = true;
            r = f1In(d);
        });
        QVERIFY(opened);
        QCOMPARE(r.chapter, chapter);
        QVERIFY(r.ownedByWindow);
        QVERIFY(r.hasText);
    }

    void theTextWindowsOpenTheirChapter_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("chapter");
        QTest::newRow("log") << "FrmLog" << "logs-de-erro.html#abrir-o-log-de-um-arquivo";
        QTest::newRow("layout") << "FrmLeiaute" << "logs-de-erro.html#verificacao-do-leiaute";
        QTest::newRow("comparison") << "FrmComparacao" << "historico.html#comparar-duas-geracoes";
        QTest::newRow("package") << "FPackage" << "instalacao.html#conferir-a-instalacao";
    }
    void theTextWindowsOpenTheirChapter()
    {
        QFETCH(QString, window);
        QFETCH(QString, chapter);
        // Each text window is built directly with the main window as parent, using sample content.
        std::unique_ptr<QDialog> d;
        if (window == "FrmLog")
            d.reset(TextFileWindow::forFile(fx->root() + "/log_erro_REC0114S.dat",
                                            "Registro:1 Sequência:5 Erro:1\r\n", *dialogs, w.get()));
        else if (window == "FrmLeiaute")
            d = std::make_unique<LayoutReportDialog>("REC0114S.TXT", "leiaute em ordem", *dialogs, w.get());
        else if (window == "FrmComparacao")
            d = std::make_unique<ReportDialog>(ReportDialogNames{"FrmComparacao", "LblComparacao", "MemoComparacao"},
                                               "Comparação - REC0114S.TXT", "", "Nenhuma diferença",
                                               "comparacao.txt", *dialogs, w.get());
        else
            d = std::make_unique<PackageInfoDialog>(fx->programFolder(), w.get());
        // Checks that the dialog built is the one the row names.
        QCOMPARE(d->objectName(), window);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const F1Result r = f1In(d.get());
        QCOMPARE(r.chapter, chapter);
        QVERIFY(r.ownedByWindow);
    }

    // A window without a chapter of its own (the court revenue lookup) takes the
    // chapter of the window it was opened from.
    void aLookupTakesTheChapterOfItsWindow()
    {
        F1Result r;
        withWindow("BTNREC", [&](QDialog* classRec) {
            // The lookup is parented to the classification window. F1 in it must show that
            // window's chapter in a viewer owned by the lookup itself.
            CourtRevenueLookupWindow lookup(session->resolve("TD"), QString(), classRec);
            lookup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&lookup));
            r = f1In(&lookup);
        });
        QCOMPARE(r.chapter, QString("cadastros.html#classificacao-da-receita"));
        QVERIFY(r.ownedByWindow);
    }

    // In the classification window's grid, F1 is the court revenue lookup while
    // "Pesquisar (F1)" is enabled (change mode), and the guide otherwise.
    void theClassificationKeepsItsOwnF1InChangeMode()
    {
        F1Result browsing;
        QString lookupSeen;
        // Starts true so the final check fails if the lambda never ran.
        bool viewerInChangeMode = true;
        withWindow("BTNREC", [&](QDialog* d) {
            auto* grid = d->findChild<QTableView*>("DBGrid1");
            QVERIFY(grid);
            // Clicking the first cell puts the focus in the grid inside the dialog before F1 is
            // pressed in browsing mode.
            const QRect cell = grid->visualRect(grid->model()->index(0, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(QApplication::focusWidget()->window(), d);
            browsing = f1In(d);

            QTest::mouseClick(child<QPushButton>(d, "alterar"), Qt::LeftButton);
            // In change mode F1 opens a modal lookup, and the key press does not return while it
            // is open. The timer keeps firing meanwhile, records the modal's name and rejects it
            // so pressF1 can return.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && modal != d && modal->isVisible()) {
                    lookupSeen = modal->objectName();
                    static_cast<QDialog*>(modal)->reject();
                }
            });
            poll.start(20);
            // Clicking "alterar" moved the focus to the button, so it is put back on the grid.
            grid->setFocus();
            pressF1(d);
            poll.stop();
            // No viewer may appear when the grid's own F1 handled the key.
            viewerInChangeMode = shownViewer() != nullptr;
            QTest::mouseClick(child<QPushButton>(d, "Fechar"), Qt::LeftButton);
        });
        QCOMPARE(browsing.chapter, QString("cadastros.html#classificacao-da-receita"));
        QCOMPARE(lookupSeen, QString("FrmPesTCE"));
        QVERIFY(!viewerInChangeMode);
    }

    void theViewerNavigatesAndGoesBackToTheContents()
    {
        pressF1(w.get());
        HelpWindow* help = shownViewer();
        QVERIFY(help);
        // The contents button shows index.html, and the back button then returns to the chapter
        // first opened.
        QTest::mouseClick(child<QPushButton>(help, "BtnConteudo"), Qt::LeftButton);
        QCOMPARE(chapterShown(help), QString("index.html"));
        auto* back = child<QPushButton>(help, "BtnVoltar");
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(chapterShown(help), QString("geracao.html"));
        // Escape closes the viewer.
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!shownViewer());
    }

    void aMissingGuideIsSaidSo()
    {
        QTemporaryDir empty;
        // The manual folder is swapped for an empty one only for this press and restored at once,
        // so later tests find the guide.
        qputenv("TCEZQ_MANUAL", empty.path().toUtf8());
        pressF1(w.get());
        qputenv("TCEZQ_MANUAL", TCEZQ_MANUAL_DIR);
        HelpWindow* help = shownViewer();
        QVERIFY(help);
        const QString text = help->browser()->toPlainText();
        QVERIFY2(text.contains("Manual não encontrado"), qPrintable(text));
        // The message names the folder searched. cleanPath matches the normalized form shown.
        QVERIFY2(text.contains(QDir::cleanPath(empty.path())), qPrintable(text));
        help->close();
    }

    // Every window of the chapter table names a page of the guide and a heading on it.
    void everyChapterOfTheTableExists()
    {
        // Each table row gives a window, a page and an anchor. The page must open from the manual
        // folder.
        for (const HelpChapterRow& row : helpChapterTable()) {
            QFile page(QStringLiteral(TCEZQ_MANUAL_DIR "/") + QLatin1String(row.page));
            QVERIFY2(page.open(QIODevice::ReadOnly), row.page);
            const QString html = QString::fromUtf8(page.readAll());
            // A row with an empty anchor needs only the page. Otherwise the page must contain an
            // element with that id.
            if (*row.anchor)
                QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(QLatin1String(row.anchor))),
                         qPrintable(QStringLiteral("%1: %2#%3").arg(row.window, row.page, row.anchor)));
        }
    }
};

QTEST_MAIN(TestHelp)
#include "HelpWindowTest.moc"
