// The main window: its caption, navigation bar, exit buttons and status bar.
#include "WindowFixture.h"
#include "WindowHelpers.h"

#include "ui/shell/BuildInfo.h"
#include "ui/shell/ClockLabel.h"
#include "ui/shell/MarqueeLabel.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

class TestMainWindow : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    // QtTest calls init and cleanup around every test function, so each one starts from a freshly
    // created main window and none sees what an earlier test clicked, opened or closed.
    void init() { create(); }
    void cleanup() { destroy(); }

    // Each row pairs an object name with its expected caption; the trailing blanks in the first
    // two captions are part of the expected text and are compared exactly.
    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const QList<QPair<const char*, const char*>> rows = {
            {"SmGeraTXT", "Gerador  Arq.    "},
            {"BTNENT", "Entidades          "},
            {"SpeedButton2", "Fundos"},
            {"BTNREC", "Classif. Receita"},
            {"BtnDeducao", "Rec. Dedução"},
            {"BtnObra", "Cad. Obras"},
            {"BtnImporta", "Import. Kelu"},
            {"SbUnid", "Unidade Orçam."},
            {"RzMarqueeStatus1", "Tribunal de Contas do Estado do Vale Quieto"},
            {"vr", "Versão: 8.0.0.1"},
            {"StLayout", "Layout vs. 2013/2014"},
        };
        for (const auto& [name, caption] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // The lookup is done as QObject rather than QWidget, so any named object qualifies;
        // captionOf, from the helpers, supplies the text that is compared.
        const QObject* control = w->findChild<QObject*>(name);
        QVERIFY2(control, qPrintable("missing control " + name));
        QCOMPARE(captionOf(control), caption);
    }

    void initialState()
    {
        // The generator panel starts hidden, and the title is the same text mainCaption builds
        // from the running executable's path.
        QVERIFY(panel()->isHidden());
        QCOMPARE(w->windowTitle(), mainCaption(QCoreApplication::applicationFilePath()));
        QVERIFY(w->windowTitle().startsWith("QUBA 8.0 - MODULO TCE - ZQ - Atualizado dia "));
        QVERIFY(w->windowTitle().endsWith(" - Versão: 8.0.0.1"));
    }

    void statusPanesLeftToRight()
    {
        QVERIFY(showAndSettle());
        const QStringList order = {"RzMarqueeStatus1", "vr", "Exerc", "RzClockStatus1", "StLayout"};
        // Starting at -1 lets a first pane at x = 0 pass; each later pane must lie strictly to the
        // right of the previous one, in status-bar coordinates.
        int lastX = -1;
        for (const QString& n : order) {
            auto* pane = w->statusBar()->findChild<QWidget*>(n);
            QVERIFY2(pane && pane->isVisible(), qPrintable(n));
            const int x = pane->mapTo(w->statusBar(), QPoint(0, 0)).x();
            QVERIFY2(x > lastX, qPrintable(n));
            lastX = x;
        }
        auto* marquee = qobject_cast<MarqueeLabel*>(w->findChild<QWidget*>("RzMarqueeStatus1"));
        QVERIFY(marquee);
        // Fixed timing values for the scrolling caption and the clock; the clock's text must look
        // like "05/03/2014 - 07:08:09", and its first ten characters must be today's date.
        QCOMPARE(marquee->scrollDelay(), 50);
        auto* clock = qobject_cast<ClockLabel*>(w->findChild<QWidget*>("RzClockStatus1"));
        QVERIFY(clock);
        QCOMPARE(clock->refreshInterval(), 100);
        QVERIFY(clock->alignment() & Qt::AlignHCenter);
        QVERIFY(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d:\\d\\d$").match(clock->text()).hasMatch());
        QCOMPARE(clock->text().left(10), QDate::currentDate().toString("dd/MM/yyyy"));
    }

    void exercPaneFollowsSession()
    {
        // The pane shows the session's text exactly as emitted, with no reformatting of its own.
        emit session->exerciseChanged("Exerc.: 2014");
        QCOMPARE(child<QLabel>(w.get(), "Exerc")->text(), QString("Exerc.: 2014"));
    }

    void navigationGroups()
    {
        auto* bar = w->findChild<QToolBox*>();
        QVERIFY(bar);
        QCOMPARE(bar->count(), 2);
        QCOMPARE(bar->itemText(0), QString("Exportar Arquivos"));
        QCOMPARE(bar->itemText(1), QString("Parâmetros"));
        QCOMPARE(bar->currentIndex(), 0);
        // The generator button sits directly on the first page widget, not inside a nested
        // container.
        QCOMPARE(child<QWidget>(w.get(), "SmGeraTXT")->parentWidget(), bar->widget(0));

        // Visibility is checked only after the window is shown, since hidden parents make every
        // child report invisible; a QToolBox shows only its current page.
        QVERIFY(showAndSettle());
        QVERIFY(child<QWidget>(w.get(), "SmGeraTXT")->isVisible());
        QVERIFY(!child<QWidget>(w.get(), "BTNENT")->isVisible());
        bar->setCurrentIndex(1); // opening one group closes the other
        QVERIFY(!child<QWidget>(w.get(), "SmGeraTXT")->isVisible());
        QVERIFY(child<QWidget>(w.get(), "BTNENT")->isVisible());
    }

    void parametrosButtonsTopToBottom()
    {
        auto* bar = w->findChild<QToolBox*>();
        // Page 1's layout is walked in item order. Items that are not tool buttons, such as
        // spacers, whose widget() is null, fail the qobject_cast and are skipped, so only the
        // buttons' order is compared.
        QLayout* layout = bar->widget(1)->layout();
        QStringList names, texts;
        for (int i = 0; i < layout->count(); ++i)
            if (auto* b = qobject_cast<QToolButton*>(layout->itemAt(i)->widget())) {
                names << b->objectName();
                texts << b->text();
            }
        QCOMPARE(names, QStringList({"BTNENT", "SpeedButton2", "BTNREC", "BtnDeducao", "BtnObra",
                                     "BtnImporta", "SbUnid"}));
        QCOMPARE(texts, QStringList({"Entidades          ", "Fundos", "Classif. Receita", "Rec. Dedução",
                                     "Cad. Obras", "Import. Kelu", "Unidade Orçam."}));
    }

    void worksMenuItems()
    {
        auto* menu = w->findChild<QMenu*>("MenuObras");
        QVERIFY(menu);
        QStringList texts, names;
        // The actions are listed in menu order; their object names are the ones navigationCommands
        // triggers.
        for (QAction* a : menu->actions()) {
            texts << a->text();
            names << a->objectName();
        }
        QCOMPARE(texts, QStringList({"01 - Cadastro da Obra", "02 - Contrato de Obras",
                                     "03 - Acompanhamento das Obras", "04 - Aditivos da Obra"}));
        QCOMPARE(names, QStringList({"N01CadastrodaObra1", "N02ContratodeObras1",
                                     "N03AcompanhamentodasObras1", "N04AditivosdaObra1"}));
    }

    void worksButtonDropsMenuAtLowerLeft()
    {
        QVERIFY(showAndSettle());
        // Switching to page 1 makes BtnObra visible, so it can be clicked.
        w->findChild<QToolBox*>()->setCurrentIndex(1);
        auto* button = child<QToolButton>(w.get(), "BtnObra");
        auto* menu = w->findChild<QMenu*>("MenuObras");
        QSignalSpy spy(w.get(), &MainWindow::maintenanceRequested);
        button->click();
        // The menu pops up from the click, so the test polls until it is visible before checking
        // where it landed.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), button->mapToGlobal(button->rect().bottomLeft()));
        // No maintenance announcement is expected, because the works button only drops its menu.
        QCOMPARE(spy.count(), 0);
        // Closing the popup keeps it from lingering into the cleanup.
        menu->close();
    }

    // Each command opens its window, made with the main window as owner and shown
    // modally; a command without a window in this build is announced instead.
    void navigationCommands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("window");
        // A row with an empty window column would expect the maintenanceRequested announcement
        // instead of a window.
        QTest::newRow("BTNENT") << "BTNENT" << "tcezq::EntityCodesWindow";
        QTest::newRow("SpeedButton2") << "SpeedButton2" << "tcezq::FundCodesWindow";
        QTest::newRow("BtnDeducao") << "BtnDeducao" << "tcezq::DeductionRevenuesWindow";
        QTest::newRow("N01CadastrodaObra1") << "N01CadastrodaObra1" << "tcezq::WorksRegisterWindow";
        QTest::newRow("N02ContratodeObras1") << "N02ContratodeObras1" << "tcezq::WorksContractsWindow";
        QTest::newRow("N03AcompanhamentodasObras1") << "N03AcompanhamentodasObras1" << "tcezq::WorksFollowUpWindow";
        QTest::newRow("N04AditivosdaObra1") << "N04AditivosdaObra1" << "tcezq::WorksAmendmentsWindow";
        QTest::newRow("SbUnid") << "SbUnid" << "tcezq::BudgetUnitsWindow";
    }
    void navigationCommands()
    {
        QFETCH(QString, name);
        QFETCH(QString, window);
        QSignalSpy spy(w.get(), &MainWindow::maintenanceRequested);
        QStringList opened;
        // The runner replaces the normal way a window is run; the class name comes from the
        // dialog's meta-object, so it is the most-derived Q_OBJECT class, qualified with its
        // namespace.
        w->setWindowRunner([&](QDialog* d) {
            opened << QString::fromLatin1(d->metaObject()->className());
            QVERIFY(d->isModal());
            QCOMPARE(d->parentWidget(), w.get());
        });
        // Commands on the navigation bar are tool buttons; the works commands are menu actions,
        // which cannot be clicked and are triggered instead.
        if (auto* button = w->findChild<QToolButton*>(name))
            button->click();
        else
            w->findChild<QAction*>(name)->trigger();
        if (window.isEmpty()) {
            QCOMPARE(spy.count(), 1);
            // The announcement's first argument is the command's object name.
            QCOMPARE(spy.at(0).at(0).toString(), name);
            QVERIFY(opened.isEmpty());
        } else {
            QCOMPARE(spy.count(), 0);
            QCOMPARE(opened, QStringList{window});
        }
        // No command may open the generator panel or raise a message box on its own.
        QVERIFY(panel()->isHidden());
        QVERIFY(dialogs->boxes.isEmpty());
    }

    // Without a readable court revenue table the classification window does not open.
    void classificationNeedsTheCourtRevenueTable()
    {
        QStringList opened;
        // The classification window is never run; the click ends with a single box titled "Erro",
        // which is the only evidence of the refusal.
        w->setWindowRunner([&](QDialog* d) { opened << d->metaObject()->className(); });
        child<QToolButton>(w.get(), "BTNREC")->click();
        QVERIFY(opened.isEmpty());
        QCOMPARE(dialogs->boxes.size(), 1);
        QCOMPARE(dialogs->boxes[0].title, QString("Erro"));
    }

    void generatorButtonShowsPanel()
    {
        QVERIFY(showAndSettle());
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        QVERIFY(panel()->isVisible());
        // A second click does not toggle the panel off.
        child<QToolButton>(w.get(), "SmGeraTXT")->click(); // already open: stays open
        QVERIFY(panel()->isVisible());
    }

    void exitButtonFirstClosesPanelThenAsks()
    {
        QVERIFY(showAndSettle());
        auto* exit = child<QToolButton>(w.get(), "SpeedButton1");
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        // While the panel is open, exit only closes it: no question is asked and the window stays.
        exit->click();
        QVERIFY(panel()->isHidden());
        QVERIFY(dialogs->boxes.isEmpty());
        QVERIFY(w->isVisible());

        // The queued answer makes the recorded question reply No, so the window stays open.
        dialogs->answers = {false};
        exit->click();
        QCOMPARE(dialogs->boxes.size(), 1);
        QCOMPARE(dialogs->boxes[0].title, QString("Atenção"));
        QCOMPARE(dialogs->boxes[0].text, QString("Deseja Finalizar o Módulo TCE/ZQ?"));
        QVERIFY(dialogs->boxes[0].question);
        QCOMPARE(dialogs->defaults, QList<bool>{false}); // No is the default
        QVERIFY(w->isVisible());

        // Boxes accumulate across clicks, so this second question brings the count to 2; answering
        // Yes closes the window.
        dialogs->answers = {true};
        exit->click();
        QCOMPARE(dialogs->boxes.size(), 2);
        QVERIFY(!w->isVisible());
    }

    void fecharClosesPanelThenWindow()
    {
        QVERIFY(showAndSettle());
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        child<QPushButton>(w.get(), "fechar")->click();
        QVERIFY(panel()->isHidden());
        QVERIFY(w->isVisible());
        // With the panel closed the same handler closes the window, without a question.
        QMetaObject::invokeMethod(w.get(), "closePanelOrWindow");
        QVERIFY(!w->isVisible());
        QVERIFY(dialogs->boxes.isEmpty());
    }

    void captionFromProgramFile()
    {
        // A missing file or an empty path both fall back to the same fixed name.
        QCOMPARE(mainCaption(dir->path() + "/tcezq-absent"), QString("FrmPrincipaltcezq"));
        QCOMPARE(mainCaption(QString()), QString("FrmPrincipaltcezq"));

        const QString program = dir->path() + "/tcezq";
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        // setFileTime needs an open file, so the file is written first to create it and then
        // reopened only to stamp its modification time.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QDateTime stamp(QDate(2014, 3, 5), QTime(7, 8, 9));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();
        const QString prefix = "QUBA 8.0 - MODULO TCE - ZQ - Atualizado dia "
            + QLocale::system().toString(QDate(2014, 3, 5), QLocale::ShortFormat) + " ";
        const QString caption = mainCaption(program);
        QVERIFY2(caption.startsWith(prefix), qPrintable(caption));
        QVERIFY2(caption.endsWith(" - Versão: 8.0.0.1"), qPrintable(caption));
        // The system's long time, without a time-zone name.
        const QString time = caption.mid(prefix.size()).chopped(QString(" - Versão: 8.0.0.1").size());
        // Locales differ in how they print times, so the pattern accepts an optional leading zero,
        // ':' or '.' as separator, and an optional AM/PM marker: "07:08:09" or "7.08.09 AM" both
        // match.
        QVERIFY2(QRegularExpression("^0?7[:.]08[:.]09( ?[AaPp]\\.? ?[Mm]\\.?)?$").match(time).hasMatch(),
                 qPrintable(time));
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "MainWindowTest.moc"
