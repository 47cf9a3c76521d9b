// "&Gerar Arquivos" on a real installation: the choices the panel hands to the run, the
// panel locked while the run works and given back afterwards, the list of generated
// files, the validation stops and their focus, the fund name lookup and the error log
// opened from the list.
#include "WindowFixture.h"
#include "WindowHelpers.h"
#include "../generation/WriterTestRun.h"

#include "generation/GeneratedFiles.h"
#include "generation/RunContext.h"
#include "generation/SubmissionFile.h"
#include "ui/panel/FileListMirror.h"
#include "ui/panel/GenerationPanel.h"
#include "ui/panel/LayoutReportDialog.h"
#include "ui/panel/StateIcons.h"
#include "ui/widgets/ReportDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// One revenue of entity 1 with its court code and resource source: a file without
// error-log lines.
const QString kCleanRevenue = QStringLiteral(
    "INSERT INTO FONCODIGO VALUES ('001', 'RECURSOS ORDINÁRIOS');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (1, '1112.02.00', 1, 'N', '001', 100000);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (1, 1, '15.01.2014', 1000.50);");

// A revenue without a court code: logged.
const QString kRevenueWithoutCourtCode = QStringLiteral(
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1325.00.00', 'REMUNERAÇÃO DE DEPÓSITOS', NULL);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (5, '1325.00.00', 1, 'N', '001', 0);");

// What a run locks: everything that would change it, start another run or open a
// window; what it leaves alone: the list that shows it and the button that stops it.
const QStringList kLockedBoxes = {"edfundo", "cbent", "bim_ref"};
// Every control a run must disable; snapshots taken during a run must show only kFreeControls
// enabled, so a control a run locks has to be listed here.
const QStringList kLockedControls = {"RbEnt",      "rbfundo",    "pesp",       "RBOriginal", "RBRegeracao",
                                     "PgArquivos", "CkBimTodos", "rbdesbbaas", "rbrecbbaas", "rbdpfbbaas",
                                     "rblicbbaa",  "rbempbbaa",  "RBAnx21",    "RbObra",     "rbsupbbaa",
                                     "RBAnx42",    "CkAnualTodos", "CkAnx29",  "CkAnx37",    "GbImportacao",
                                     "CkAutTodos", "Imp3",       "Imp26",      "gerar",      "historico",
                                     "fechar",     "SpeedButton1", "SmGeraTXT", "BTNENT",    "SpeedButton2",
                                     "BTNREC",     "BtnDeducao", "BtnObra",    "BtnImporta", "SbUnid"};
// The file list stays enabled so the run can list files there and give it focus; cancelar is what
// stops a run.
const QStringList kFreeControls = {"lstArqs", "cancelar"};

// Renders at 16x16 and converts to one pixel format, so two icons compare pixel by pixel whatever
// format their pixmaps come in.
QImage pictureOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The number of CR LF ended lines of a file.
int linesOf(const QString& path)
{
    // Returns -1 when the file cannot be opened, which never equals a real count.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Counts CR LF pairs only, e.g. "A\r\nB\r\n" gives 2; a lone LF or an unended last line is not
    // counted.
    return int(f.readAll().count("\r\n"));
}

// What the panel looked like at one moment of the run.
struct Snapshot {
    // Filled in the order snapshot() walks the names, so it compares directly with kFreeControls
    // or with availableAnnexes' result.
    QStringList enabled;      // of kLockedBoxes + kLockedControls + kFreeControls
    // Starts true; any locked box whose Base colour differs from the application's Button colour
    // clears it.
    bool boxesGrey = true;    // every locked box in the button-face colour
    bool busyCursor = false;
    // Object name of the focused widget, or empty when nothing has focus.
    QString focus;
};

// The main window shown on a throw-away installation of 2014, with the generation
// panel open and the output folder chosen.
class Installed {
public:
    // Builds the 2014 database from the SQL in data, then the session and the window; members are
    // declared fx, session, dialogs, w, so the window is built after what it uses and destroyed
    // before it.
    explicit Installed(const QString& data)
    {
        fx.createDatabase(2014, data);
        fx.writeCourtRevenueDocuments();
        session = std::make_unique<Session>(fx.programFolder());
        w = std::make_unique<MainWindow>(*session, dialogs);
        // Fixes the file clock to kWriterTestClock so the date column reads "05/03/2014" on every
        // run.
        w->submissionFile().setClock([] { return kWriterTestClock; });
        // The viewer only records the paths it is asked to open in viewed; the contents argument
        // is ignored and nothing is shown.
        w->setTextViewer([this](const QString& path, const QByteArray&) {
            viewed << path;
        });
    }

    // Returns false instead of failing so the caller can QVERIFY it; an installation without data
    // counts as a failure.
    bool show()
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return false;
        if (!QTest::qWaitFor([this] { return w->startupDone(); }) || !w->hasData()) return false;
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        QApplication::setActiveWindow(w.get());
        if (!QTest::qWaitForWindowActive(w.get())) return false;
        // Drops any message from startup so tests count only the run's own boxes.
        dialogs.boxes.clear();
        return true;
    }

    // Answers the folder dialog with folder and clicks pesp; the dialog's record is cleared so it
    // never counts as a message.
    void chooseFolder(const QString& folder)
    {
        dialogs.folders = {folder};
        child<QAbstractButton>(w.get(), "pesp")->click();
        dialogs.boxes.clear();
    }

    // A person's click on the box's indicator.
    void tick(const char* name)
    {
        auto* b = child<QCheckBox>(w.get(), name);
        // x = 6 reaches the indicator, as the box is wider than its caption; each call toggles, so
        // a second tick unticks (see eachRunStartsWithAnEmptyList).
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    void pressGerar() { QTest::mouseClick(child<QPushButton>(w.get(), "gerar"), Qt::LeftButton); }

    // Takes a snapshot of the panel each time the list changes; the last one is taken
    // when the file is complete.
    void watchRun()
    {
        // Each change to the list's data takes a snapshot while the run is still working; the
        // window is the connection's context, so it ends with the window.
        QObject::connect(list()->model(), &QAbstractItemModel::dataChanged, w.get(),
                         [this] { during << snapshot(); });
    }

    Snapshot snapshot() const
    {
        Snapshot s;
        for (const QString& n : kLockedBoxes + kLockedControls + kFreeControls) {
            auto* c = w->findChild<QWidget*>(n);
            // A control not found counts as disabled rather than failing here.
            if (c && c->isEnabled()) s.enabled << n;
        }
        // While a run works, the locked edit boxes are painted in the button-face colour.
        const QColor face = QApplication::palette().color(QPalette::Button);
        for (const QString& n : kLockedBoxes)
            if (w->findChild<QWidget*>(n)->palette().color(QPalette::Base) != face) s.boxesGrey = false;
        // The override cursor may be null, so it is checked before its shape is read.
        s.busyCursor = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
        s.focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        return s;
    }

    // The window as a person may use it: every control of the panel enabled (bar the
    // annexes not available yet), the edit boxes in their own colour, the normal cursor.
    void verifyUsable() const
    {
        const Snapshot s = snapshot();
        // "&Cancelar" is enabled only while a run works.
        QStringList usable = availableAnnexes(kLockedBoxes + kLockedControls + kFreeControls);
        usable.removeAll(QStringLiteral("cancelar"));
        QCOMPARE(s.enabled, usable);
        // After a run each locked box has the application's own Base colour back.
        for (const QString& n : kLockedBoxes)
            QCOMPARE(w->findChild<QWidget*>(n)->palette().color(QPalette::Base),
                     QApplication::palette().color(QPalette::Base));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    QTreeWidget* list() const { return child<QTreeWidget>(w.get(), "lstArqs"); }
    // Reads the four column texts of a top-level row that must exist.
    QStringList rowTexts(int row) const
    {
        QStringList out;
        QTreeWidgetItem* item = list()->topLevelItem(row);
        for (int c = 0; c < 4; ++c) out << item->text(c);
        return out;
    }

    // Throw-away 2014 installation, declared first so it outlives everything built on it.
    FixtureInstallation fx{2014};
    std::unique_ptr<Session> session;
    RecordingDialogs dialogs;
    std::unique_ptr<MainWindow> w;
    // Output folder for the generated files, removed with the object.
    QTemporaryDir out;
    QStringList viewed;
    // Snapshots from watchRun, in the order the list changed.
    QList<Snapshot> during;
};

} // namespace

class TestGenerationRun : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    // After each test, also checks that no busy cursor was left set, even by a run that failed.
    void cleanup()
    {
        destroy();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The panel's controls as the run receives them.
    void choicesFromThePanel()
    {
        // Needs no database: the fixture's window is used and its entities are set by hand.
        create();
        auto* panel = qobject_cast<GenerationPanel*>(this->panel());
        panel->setEntities({"0000 - CONSOLIDADO", "0007 - FUNDO DE PREVIDÊNCIA"});

        // Defaults: entity scope, first entity, bimester 1 (combo index 0 plus one), original
        // generation, no folder, nothing ticked.
        RunChoices c = w->runChoices();
        QCOMPARE(c.fundScope, false);
        QCOMPARE(c.fundCode, QString());
        QCOMPARE(c.entityItem, QString("0000 - CONSOLIDADO"));
        QCOMPARE(c.bimester, 1);
        QCOMPARE(c.regeneration, false);
        QCOMPARE(c.outputFolder, QString());
        QCOMPARE(c.annexes, QStringList());
        QCOMPARE(c.imports, QStringList());

        child<QRadioButton>(w.get(), "rbfundo")->click();
        child<QLineEdit>(w.get(), "edfundo")->setText("10");
        child<QComboBox>(w.get(), "cbent")->setCurrentIndex(1);
        // Index 5 becomes bimester 6 in the choices.
        child<QComboBox>(w.get(), "bim_ref")->setCurrentIndex(5);
        child<QRadioButton>(w.get(), "RBRegeracao")->click();
        dialogs->folders = {"/srv/tce/saida"};
        child<QAbstractButton>(w.get(), "pesp")->click();
        // Ticked directly, the available annexes and the others alike: the run decides.
        for (const char* n : {"rbrecbbaas", "RbObra", "rbdesbbaas", "CkAnx29", "CkAnx37", "Imp26", "Imp3", "Imp11"})
            box(n)->setChecked(true);

        c = w->runChoices();
        QCOMPARE(c.fundScope, true);
        QCOMPARE(c.fundCode, QString("10"));
        QCOMPARE(c.entityItem, QString("0007 - FUNDO DE PREVIDÊNCIA"));
        QCOMPARE(c.bimester, 6);
        QCOMPARE(c.regeneration, true);
        QCOMPARE(c.outputFolder, QString("/srv/tce/saida/"));
        // In the order the run calls the writers; imports in the panel's order.
        QCOMPARE(c.annexes, QStringList({"37", "29", "DES", "REC", "OBRAS"}));
        // Imp3, Imp11 and Imp26 give two-digit codes in the panel's order.
        QCOMPARE(c.imports, QStringList({"03", "11", "26"}));

        // The import tick-all box adds every import code.
        box("CkAutTodos")->click();
        QCOMPARE(w->runChoices().imports,
                 QStringList({"03", "05", "06", "07", "11", "12", "15", "16", "26"}));
    }

    // A clean revenue file: one success summary, the file listed with its line count, date and
    // size, the panel locked while the run works and usable afterwards.
    void revenueFileIsListedWithSuccess()
    {
        Installed s(kWriterTestBodies + kCleanRevenue);
        QVERIFY(s.show());
        s.chooseFolder(s.out.path());
        s.tick("rbrecbbaas");
        s.watchRun();
        s.pressGerar();

        // The summary, and nothing else.
        QCOMPARE(s.dialogs.boxes.size(), 1);
        QCOMPARE(s.dialogs.boxes[0].icon, MsgIcon::Information);
        QCOMPARE(s.dialogs.boxes[0].title, QString("Atenção"));
        // Summary lines are separated by "\r".
        QCOMPARE(s.dialogs.boxes[0].text,
                 QString("Arquivos Gerados com Sucesso!\rVerificação do leiaute: 1 arquivo em ordem.\r"
                         "Arquivos gravados: 1 (0 com erros no log, 0 fora do leiaute); não gravados: 0.\r"
                         "Conferência entre arquivos: 2 regras em ordem."));

        // REC0114S.TXT for bimester 1 of 2014; the second bimester gives REC0214S.TXT in the next
        // test.
        const QString path = QDir(s.out.path()).filePath("REC0114S.TXT");
        QCOMPARE(linesOf(path), 4); // header, source, revenue, trailer
        // Four lines adding up to 768 bytes, which the size column shows as "1 Kb".
        QCOMPARE(QFileInfo(path).size(), qint64(162 + 282 + 162 + 162));
        QCOMPARE(s.list()->topLevelItemCount(), 1);
        QCOMPARE(s.rowTexts(0), QStringList({"REC0114S.TXT", "4", "05/03/2014", "1 Kb"}));
        QTreeWidgetItem* row = s.list()->topLevelItem(0);
        // State 1 goes with the Generated picture; the tests below expect 0 with CreatedWithErrors
        // and 4 with OutOfLayout.
        QCOMPARE(row->data(0, FileListMirror::StateRole).toInt(), 1);
        QCOMPARE(pictureOf(row->icon(0)), pictureOf(stateIcon(FileState::Generated)));
        // Line count and size columns are right-aligned.
        QCOMPARE(row->textAlignment(1), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(row->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter));

        // While the file was written: the panel locked, the list in focus once the
        // file was listed.
        QVERIFY(!s.during.isEmpty());
        // Every snapshot of the run: only the list and cancelar enabled, the boxes grey, the busy
        // cursor set.
        for (const Snapshot& during : s.during) {
            QCOMPARE(during.enabled, kFreeControls);
            QVERIFY(during.boxesGrey);
            QVERIFY(during.busyCursor);
        }
        // The last snapshot comes when the file is complete; focus is on the list by then.
        QCOMPARE(s.during.last().focus, QString("lstArqs"));

        // Afterwards: usable again, the bars full, the run's values kept.
        s.verifyUsable();
        // p2 ends at 1 of 1, one file written.
        QCOMPARE(s.w->findChild<QProgressBar*>("p2")->maximum(), 1);
        QCOMPARE(s.w->findChild<QProgressBar*>("p2")->value(), 1);
        // After the run, lastRun keeps the period code "01", the year "2014" and the court code
        // "0101".
        QCOMPARE(s.w->lastRun().period.code, QString("01"));
        QCOMPARE(s.w->lastRun().year, QString("2014"));
        QCOMPARE(s.w->lastRun().courtCode, QString("0101"));
        QVERIFY(!s.w->running());
    }

    // A revenue without a court code puts lines in the error log: error summary, state 0, error
    // picture; a double-click on the selected row hands the log to the viewer, and a missing log
    // brings a warning.
    void writerErrorsShowTheErrorPictureAndTheLogOpensFromTheList()
    {
        Installed s(kWriterTestBodies + kCleanRevenue + kRevenueWithoutCourtCode);
        QVERIFY(s.show());
        s.chooseFolder(s.out.path());
        s.tick("rbrecbbaas");
        // The second bimester, so the file is REC0214S.TXT.
        child<QComboBox>(s.w.get(), "bim_ref")->setCurrentIndex(1);
        s.pressGerar();

        QCOMPARE(s.dialogs.boxes.size(), 1);
        QCOMPARE(s.dialogs.boxes[0].icon, MsgIcon::Error);
        QCOMPARE(s.dialogs.boxes[0].title, QString("ERRO"));
        QCOMPARE(s.dialogs.boxes[0].text,
                 QString("Arquivos Gerados com Erro!\rVerificação do leiaute: 1 arquivo em ordem.\r"
                         "Arquivos gravados: 1 (1 com erros no log, 0 fora do leiaute); não gravados: 0.\r"
                         "Conferência entre arquivos: 2 regras em ordem."));
        QCOMPARE(s.list()->topLevelItemCount(), 1);
        QTreeWidgetItem* row = s.list()->topLevelItem(0);
        QCOMPARE(row->text(0), QString("REC0214S.TXT"));
        // The line count shown agrees with the file on disk, whatever that count is.
        QCOMPARE(row->text(1), QString::number(linesOf(QDir(s.out.path()).filePath("REC0214S.TXT"))));
        QCOMPARE(row->data(0, FileListMirror::StateRole).toInt(), 0);
        QCOMPARE(pictureOf(row->icon(0)), pictureOf(stateIcon(FileState::CreatedWithErrors)));
        s.verifyUsable();
        s.dialogs.boxes.clear();

        // A double-click on the row opens its log.
        const QString log = QDir(s.out.path()).filePath("log_erro_REC0214S.dat");
        QVERIFY(QFile::exists(log));
        // A click first selects the row, since the double-click acts on the selected row (see
        // doubleClickWithoutASelectedRowDoesNothing).
        const QPoint at = s.list()->visualItemRect(row).center();
        QTest::mouseClick(s.list()->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(row->isSelected());
        QTest::mouseDClick(s.list()->viewport(), Qt::LeftButton, {}, at);
        // Exactly the log's path reaches the viewer, and no message is shown.
        QCOMPARE(s.viewed, QStringList({log}));
        QCOMPARE(s.dialogs.boxes.size(), 0);

        // Without the log: told so.
        QVERIFY(QFile::remove(log));
        // The same double-click after the log was deleted: no viewer call, one warning.
        QTest::mouseDClick(s.list()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(s.viewed.size(), 1);
        QCOMPARE(s.dialogs.boxes.size(), 1);
        QCOMPARE(s.dialogs.boxes[0].icon, MsgIcon::Warning);
        QCOMPARE(s.dialogs.boxes[0].title, QString("Erro"));
        QCOMPARE(s.dialogs.boxes[0].text, QString("Arquivo de Log não Encontrado!"));
    }

    // A budget line whose nature holds a letter puts a letter where the expense file
    // wants the nature's digits: the file has a state of its own and opens its
    // layout report.
    void fileOutOfLayoutShowsItsStateAndOpensItsReport()
    {
        // The nature '3.3.9A.39' holds a letter, so DES0114S.TXT is written but fails the layout
        // check.
        Installed s(kWriterTestBodies
                    + "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, CATEC, FONCODIGO, CODLO, FUNCAO, SUBFUNCAO, "
                      "PROGRAMA, PROJATIV) VALUES (1, 1, NULL, 'N', '3.3.9A.39', '001', '020201', '04', '122', "
                      "'0004', '2001');");
        QVERIFY(s.show());
        QStringList reports;
        // The window runner is replaced so the dialog is checked and its report kept instead of
        // being run.
        s.w->setWindowRunner([&](QDialog* d) {
            auto* report = qobject_cast<LayoutReportDialog*>(d);
            QVERIFY(report);
            QVERIFY(d->isModal());
            QCOMPARE(d->windowTitle(), QString("Verificação do Leiaute - DES0114S.TXT"));
            reports << report->report();
        });
        s.chooseFolder(s.out.path());
        s.tick("rbdesbbaas");
        s.pressGerar();

        // Still a success summary, as the file was written; being out of layout is counted in both
        // the layout line and the written line.
        QCOMPARE(s.dialogs.texts(), QStringList({"Arquivos Gerados com Sucesso!\rVerificação do leiaute: 0 arquivos "
                                                 "em ordem, 1 fora do leiaute (DES0114S.TXT).\rArquivos gravados: 1 "
                                                 "(0 com erros no log, 1 fora do leiaute); não gravados: 0.\r"
                                                 "Conferência entre arquivos: 2 regras em ordem."}));
        QTreeWidgetItem* row = s.list()->topLevelItem(0);
        QCOMPARE(row->data(0, FileListMirror::StateRole).toInt(), 4);
        QCOMPARE(pictureOf(row->icon(0)), pictureOf(stateIcon(FileState::OutOfLayout)));
        QCOMPARE(stateCaption(FileState::OutOfLayout), QString("Arquivo Fora do Leiaute"));

        const QPoint at = s.list()->visualItemRect(row).center();
        QTest::mouseClick(s.list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(s.list()->viewport(), Qt::LeftButton, {}, at);
        // The report gives file and line, record 4, field CATEC at columns 3-8 with "339A39" (the
        // nature without its dots), then a total of 3 lines and 1 problem.
        QCOMPARE(reports,
                 QStringList({"DES0114S.TXT:2: registro 4, campo CATEC (colunas 3-8): \"339A39\" não é um número "
                              "(só dígitos)\n"
                              "DES0114S.TXT: 3 linhas, fora do leiaute (1 problema).\n"}));
        // An out-of-layout row opens the layout report, not the error log.
        QCOMPARE(s.viewed, QStringList()); // not the error log
    }

    // A liquidation above its commitment: the expense file's line breaks the rule that
    // the year's liquidations stay within the year's commitments. The summary's last
    // line names the rule, the line under the list says the same, and a double-click on
    // it opens the report with the line, the amounts and the difference.
    void reconciliationFailureIsSummedUpAndOpensItsReport()
    {
        // A commitment of 100,00 and a liquidation of 150,00 on the same PKEMP, so the rule fails
        // by 50,00.
        Installed s(kWriterTestBodies
                    + "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, CATEC, MODALIDADE, FONCODIGO, CODLO, FUNCAO, "
                      "SUBFUNCAO, PROGRAMA, PROJATIV, DOTAC) VALUES (1, 1, NULL, 'N', '3.3.90.39', '90', '001', "
                      "'020201', '04', '122', '0004', '2001', 1000.00);"
                      "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES "
                      "(1, 1, 1, '2014-01-10', 100.00, 'OR');"
                      "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (1, 1, '2014-01-20', 150.00);");
        QVERIFY(s.show());
        auto* line = child<QLabel>(s.w.get(), "LblConferencia");
        // The reconciliation line stays hidden until a run reports a failed rule.
        QVERIFY(!line->isVisible());
        QStringList reports;
        s.w->setWindowRunner([&](QDialog* d) {
            auto* report = qobject_cast<ReportDialog*>(d);
            QVERIFY(report);
            QCOMPARE(d->objectName(), QString("FrmConferencia"));
            QCOMPARE(d->windowTitle(), QString("Conferência entre Arquivos"));
            reports << report->report();
        });
        s.chooseFolder(s.out.path());
        s.tick("rbdesbbaas");
        s.pressGerar();

        // One rule in order and one failed, against "2 regras em ordem" in the clean runs above.
        const QString summary = "Conferência entre arquivos: 1 regra em ordem; com falhas: Liquidado dentro do "
                                "empenhado.";
        QCOMPARE(s.dialogs.texts(), QStringList({"Arquivos Gerados com Sucesso!\rVerificação do leiaute: 1 arquivo "
                                                 "em ordem.\rArquivos gravados: 1 (0 com erros no log, 0 fora do "
                                                 "leiaute); não gravados: 0.\r" + summary}));
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), summary);

        // The double-click goes on the line under the list, not on the list.
        QTest::mouseDClick(line, Qt::LeftButton);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].contains("Liquidado dentro do empenhado: 1 falha\n"), qPrintable(reports[0]));
        QVERIFY2(reports[0].contains("    DES0114S.TXT linha 2 (339039 001 020201 04122 0004 2001): LIQ_EXERC 150,00 "
                                     "> EMP_EXERC 100,00; diferença 50,00\n"),
                 qPrintable(reports[0]));
        // A rule that needs the DPF file is reported as not applying, not as failed, when only DES
        // was generated.
        QVERIFY2(reports[0].contains("DES = DPF: não se aplica (falta DPF)\n"), qPrintable(reports[0]));
        QVERIFY(reports[0].endsWith(summary + "\n"));
    }

    // A double-click with an empty list, with no row selected, or below the rows opens nothing and
    // shows no message.
    void doubleClickWithoutASelectedRowDoesNothing()
    {
        Installed s(kWriterTestBodies + kCleanRevenue + kRevenueWithoutCourtCode);
        QVERIFY(s.show());
        auto* panel = s.w->findChild<GenerationPanel*>("PnGerar");
        // Emitted directly, as a double-click would, while the list has no rows.
        emit panel->fileListDoubleClicked(); // an empty list
        QCOMPARE(s.dialogs.boxes.size(), 0);

        s.chooseFolder(s.out.path());
        s.tick("rbrecbbaas");
        s.pressGerar();
        QCOMPARE(s.list()->topLevelItemCount(), 1);
        // The log exists, so nothing opening afterwards comes from the missing selection, not from
        // a missing log.
        QVERIFY(QFile::exists(QDir(s.out.path()).filePath("log_erro_REC0114S.dat")));
        s.dialogs.boxes.clear();
        s.list()->clearSelection();
        emit panel->fileListDoubleClicked();
        // On the list below its rows.
        QTest::mouseDClick(s.list()->viewport(), Qt::LeftButton, {},
                           QPoint(10, s.list()->viewport()->height() - 5));
        QCOMPARE(s.viewed, QStringList());
        QCOMPARE(s.dialogs.boxes.size(), 0);
    }

    // Each row: fund scope and code, whether a folder is chosen, the expected warning and the
    // control that must get focus.
    void validationStopsFocusTheControl_data()
    {
        QTest::addColumn<bool>("fund");
        QTest::addColumn<QString>("fundCode");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("folder blank") << false << QString() << false
                                      << "Caminho onde os Arquivos serão gerados Obrigatório!" << "edtLocal";
        // With both the fund and the folder blank, the fund is checked first.
        QTest::newRow("fund blank, folder blank") << true << QString() << false << "Informe o Fundo!" << "edfundo";
        // 99 matches no fund of the fixture, unlike 10, which leavingTheFundBoxShowsItsShortName
        // finds as FMS.
        QTest::newRow("fund not registered") << true << "99" << true << "Fundo não Cadastrado!" << "edfundo";
    }
    void validationStopsFocusTheControl()
    {
        QFETCH(bool, fund);
        QFETCH(QString, fundCode);
        QFETCH(bool, folder);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Installed s(kWriterTestBodies + kCleanRevenue);
        QVERIFY(s.show());
        if (folder) s.chooseFolder(s.out.path());
        if (fund) {
            QTest::mouseClick(child<QRadioButton>(s.w.get(), "rbfundo"), Qt::LeftButton);
            child<QLineEdit>(s.w.get(), "edfundo")->setText(fundCode);
        }
        s.tick("rbrecbbaas");
        // Focus starts on bim_ref, so reaching the expected control is the warning's doing.
        child<QComboBox>(s.w.get(), "bim_ref")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString("bim_ref"));
        s.watchRun();
        s.pressGerar();

        QCOMPARE(s.dialogs.boxes.size(), 1);
        QCOMPARE(s.dialogs.boxes[0].icon, MsgIcon::Warning);
        QCOMPARE(s.dialogs.boxes[0].title, QString("Atenção"));
        QCOMPARE(s.dialogs.boxes[0].text, message);
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // No snapshots: the run never started, so nothing was listed or written.
        QVERIFY(s.during.isEmpty());
        QCOMPARE(s.list()->topLevelItemCount(), 0);
        QVERIFY(QDir(s.out.path()).entryList(QDir::Files).isEmpty());
        s.verifyUsable();
    }

    // A file error inside the run: shown, and the panel is given back for the next run.
    void unexpectedErrorGivesThePanelBack()
    {
        // An output folder that does not exist makes the run fail with an error naming it; the
        // panel is usable afterwards and a second run with a real folder succeeds.
        Installed s(kWriterTestBodies + kCleanRevenue);
        QVERIFY(s.show());
        const QString missing = QDir(s.out.path()).filePath("nao-existe");
        s.chooseFolder(missing);
        s.tick("rbrecbbaas");
        s.pressGerar();
        QCOMPARE(s.dialogs.boxes.size(), 1);
        QCOMPARE(s.dialogs.boxes[0].icon, MsgIcon::Error);
        QCOMPARE(s.dialogs.boxes[0].title, QString("Erro"));
        // Only the folder's name in the text is checked; the rest of the wording is free.
        QVERIFY2(s.dialogs.boxes[0].text.contains("nao-existe"), qPrintable(s.dialogs.boxes[0].text));
        s.verifyUsable();
        QVERIFY(!s.w->running());

        s.dialogs.boxes.clear();
        s.chooseFolder(s.out.path());
        // rbrecbbaas stays ticked from the failed run, so the retry writes the same file.
        s.pressGerar();
        QCOMPARE(s.dialogs.texts(),
                 QStringList({"Arquivos Gerados com Sucesso!\rVerificação do leiaute: 1 arquivo em ordem.\r"
                              "Arquivos gravados: 1 (0 com erros no log, 0 fora do leiaute); não gravados: 0.\r"
                         "Conferência entre arquivos: 2 regras em ordem."}));
        QCOMPARE(s.rowTexts(0), QStringList({"REC0114S.TXT", "4", "05/03/2014", "1 Kb"}));
        s.verifyUsable();
    }

    // A second run starts from an empty list.
    void eachRunStartsWithAnEmptyList()
    {
        // The second run has no annex ticked: a plain success message, and the previous row is
        // gone.
        Installed s(kWriterTestBodies + kCleanRevenue);
        QVERIFY(s.show());
        s.chooseFolder(s.out.path());
        s.tick("rbrecbbaas");
        s.pressGerar();
        QCOMPARE(s.list()->topLevelItemCount(), 1);
        // tick toggles, so this second click unticks the box.
        s.tick("rbrecbbaas"); // unticked: nothing to write
        s.dialogs.boxes.clear();
        s.pressGerar();
        QCOMPARE(s.dialogs.texts(), QStringList({"Arquivos Gerados com Sucesso!"}));
        QCOMPARE(s.list()->topLevelItemCount(), 0);
    }

    // A registered code shows its short name, an unknown one blanks the label, an empty box leaves
    // it as it was, and "010" finds the same fund as "10".
    void leavingTheFundBoxShowsItsShortName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::newRow("registered fund") << "10" << "FMS";
        QTest::newRow("fund not registered") << "99" << "";
        QTest::newRow("blank box keeps the label") << "" << "ANTERIOR";
        QTest::newRow("leading zero") << "010" << "FMS";
    }
    void leavingTheFundBoxShowsItsShortName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, label);
        Installed s(kWriterTestBodies);
        QVERIFY(s.show());
        QTest::mouseClick(child<QRadioButton>(s.w.get(), "rbfundo"), Qt::LeftButton);
        auto* fund = child<QLineEdit>(s.w.get(), "edfundo");
        auto* name = child<QLabel>(s.w.get(), "lblfundo");
        // A preset text shows whether the lookup touched the label at all.
        name->setText("ANTERIOR");
        fund->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fund);
        QTest::keyClicks(fund, typed);
        // Leaving the fund box is what starts the lookup.
        child<QComboBox>(s.w.get(), "bim_ref")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString("bim_ref"));
        QCOMPARE(name->text(), label);
        // No message box, even for an unknown code.
        QCOMPARE(s.dialogs.boxes.size(), 0);
    }
};

// Builds main() for this suite, running every private slot of the class in turn.
QTEST_MAIN(TestGenerationRun)
#include "GenerationRunWindowTest.moc"
