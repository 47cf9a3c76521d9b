// A run the person can watch and stop, on the sample installation and a 1024x768
// screen: "&Cancelar" pressed by a click, Alt+C or Escape while the run works stops it
// before its next line with the earlier files intact; every other control is disabled
// and deaf meanwhile, while the run's own questions still get their answers; the bars
// start empty and fill with each file; closing the window during a run asks; the
// window, its list of files and the history window fit the screen.
#include "PlatformInput.h"
#include "RecordingDialogs.h"
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"
#include "app/Session.h"
#include "archive/ArchiveFolder.h"
#include "generation/GeneratedFiles.h"
#include "generation/Writer.h"
#include "sample/SampleInstallation.h"
#include "ui/panel/FileListMirror.h"
#include "ui/panel/GenerationPanel.h"
#include "ui/history/HistoryWindow.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/QtDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using namespace tcezq;
using namespace tcezq::test;

namespace {

const QSize kScreen(1024, 768);

// What a run changes in the panel, and the buttons that open windows.
const QStringList kLocked = {"RbEnt", "rbfundo", "cbent", "edfundo", "bim_ref", "RBOriginal", "RBRegeracao", "pesp",
                             "PgArquivos", "CkBimTodos", "CkAnualTodos", "rbrecbbaas", "CkAnx29", "GbImportacao",
                             "CkAutTodos", "Imp5", "Imp26", "gerar", "historico", "fechar", "SpeedButton1",
                             "SmGeraTXT", "BTNENT", "SpeedButton2", "BTNREC", "BtnDeducao", "BtnObra", "BtnImporta",
                             "SbUnid"};

// Every file of the folder (logs among them) with its bytes.
QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly)) out.insert(name, f.readAll());
    }
    return out;
}

// The key of a file name: "REC0614S.TXT" gives "REC0614S".
QString keyOf(const QString& name)
{
    return name.left(name.lastIndexOf(QLatin1Char('.')));
}

QRect rectIn(const QWidget* control, const QWidget* window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

} // namespace

