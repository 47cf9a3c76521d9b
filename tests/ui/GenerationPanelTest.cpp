// The generation panel: its controls and captions, and the choices that need no
// database (bimester, scope, tick-all boxes, focus keys, output folder).
#include "WindowFixture.h"
#include "WindowHelpers.h"

#include "ui/panel/GenerationPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

class TestGenerationPanel : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and every data row, so each row starts from a
    // freshly created window with the panel's first choices.
    void init() { create(); }
    // Runs after every test function and row, so no tick, focus or folder carries over into the
    // next row.
    void cleanup() { destroy(); }

    // One row per control, keyed by object name, with the caption it must show; an ampersand marks
    // the mnemonic letter and is part of the expected text.
    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Kept as C strings so the row name and the object name come from the same literal.
        const QList<QPair<const char*, const char*>> rows = {
            {"RbEnt", "Entidade"},
            {"rbfundo", "Fundo"},
            {"GbEnt", "Entidade"},
            {"GbVin", "Fundo"},
            {"RBOriginal", "&Original"},
            {"RBRegeracao", "&Regeração"},
            {"rbdesbbaas", "Anexo 01 (DESBBAAS)"},
            {"rbrecbbaas", "Anexo 01 (RECBBAAS)"},
            {"rbdpfbbaas", "Anexo 02 (DPFBBAAS)"},
            {"rblicbbaa", "Anexo 13 (LICBBAA)"},
            {"rbempbbaa", "Anexo 14 (EMPBBAA)"},
            {"RBAnx21", "Anexo 21"},
            {"RbObra", "Anexo 23 (OBRAS)"},
            {"rbsupbbaa", "Anexo 25 (SUPBBAA)"},
            {"RBAnx42", "Anexo 42"},
            {"CkAnx29", "Anexo 29"},
            {"CkAnx30", "Anexo 30"},
            {"CkAnx31", "Anexo 31"},
            {"CkAnx32", "Anexo 32"},
            {"CkAnx33", "Anexo 33"},
            {"CkAnx35", "Anexo 35"},
            {"CkAnx36", "Anexo 36"},
            {"CkAnx37", "Anexo 37"},
            {"Imp3", "Anexo 03"},
            {"Imp5", "Anexo 05"},
            {"Imp6", "Anexo 06"},
            {"Imp7", "Anexo 07"},
            {"Imp11", "Anexo 11"},
            {"Imp12", "Anexo 12"},
            {"Imp15", "Anexo 15"},
            {"Imp16", "Anexo 16"},
            {"Imp26", "Anexo 26"},
            {"gerar", "&Gerar Arquivos"},
            {"historico", "&Histórico..."},
            {"fechar", "Fecha&r"},
        };
        // Object names are plain ASCII, so fromLatin1 is enough; captions such as "&Regeração"
        // need fromUtf8 to keep their accents.
        for (const auto& [name, caption] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
    }
    // Finds each control by object name anywhere under the window and compares what captionOf
    // reports, whether it is a radio button, group box, check box or push button.
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const QObject* control = w->findChild<QObject*>(name);
        // A missing object name fails with that name in the message instead of passing a null
        // pointer to captionOf.
        QVERIFY2(control, qPrintable("missing control " + name));
        QCOMPARE(captionOf(control), caption);
    }

    // The state right after create(): panel hidden, entity filter and original generation chosen,
    // every box unticked, the annual tab hidden and the file list empty.
    void initialState()
    {
        QVERIFY(panel()->isHidden());
        QVERIFY(child<QRadioButton>(w.get(), "RbEnt")->isChecked());
        QVERIFY(!child<QRadioButton>(w.get(), "rbfundo")->isChecked());
        QVERIFY(child<QRadioButton>(w.get(), "RBOriginal")->isChecked());
        QVERIFY(!child<QRadioButton>(w.get(), "RBRegeracao")->isChecked());
        // Only one of the two filter groups shows at a time; the entity scope is the default, so
        // its group is the visible one.
        QVERIFY(!child<QWidget>(w.get(), "GbEnt")->isHidden());
        QVERIFY(child<QWidget>(w.get(), "GbVin")->isHidden());
        QVERIFY(child<QComboBox>(w.get(), "cbent"));
        // No fund has been looked up yet, so the short-name label starts blank.
        QCOMPARE(child<QLabel>(w.get(), "lblfundo")->text(), QString());

        auto* bim = child<QComboBox>(w.get(), "bim_ref");
        QStringList items;
        // Collects the combo's texts in order, so one comparison checks both the count (six) and
        // the wording.
        for (int i = 0; i < bim->count(); ++i) items << bim->itemText(i);
        QCOMPARE(items, QStringList({"1º BIMESTRE", "2º BIMESTRE", "3º BIMESTRE", "4º BIMESTRE",
                                     "5º BIMESTRE", "6º BIMESTRE"}));
        // Index 0 is the first bimester; enterAndArrowsMoveFocus relies on it staying there.
        QCOMPARE(bim->currentIndex(), 0);

        auto* local = child<QLineEdit>(w.get(), "edtLocal");
        // The folder is filled only through the pesp button, so the box is read-only and starts
        // empty.
        QVERIFY(local->isReadOnly());
        QCOMPARE(local->text(), QString());
        QVERIFY(child<QAbstractButton>(w.get(), "pesp"));

        // Every annex and import box plus the three tick-all boxes; each must exist and start
        // unticked.
        const QStringList all = kBimonthly + kAnnual + kImports
            + QStringList{"CkBimTodos", "CkAnualTodos", "CkAutTodos"};
        for (const QString& n : all) {
            QVERIFY2(box(n), qPrintable(n));
            QVERIFY2(!box(n)->isChecked(), qPrintable(n));
        }
        for (const char* n : {"CkBimTodos", "CkAnualTodos", "CkAutTodos"})
            QCOMPARE(child<QCheckBox>(w.get(), n)->toolTip(), QString("Marcar Todos"));

        auto* tabs = child<QTabWidget>(w.get(), "PgArquivos");
        // Two tabs; the annual one, index 1, stays hidden until the sixth bimester is chosen (see
        // bimesterChoosesAnnualTab).
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Bimestral"));
        QCOMPARE(tabs->tabText(1), QString("Anual"));
        QVERIFY(!tabs->isTabVisible(1));
        QCOMPARE(tabs->currentIndex(), 0);
        // Each box must sit directly on its own tab page, so hiding the annual tab hides every
        // annual box with it.
        for (const QString& n : kBimonthly) QCOMPARE(box(n)->parentWidget(), tabs->widget(0));
        for (const QString& n : kAnnual) QCOMPARE(box(n)->parentWidget(), tabs->widget(1));

        auto* list = child<QTreeWidget>(w.get(), "lstArqs");
        // Four columns: file name, line count, date and size; rows are selected whole and never
        // edited, which the double-click tests of the run suite depend on.
        QCOMPARE(list->columnCount(), 4);
        QStringList headers;
        for (int c = 0; c < 4; ++c) headers << list->headerItem()->text(c);
        QCOMPARE(headers, QStringList({"Arquivo Gerado", "Linhas", "Data", "Tamanho"}));
        QCOMPARE(list->topLevelItemCount(), 0);
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);

        // The bars and both action buttons only have to exist here; what they do during a run is
        // checked in the run suite.
        QVERIFY(child<QProgressBar>(w.get(), "p1"));
        QVERIFY(child<QProgressBar>(w.get(), "p2"));
        QVERIFY(child<QPushButton>(w.get(), "gerar"));
        QVERIFY(child<QPushButton>(w.get(), "fechar"));
    }

    // Each fixed text of the panel doubles as its own row name; several carry accents and are read
    // as UTF-8.
    void panelTextsAndGroups_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* t : {"  Gerador de Arquivos", "Tipo de Filtro", "Bimestre de Refêrencia",
                              "Tipo do Arquivo", "Selecione o(s) Arquivo(s) a ser(em) Gerado(s)",
                              "Pasta onde os arquivos serão salvos", "Importação Automática",
                              "Lista de Arquivos Gerados", "Arquivo Atual",
                              "Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas",
                              "Arquivo sendo Preenchido", "Arquivo Gerado com Sucesso",
                              "Arquivo Criado com Erros", "Problemas ao Recuperar os Dados"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    // Counts group box titles and label texts under the panel equal to the row's text; exactly one
    // match means the text is there and not repeated.
    void panelTextsAndGroups()
    {
        QFETCH(QString, text);
        int found = 0;
        for (const QWidget* c : panel()->findChildren<QWidget*>())
            if ((qobject_cast<const QGroupBox*>(c) || qobject_cast<const QLabel*>(c)) && captionOf(c) == text)
                ++found;
        QCOMPARE(found, 1);
    }

    // Every label whose object name starts with ImgLegenda must carry a 16x16 picture, and there
    // must be exactly five of them.
    void legendHasAPicturePerState()
    {
        QStringList captions;
        for (const QLabel* l : panel()->findChildren<QLabel*>())
            if (l->objectName().startsWith("ImgLegenda")) {
                QVERIFY(!l->pixmap().isNull());
                QCOMPARE(l->pixmap().size(), QSize(16, 16));
                captions << l->objectName();
            }
        QCOMPARE(captions.size(), 5);
    }

    // What the fund box keeps of typed text: at most three characters, digits only, e.g. "1234"
    // keeps "123" and "1a2b" keeps "12".
    void fundBoxTakesThreeDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("three digits") << "123" << "123";
        QTest::newRow("fourth digit dropped") << "1234" << "123";
        QTest::newRow("letters dropped") << "1a2b" << "12";
        QTest::newRow("blank dropped") << " 7" << "7";
    }
    void fundBoxTakesThreeDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The fund radio is clicked first so the fund box belongs to the shown filter group before
        // it is typed into.
        child<QRadioButton>(w.get(), "rbfundo")->click();
        auto* fund = child<QLineEdit>(w.get(), "edfundo");
        // maxLength 3 cuts the fourth digit; letters and blanks are refused as they are typed, so
        // " 7" keeps "7".
        QCOMPARE(fund->maxLength(), 3);
        QTest::keyClicks(fund, typed);
        QCOMPARE(fund->text(), kept);
    }

    void bimesterChoosesAnnualTab_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("annualVisible");
        for (int i = 0; i < 6; ++i)
            QTest::newRow(qPrintable(QString("%1º BIMESTRE").arg(i + 1))) << i << (i == 5);
    }
    void bimesterChoosesAnnualTab()
    {
        QFETCH(int, index);
        QFETCH(bool, annualVisible);
        auto* bim = child<QComboBox>(w.get(), "bim_ref");
        auto* tabs = child<QTabWidget>(w.get(), "PgArquivos");
        // Every row starts from the sixth bimester with all annual boxes ticked, so a row that
        // moves away can show the ticks being cleared.
        bim->setCurrentIndex(5);
        QVERIFY(tabs->isTabVisible(1));
        tabs->setCurrentIndex(1);
        // Ticked directly: an annex whose writer is not built yet cannot be ticked by hand.
        box("CkAnualTodos")->setChecked(true);
        for (QCheckBox* b : boxes(kAnnual)) b->setChecked(true);
        QCOMPARE(checkedNames(boxes(kAnnual)), kAnnual);

        // Row 5 sets the index it already has, so the ticks survive; rows 0 to 4 leave the sixth
        // bimester.
        bim->setCurrentIndex(index);
        QCOMPARE(tabs->isTabVisible(1), annualVisible);
        // Leaving the sixth bimester hides the annual tab, returns to the bimonthly tab and
        // unticks every annual box and its tick-all box.
        if (!annualVisible) {
            QCOMPARE(tabs->currentIndex(), 0);
            QVERIFY(!box("CkAnualTodos")->isChecked());
            QCOMPARE(checkedNames(boxes(kAnnual)), QStringList());
        } else {
            QCOMPARE(checkedNames(boxes(kAnnual)), kAnnual);
        }
    }

    // The same rule driven through the shown window: two annual boxes ticked, one bimonthly annex
    // chosen, then the second bimester picked.
    void sixthThenSecondBimesterUnticksAndHides()
    {
        QVERIFY(showAndSettle());
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        auto* bim = child<QComboBox>(w.get(), "bim_ref");
        auto* tabs = child<QTabWidget>(w.get(), "PgArquivos");
        bim->setCurrentIndex(5);
        tabs->setCurrentIndex(1);
        // Waits until the annual page is shown, because a mouse click on a hidden box would not
        // tick it.
        QTRY_VERIFY(box("CkAnx31")->isVisible());
        // On the box's indicator (the box is wider than its caption); an annex that is
        // not available yet is ticked directly instead.
        for (QCheckBox* b : {box("CkAnx31"), box("CkAnx37")}) {
            // A disabled box ignores the click, so it is ticked directly to keep the expected list
            // fixed.
            if (b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            else
                b->setChecked(true);
        }
        QCOMPARE(checkedNames(boxes(kAnnual)), QStringList({"CkAnx31", "CkAnx37"}));
        box("rbrecbbaas")->setChecked(true);

        // Index 1 is the second bimester.
        bim->setCurrentIndex(1);
        QCOMPARE(checkedNames(boxes(kAnnual)), QStringList());
        QVERIFY(!tabs->isTabVisible(1));
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(box("rbrecbbaas")->isChecked()); // the bimonthly choice stays
    }

    void tickAllBoxes_data()
    {
        QTest::addColumn<QString>("tickAll");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("CkBimTodos") << "CkBimTodos" << kBimonthly;
        QTest::newRow("CkAnualTodos") << "CkAnualTodos" << kAnnual;
        QTest::newRow("CkAutTodos") << "CkAutTodos" << kImports;
    }
    void tickAllBoxes()
    {
        QFETCH(QString, tickAll);
        QFETCH(QStringList, list);
        // Every box of its list that can be generated; the greyed-out ones stay unticked.
        const QStringList ticked = availableAnnexes(list);
        // All three lists are compared, so a tick-all box is shown to touch no list but its own.
        const QList<QCheckBox*> all = boxes(kBimonthly + kAnnual + kImports);
        box(tickAll)->click();
        QCOMPARE(checkedNames(all), ticked);
        // The radio buttons whose names begin alike are not check boxes: untouched.
        QVERIFY(child<QRadioButton>(w.get(), "RBOriginal")->isChecked());
        QVERIFY(!child<QRadioButton>(w.get(), "RBRegeracao")->isChecked());
        QVERIFY(child<QRadioButton>(w.get(), "RbEnt")->isChecked());

        // Unticks one box first; the second click then shows that unticking the tick-all box
        // clears the whole list even when it is only partly ticked. The guard covers a list with
        // nothing available.
        if (!ticked.isEmpty()) box(ticked.first())->setChecked(false);
        box(tickAll)->click(); // unticked now: everything of its list goes off
        QCOMPARE(checkedNames(all), QStringList());
    }

    // Walks the writer table: a box whose writer has a make entry ticks on a click and has no
    // tooltip; one without stays disabled, unticked and says "Disponível em breve".
    void annexesNotAvailableYetCannotBeTicked()
    {
        QVERIFY(showAndSettle());
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        // The sixth bimester shows both tabs, so every writer's box can be reached.
        child<QComboBox>(w.get(), "bim_ref")->setCurrentIndex(5); // both tabs
        auto* tabs = child<QTabWidget>(w.get(), "PgArquivos");
        int unavailable = 0;
        for (const WriterInfo& writer : writerTable()) {
            QCheckBox* b = box(writer.boxName);
            QVERIFY2(b, qPrintable(writer.boxName));
            // Shows the tab holding this box, since a click only reaches a box on the shown page.
            tabs->setCurrentIndex(writer.annual ? 1 : 0);
            QTRY_VERIFY(b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            if (writer.make) {
                QVERIFY2(b->isEnabled(), qPrintable(writer.boxName));
                QVERIFY2(b->isChecked(), qPrintable(writer.boxName));
                QCOMPARE(b->toolTip(), QString());
            } else {
                ++unavailable;
                QVERIFY2(!b->isEnabled(), qPrintable(writer.boxName));
                QVERIFY2(!b->isChecked(), qPrintable(writer.boxName));
                QCOMPARE(b->toolTip(), QString("Disponível em breve"));
            }
        }
        // The import boxes do not depend on the writers.
        for (QCheckBox* b : boxes(kImports)) QVERIFY(b->isEnabled());
        // Only logged, not compared: the test passes whatever the number of unavailable annexes.
        qInfo("%d annex(es) not available yet", unavailable);
    }

    // Clicking the fund radio shows GbVin and hides GbEnt; clicking the entity radio swaps them
    // back.
    void filterRadiosSwapGroups()
    {
        QVERIFY(showAndSettle());
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        auto* ent = child<QWidget>(w.get(), "GbEnt");
        auto* vin = child<QWidget>(w.get(), "GbVin");
        QTest::mouseClick(child<QRadioButton>(w.get(), "rbfundo"), Qt::LeftButton);
        QVERIFY(vin->isVisible());
        QVERIFY(!ent->isVisible());
        // Equal geometry shows that the two groups share one place and replace each other.
        QCOMPARE(vin->geometry(), ent->geometry()); // the same place
        QTest::mouseClick(child<QRadioButton>(w.get(), "RbEnt"), Qt::LeftButton);
        QVERIFY(ent->isVisible());
        QVERIFY(!vin->isVisible());
    }

    // From the folder box, Enter (either key) or Down goes to pesp; from the bimester combo, Enter
    // or Down goes to RBOriginal and Up goes back to cbent.
    void enterAndArrowsMoveFocus_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("edtLocal Enter") << "edtLocal" << int(Qt::Key_Return) << "pesp";
        QTest::newRow("edtLocal keypad Enter") << "edtLocal" << int(Qt::Key_Enter) << "pesp";
        QTest::newRow("edtLocal Down") << "edtLocal" << int(Qt::Key_Down) << "pesp";
        QTest::newRow("bim_ref Enter") << "bim_ref" << int(Qt::Key_Return) << "RBOriginal";
        QTest::newRow("bim_ref Down") << "bim_ref" << int(Qt::Key_Down) << "RBOriginal";
        QTest::newRow("bim_ref Up") << "bim_ref" << int(Qt::Key_Up) << "cbent";
    }
    void enterAndArrowsMoveFocus()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QVERIFY(showAndSettle());
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        // The window must be active for QApplication::focusWidget to report the focus the keys
        // move.
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* start = w->findChild<QWidget*>(from);
        start->setFocus();
        // setFocus takes effect once the window is active, hence the retry.
        QTRY_COMPARE(QApplication::focusWidget(), start);
        // Keys travel through the data table as int and are cast back to Qt::Key here.
        QTest::keyClick(start, Qt::Key(key));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        // Up and Down would normally change a combo's item; here they move focus instead, so the
        // index stays at the first bimester.
        QCOMPARE(child<QComboBox>(w.get(), "bim_ref")->currentIndex(), 0); // arrows do not change the bimester
    }

    void leavingTheFundBoxIsReported()
    {
        QVERIFY(showAndSettle());
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        QTest::mouseClick(child<QRadioButton>(w.get(), "rbfundo"), Qt::LeftButton);
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* panelWidget = qobject_cast<GenerationPanel*>(panel());
        // The spy is made after the fund radio was clicked, so it counts only what typing and
        // leaving the box emit.
        QSignalSpy left(panelWidget, &GenerationPanel::fundBoxLeft);
        auto* fund = child<QLineEdit>(w.get(), "edfundo");
        fund->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fund);
        QTest::keyClicks(fund, "12");
        // Typing alone emits nothing.
        QCOMPARE(left.count(), 0);
        child<QComboBox>(w.get(), "bim_ref")->setFocus(Qt::TabFocusReason);
        // Moving focus to another control emits fundBoxLeft exactly once.
        QTRY_COMPARE(left.count(), 1);
    }

    // The chosen folder gains a trailing separator; a cancelled choice keeps the folder already
    // there.
    void folderChoiceEndsWithSeparator()
    {
        // The recording dialogs answer the folder question with this path and record the question
        // with its title in boxes.
        dialogs->folders = {"/srv/tce/saida"};
        child<QAbstractButton>(w.get(), "pesp")->click();
        QCOMPARE(dialogs->boxes.size(), 1);
        QCOMPARE(dialogs->boxes[0].title, QString("Selecione a Pasta onde os Arquivos Serão Gerados"));
        // "/srv/tce/saida" becomes "/srv/tce/saida/".
        QCOMPARE(child<QLineEdit>(w.get(), "edtLocal")->text(), QString("/srv/tce/saida/"));

        // An empty answer stands for a cancelled dialog.
        dialogs->folders = {QString()}; // cancelled: the box keeps its folder
        child<QAbstractButton>(w.get(), "pesp")->click();
        QCOMPARE(child<QLineEdit>(w.get(), "edtLocal")->text(), QString("/srv/tce/saida/"));
    }
};

// Builds main(), which creates the application and runs every private slot of the class in turn.
QTEST_MAIN(TestGenerationPanel)
#include "GenerationPanelTest.moc"