class TestRunControl : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString sample;
    QString out;
    std::unique_ptr<Session> session;
    RecordingDialogs dialogs;
    std::unique_ptr<MainWindow> w;
    QStringList expected;   // the files of a run, in order
    QStringList opened;     // the windows the main window opened
    QStringList viewed;     // the logs it opened
    int listHeight = 0;     // the list's viewport before the first run

    QTreeWidget* list() const { return child<QTreeWidget>(w.get(), "lstArqs"); }
    QPushButton* cancelar() const { return child<QPushButton>(w.get(), "cancelar"); }
    void pressGerar() { QTest::mouseClick(child<QPushButton>(w.get(), "gerar"), Qt::LeftButton); }

    // Calls act once, from a timer that fires while the run gives the window its
    // events, the first time a file from the fourth on is being written; gives that
    // file's name.
    QString whileWriting(const std::function<void()>& act, int from = 3)
    {
        QString inProgress;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, &timer, [&] {
            const GeneratedFiles& files = w->generatedFiles();
            if (!inProgress.isEmpty() || !w->running() || files.count() <= from) return;
            const GeneratedFileRow& last = files.row(files.count() - 1);
            if (last.state != GeneratedFileState::Filling) return;
            inProgress = last.name;
            act();
        });
        timer.start();
        pressGerar();
        return inProgress;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), kScreen);
        sample = root.filePath(QStringLiteral("exemplo"));
        buildSampleInstallation(sample, 1);
        out = root.filePath(QStringLiteral("saida"));
        QVERIFY(QDir().mkpath(out));
        session = std::make_unique<Session>(sample + QLatin1Char('/'));
        w = std::make_unique<MainWindow>(*session, dialogs);
        w->setWindowRunner([this](QDialog* d) { opened << d->objectName(); });
        w->setTextViewer([this](const QString& path, const QByteArray&) { viewed << path; });
        // Every line takes a millisecond more: time to act while the run works.
        w->setRunPumpHook([] { QThread::msleep(1); });
        w->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(QTest::qWaitFor([&] { return w->startupDone(); }));
        QVERIFY(w->hasData());
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::mouseClick(child<QToolButton>(w.get(), "SmGeraTXT"), Qt::LeftButton);
        dialogs.folders = {out};
        QTest::mouseClick(child<QToolButton>(w.get(), "pesp"), Qt::LeftButton);
        child<QComboBox>(w.get(), "bim_ref")->setCurrentIndex(5);
        for (const char* name : {"CkBimTodos", "CkAnualTodos"}) {
            auto* box = child<QCheckBox>(w.get(), name);
            box->parentWidget()->show();
            box->setChecked(true);
        }
        for (const WriterInfo& writer : writerTable())
            expected << fileKey(writer, QStringLiteral("06"), QStringLiteral("2014")) + QStringLiteral(".TXT");
        dialogs.boxes.clear();
    }

    // Before any run: the whole window, Sair and the panel's buttons on the screen.
    void windowFitsTheScreen()
    {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(room.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())));
        QVERIFY(w->minimumSizeHint().height() <= 700);
        QVERIFY(w->minimumSizeHint().width() <= 1000);
        for (const char* name : {"SpeedButton1", "gerar", "historico", "fechar", "cancelar", "Imp26", "Imp16",
                                 "CkAutTodos", "RBRegeracao", "p1", "p2", "lstArqs", "LblLegenda4"}) {
            auto* control = child<QWidget>(w.get(), name);
            QVERIFY2(control->isVisible(), name);
            QVERIFY2(w->rect().contains(rectIn(control, w.get())), name);
        }
        QVERIFY(cancelar()->isVisible());
        QVERIFY(!cancelar()->isEnabled());
        listHeight = list()->viewport()->height();
        screenshot(w.get(), QStringLiteral("run-before"));
    }

    // Each file ends with a full file bar; the run with both bars full. The list keeps
    // its height while "&Cancelar" is enabled, and at least six rows.
    void barsFillFileByFile()
    {
        auto* p1 = child<QProgressBar>(w.get(), "p1");
        auto* p2 = child<QProgressBar>(w.get(), "p2");
        QObject scope;
        QList<bool> fileBarFull;
        connect(p2, &QProgressBar::valueChanged, &scope, [&](int value) {
            if (value > 0) fileBarFull << (p1->value() == p1->maximum());
        });
        QList<int> heights;
        bool cancelEnabled = true;
        connect(&w->generatedFiles(), &GeneratedFiles::rowAdded, &scope, [&] {
            heights << list()->viewport()->height();
            cancelEnabled = cancelEnabled && cancelar()->isEnabled();
        });
        const int minimumHeight = w->minimumSizeHint().height();
        pressGerar();

        QCOMPARE(dialogs.texts(),
                 QStringList({"Arquivos Gerados com Erro!\rVerificação do leiaute: 17 arquivos em ordem.\r"
                              "Arquivos gravados: 17 (8 com erros no log, 0 fora do leiaute); não gravados: 0.\r"
                              "Conferência entre arquivos: 8 regras em ordem."}));
        QCOMPARE(fileBarFull, QList<bool>(expected.size(), true));
        QCOMPARE(p2->maximum(), int(expected.size()));
        QCOMPARE(p2->value(), p2->maximum());
        QCOMPARE(p1->value(), p1->maximum());
        QVERIFY(cancelEnabled);
        QVERIFY(!cancelar()->isEnabled());
        QCOMPARE(heights, QList<int>(expected.size(), listHeight));
        QCOMPARE(list()->viewport()->height(), listHeight);
        const int rowHeight = list()->sizeHintForRow(0);
        QVERIFY(rowHeight > 0);
        QVERIFY2(listHeight >= 6 * rowHeight, qPrintable(QStringLiteral("%1 / %2").arg(listHeight).arg(rowHeight)));
        QCOMPARE(w->minimumSizeHint().height(), minimumHeight);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()));
        screenshot(w.get(), QStringLiteral("run-after"));
        dialogs.boxes.clear();
    }

    // A run that stops on its first check leaves no bar of the run before full.
    void barsStartEmpty()
    {
        auto* p1 = child<QProgressBar>(w.get(), "p1");
        auto* p2 = child<QProgressBar>(w.get(), "p2");
        QCOMPARE(p2->value(), p2->maximum());
        QTest::mouseClick(child<QRadioButton>(w.get(), "rbfundo"), Qt::LeftButton);
        child<QLineEdit>(w.get(), "edfundo")->clear();
        pressGerar();
        QCOMPARE(dialogs.texts(), QStringList({"Informe o Fundo!"}));
        QCOMPARE(p1->value(), 0);
        QCOMPARE(p2->value(), 0);
        QTest::mouseClick(child<QRadioButton>(w.get(), "RbEnt"), Qt::LeftButton);
        dialogs.boxes.clear();
    }

    void cancelStopsTheRunBeforeItsNextLine_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Alt+C") << "Alt+C";
        QTest::newRow("Escape") << "Escape";
    }
    void cancelStopsTheRunBeforeItsNextLine()
    {
        QFETCH(QString, how);
        const QMap<QString, QByteArray> before = folderContents(out);
        bool enabled = false;
        int listHeightDuring = 0;
        const QString inProgress = whileWriting([&] {
            enabled = cancelar()->isEnabled();
            listHeightDuring = list()->viewport()->height();
            // Queued as the windowing system queues them: they reach the window only
            // because the run lets the person's input in.
            if (how == QLatin1String("click"))
                queuePlatformClick(cancelar());
            else if (how == QLatin1String("Alt+C"))
                queuePlatformKey(w.get(), Qt::Key_C, Qt::AltModifier, QStringLiteral("c"));
            else
                queuePlatformKey(w.get(), Qt::Key_Escape);
        });
        QVERIFY(!inProgress.isEmpty());
        QVERIFY(enabled);
        QCOMPARE(listHeightDuring, listHeight);
        // The run stops in the file it was writing when the input arrived: the one the
        // timer saw, or a later one if that file closed meanwhile.
        const int stoppedAt = list()->topLevelItemCount() - 1;
        QVERIFY(stoppedAt >= int(expected.indexOf(inProgress)));
        QVERIFY(stoppedAt >= 3);
        QVERIFY2(stoppedAt < expected.size(), "the run ended without stopping");
        QCOMPARE(list()->topLevelItem(stoppedAt)->text(0), expected.at(stoppedAt));

        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].icon, MsgIcon::Warning);
        QCOMPARE(dialogs.boxes[0].title, QString("Atenção"));
        QCOMPARE(dialogs.boxes[0].text, QStringLiteral("Geração interrompida.\rArquivos não gravados: ")
                                            + expected.mid(stoppedAt).join(QStringLiteral(", ")) + QLatin1Char('.'));
        QCOMPARE(list()->topLevelItem(stoppedAt)->data(0, FileListMirror::StateRole).toInt(), 2);

        // The file in progress and those after it, with their logs, as the run before
        // left them; nothing half written.
        const QMap<QString, QByteArray> after = folderContents(out);
        for (const QString& name : expected.mid(stoppedAt)) {
            for (const QString& file : {name, QStringLiteral("log_erro_") + keyOf(name) + QStringLiteral(".dat")}) {
                QCOMPARE(after.contains(file), before.contains(file));
                QVERIFY2(after.value(file) == before.value(file), qPrintable(file));
            }
        }
        for (const QString& name : after.keys())
            QVERIFY2(!name.endsWith(QLatin1String(".part")), qPrintable(name));
        QVERIFY(!w->running());
        QVERIFY(!cancelar()->isEnabled());
        QVERIFY(child<QPushButton>(w.get(), "gerar")->isEnabled());
        dialogs.boxes.clear();
    }

    // While the run works: every control that would change it, start another or open a
    // window is disabled, and clicks and keys on them do nothing; the run goes on.
    void controlsAreDisabledAndDeafDuringARun()
    {
        QStringList enabledDuring;
        int tabDuring = -1;
        bool stillRunning = false;
        const QString inProgress = whileWriting([&] {
            for (const QString& name : kLocked)
                if (child<QWidget>(w.get(), qPrintable(name))->isEnabled()) enabledDuring << name;
            const int filesBefore = w->generatedFiles().count();
            // Clicks on what is on the screen; the navigation group of the registry
            // buttons is closed.
            for (const char* name : {"gerar", "historico", "fechar", "SpeedButton1", "SmGeraTXT", "rbfundo",
                                     "RBRegeracao", "CkAutTodos", "Imp5", "CkBimTodos", "rbrecbbaas", "pesp"})
                QTest::mouseClick(child<QWidget>(w.get(), name), Qt::LeftButton, {}, QPoint(6, 6));
            auto* tabs = child<QTabWidget>(w.get(), "PgArquivos");
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
            tabDuring = tabs->currentIndex();
            // Keys: Gerar's and Fechar's letters, Tab, and a double-click on a listed file.
            QTest::keyClick(w.get(), Qt::Key_G, Qt::AltModifier);
            QTest::keyClick(w.get(), Qt::Key_R, Qt::AltModifier);
            QTest::keyClick(w.get(), Qt::Key_Tab);
            const QPoint row = list()->visualItemRect(list()->topLevelItem(0)).center();
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, row);
            stillRunning = w->running() && w->generatedFiles().count() >= filesBefore;
            // The run is stopped by the one control left.
            QTest::keyClick(w.get(), Qt::Key_Escape);
        });
        QVERIFY(!inProgress.isEmpty());
        QCOMPARE(enabledDuring, QStringList());
        QVERIFY(stillRunning);
        QCOMPARE(tabDuring, 0);
        QCOMPARE(opened, QStringList());
        QCOMPARE(viewed, QStringList());
        QVERIFY(w->panel()->isVisible());
        QVERIFY(child<QRadioButton>(w.get(), "RbEnt")->isChecked());
        QVERIFY(child<QRadioButton>(w.get(), "RBOriginal")->isChecked());
        QVERIFY(!child<QCheckBox>(w.get(), "Imp5")->isChecked());
        QVERIFY(!child<QCheckBox>(w.get(), "CkAutTodos")->isChecked());
        QVERIFY(child<QCheckBox>(w.get(), "rbrecbbaas")->isChecked());
        QCOMPARE(dialogs.boxes.size(), 1); // "Geração interrompida." and nothing else
        QVERIFY(dialogs.boxes[0].text.startsWith(QStringLiteral("Geração interrompida.")));
        // Usable again.
        for (const QString& name : kLocked) {
            if (name == QLatin1String("edfundo")) continue; // hidden with the fund group
            QVERIFY2(child<QWidget>(w.get(), qPrintable(name))->isEnabled(), qPrintable(name));
        }
        dialogs.boxes.clear();
    }

    // The window's own message boxes during a run (the import questions, the summary)
    // take the person's clicks and keys.
    void questionsDuringARunGetTheirAnswers()
    {
        QtDialogs real;
        MainWindow window(*session, real);
        real.setParentWidget(&window);
        window.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitFor([&] { return window.startupDone(); }));
        QTest::mouseClick(child<QToolButton>(&window, "SmGeraTXT"), Qt::LeftButton);
        window.panel()->folderBox()->setText(out + QLatin1Char('/'));
        child<QComboBox>(&window, "bim_ref")->setCurrentIndex(5);
        for (const char* name : {"rbrecbbaas", "Imp5"}) {
            auto* box = child<QCheckBox>(&window, name);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            QVERIFY(box->isChecked());
        }
        QStringList texts;
        int whileRunning = 0;
        QTimer answerer;
        answerer.setInterval(20);
        connect(&answerer, &QTimer::timeout, &answerer, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool()) return;
            box->setProperty("answered", true);
            texts << box->text();
            if (window.running()) ++whileRunning;
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                QTest::mouseClick(yes, Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
        answerer.start();
        QTest::mouseClick(child<QPushButton>(&window, "gerar"), Qt::LeftButton);
        answerer.stop();
        QVERIFY2(texts.size() >= 2, qPrintable(texts.join(QStringLiteral(" | "))));
        QCOMPARE(whileRunning, int(texts.size()));
        QVERIFY(texts.first().startsWith(QStringLiteral("Para efetuar a importação dos anexos para o Kelu")));
        QVERIFY2(texts.last().startsWith(QStringLiteral("Arquivos Gerados com")), qPrintable(texts.last()));
        // The imports' lines, then the files checked against one another, last.
        QVERIFY2(texts.last().endsWith(QStringLiteral("\nImportação do Anexo 05: importado.\n"
                                                      "Conferência entre arquivos: 2 regras em ordem.")),
                 qPrintable(texts.last()));
        QVERIFY(!window.running());
    }

    void historyWindowFitsTheScreen()
    {
        HistoryWindow history(archive::archiveFolder(*session), dialogs, w.get());
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        QVERIFY(history.list()->topLevelItemCount() >= 1);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(room.contains(history.frameGeometry()));
        QVERIFY(history.minimumSizeHint().width() <= kScreen.width());
        for (QWidget* control : {static_cast<QWidget*>(history.list()), static_cast<QWidget*>(history.compareButton()),
                                 static_cast<QWidget*>(history.compareFolderButton()),
                                 static_cast<QWidget*>(history.compareAnnex()),
                                 static_cast<QWidget*>(history.bimesterFilter()),
                                 child<QWidget>(&history, "BtnFechar")}) {
            QVERIFY(control->isVisible());
            QVERIFY2(history.rect().contains(rectIn(control, &history)), qPrintable(control->objectName()));
        }
        screenshot(&history, QStringLiteral("run-history"));
    }

    // Closing the window while a run works asks; No goes on, Yes stops the run before
    // its next line and the window closes after it.
    void closingDuringARunAsks()
    {
        dialogs.answers = {false, true};
        int closes = 0;
        whileWriting([&] {
            ++closes;
            QVERIFY(!w->close());
            QVERIFY(w->isVisible());
            QVERIFY(w->running());
            QVERIFY(!w->close());
        });
        QCOMPARE(closes, 1);
        QCOMPARE(dialogs.boxes.size(), 3);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(dialogs.boxes[i].question);
            QCOMPARE(dialogs.boxes[i].text, QStringLiteral("A geração dos arquivos está em andamento.\rDeseja "
                                                           "interromper a geração e fechar o programa?"));
        }
        QVERIFY(dialogs.boxes[2].text.startsWith(QStringLiteral("Geração interrompida.\rArquivos não gravados: ")));
        QTRY_VERIFY(!w->isVisible());
    }
};

// The tests run on a screen of 1024x768, the smallest the staff have.
int main(int argc, char** argv)
{
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/tcezq-screen-XXXXXX.json"));
    if (!config.open()) return 2;
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"tela\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                                "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1.0}]}")
                     .arg(kScreen.width())
                     .arg(kScreen.height())
                     .toUtf8());
    config.flush();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.fileName().toUtf8());
    QApplication app(argc, argv);
    TestRunControl test;
    return QTest::qExec(&test, argc, argv);
}

#include "RunControlTest.moc"
