// The desktop implementations of Dialogs and Progress, and the "Package Information"
// window.
#include "ModalWindows.h"
#include "ui/shell/PackageInfoDialog.h"
#include "ui/widgets/QtDialogs.h"
#include "ui/panel/QtProgress.h"
#include "ui/widgets/TextFileWindow.h"
#include "platform/DetailLog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

using namespace tcezq;
using tcezq::test::whenModalShows;

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void displayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Lone CRs become LFs, a CR pair becomes two LFs, a CRLF pair collapses to one LF, and an
        // LF is left as it is.
        QTest::newRow("plain") << "Fundo não Cadastrado!" << "Fundo não Cadastrado!";
        QTest::newRow("CR") << "Arquivo X não Encontrado!!!\rO Sistema será Finalizado!!!"
                            << "Arquivo X não Encontrado!!!\nO Sistema será Finalizado!!!";
        QTest::newRow("CR CR") << "Atenção!!! \r\rFavor" << "Atenção!!! \n\nFavor";
        QTest::newRow("CR LF") << "a\r\nb" << "a\nb";
        QTest::newRow("LF") << "a\nb" << "a\nb";
    }
    void displayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(QtDialogs::displayText(text), shown);
    }

    void messageBox_data()
    {
        // Icons travel as ints, because QFETCH on the enum types would need them registered as
        // metatypes.
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("boxIcon");
        QTest::newRow("warning") << int(MsgIcon::Warning) << int(QMessageBox::Warning);
        QTest::newRow("error") << int(MsgIcon::Error) << int(QMessageBox::Critical);
        QTest::newRow("information") << int(MsgIcon::Information) << int(QMessageBox::Information);
        QTest::newRow("none") << int(MsgIcon::None) << int(QMessageBox::NoIcon);
    }
    void messageBox()
    {
        QFETCH(int, icon);
        QFETCH(int, boxIcon);
        QtDialogs dialogs;
        QString title, text;
        int seenIcon = -1;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // If a non-message modal appears, nothing is recorded and the later comparisons fail.
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            seenIcon = box->icon();
            box->accept();
        });
        // The CR in the message comes out as an LF in the box's text, as in displayText.
        dialogs.message(MsgIcon(icon), "Atenção", "Informe o Fundo!\rFocando o campo");
        QCOMPARE(title, QString("Atenção"));
        QCOMPARE(text, QString("Informe o Fundo!\nFocando o campo"));
        QCOMPARE(seenIcon, boxIcon);
    }

    void questionDefaultButton_data()
    {
        QTest::addColumn<bool>("defaultYes");
        QTest::newRow("No is the default") << false;
        QTest::newRow("Yes is the default") << true;
    }
    void questionDefaultButton()
    {
        QFETCH(bool, defaultYes);
        QtDialogs dialogs;
        QString text;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            text = box->text();
            QCOMPARE(box->icon(), QMessageBox::Question);
            // Enter presses the default button.
            QTest::keyClick(box, Qt::Key_Return);
        });
        const bool answer = dialogs.askYesNo("Atenção", "Deseja Finalizar o Módulo TCE/ZQ?", defaultYes);
        QCOMPARE(text, QString("Deseja Finalizar o Módulo TCE/ZQ?"));
        QCOMPARE(answer, defaultYes);
    }

    // Sim / Não / Cancelar: the buttons read in Portuguese, Enter is Cancelar (the
    // default), Escape too, and each button gives its answer.
    void saveQuestionAnswers_data()
    {
        // A caption row is matched against the button texts exactly, '&' included; "Enter" and
        // "Escape" send those keys instead.
        QTest::addColumn<QString>("press");   // a button's caption, or a key
        QTest::addColumn<int>("answer");
        QTest::newRow("Sim") << "&Sim" << int(YesNoCancel::Yes);
        QTest::newRow("Não") << "&Não" << int(YesNoCancel::No);
        QTest::newRow("Cancelar") << "Cancelar" << int(YesNoCancel::Cancel);
        // Enter and Escape both end in Cancel, which is the default and the escape button.
        QTest::newRow("Enter") << "Enter" << int(YesNoCancel::Cancel);
        QTest::newRow("Escape") << "Escape" << int(YesNoCancel::Cancel);
    }
    void saveQuestionAnswers()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QtDialogs dialogs;
        QStringList captions;
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            if (press == "Enter")
                QTest::keyClick(box, Qt::Key_Return);
            else if (press == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == press)
                        QTest::mouseClick(b, Qt::LeftButton);
        });
        QCOMPARE(int(dialogs.askYesNoCancel("Atenção", "Deseja gravar as alterações?")), answer);
        captions.sort();
        // After sorting, "Cancelar" comes last because '&' sorts before 'C'.
        QCOMPARE(captions, QStringList({"&Não", "&Sim", "Cancelar"}));
    }

    void folderChoiceTitleAndCancel()
    {
        QtDialogs dialogs;
        QString title;
        whenModalShows([&](QWidget* modal) {
            // A QFileDialog is checked for directory mode and rejected; any other modal is only
            // closed, and its title is recorded either way.
            if (auto* d = qobject_cast<QFileDialog*>(modal)) {
                title = d->windowTitle();
                QCOMPARE(d->fileMode(), QFileDialog::Directory);
                d->reject();
            } else if (modal) {
                title = modal->windowTitle();
                modal->close();
            }
        });
        QCOMPARE(dialogs.chooseFolder("Selecione a Pasta onde os Arquivos Serão Gerados"), QString());
        QCOMPARE(title, QString("Selecione a Pasta onde os Arquivos Serão Gerados"));
    }

    void progressBars()
    {
        QProgressBar p1, p2;
        // The first bar follows the file range and value, the second the overall ones, as the
        // checks below show.
        QtProgress progress(&p1, &p2);
        progress.setOverallRange(3);
        progress.setOverallValue(2);
        progress.setFileRange(120);
        progress.setFileValue(60);
        QCOMPARE(p2.maximum(), 3);
        QCOMPARE(p2.value(), 2);
        QCOMPARE(p1.maximum(), 120);
        QCOMPARE(p1.value(), 60);
        // A QProgressBar whose maximum equals its minimum (0 to 0) shows a busy indicator; this
        // requires a real range with the value at 0 instead.
        progress.setFileRange(0); // nothing to do: an empty bar, not a busy indicator
        QVERIFY(p1.maximum() > p1.minimum());
        QCOMPARE(p1.value(), 0);
        progress.pump();
    }

    void designArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shown");
        // Only the second argument counts, and only when it is exactly "design": case differs, a
        // trailing blank or a later position all leave the window unrequested.
        QTest::newRow("design") << QStringList{"tcezq", "design"} << true;
        QTest::newRow("design then more") << QStringList{"tcezq", "design", "x"} << true;
        QTest::newRow("no argument") << QStringList{"tcezq"} << false;
        QTest::newRow("other case") << QStringList{"tcezq", "Design"} << false;
        QTest::newRow("with blank") << QStringList{"tcezq", "design "} << false;
        QTest::newRow("third argument") << QStringList{"tcezq", "x", "design"} << false;
    }
    void designArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shown);
        QCOMPARE(PackageInfoDialog::requested(arguments), shown);
    }

    void packageWindowCentredClosesOnEsc()
    {
        PackageInfoDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Package Information"));
        auto* tree = dialog.findChild<QTreeView*>();
        QVERIFY(tree);
        // The tree is filled at construction, before the dialog is ever shown.
        QVERIFY(tree->model() && tree->model()->rowCount() > 0);
        bool wasVisible = false;
        QPoint centre, screenCentre;
        whenModalShows([&](QWidget* modal) {
            wasVisible = modal == &dialog && dialog.isVisible();
            centre = dialog.frameGeometry().center();
            screenCentre = dialog.screen()->availableGeometry().center();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        dialog.exec();
        QVERIFY(wasVisible);
        QVERIFY(!dialog.isVisible());
        // The window's centre may be up to 2 pixels (Manhattan distance) from the available screen
        // area's centre, leaving room for rounding.
        QVERIFY((centre - screenCentre).manhattanLength() <= 2);
    }

    // "Registro de detalhes" opens the detail log in the program's viewer, accented
    // text intact; with nothing logged yet it says so.
    void packageWindowOpensTheDetailLog()
    {
        QTemporaryDir folder;
        const QString log = folder.filePath(QStringLiteral("detalhes.log"));
        DetailLog::setFile(log);
        // The guard resets the log path when the test leaves, even on an early return from a
        // failed check.
        const auto forget = qScopeGuard([] { DetailLog::setFile(QString()); });

        PackageInfoDialog dialog;
        // The dialog is shown without exec, so the test can click its button while the message box
        // becomes the modal.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("BtnDetalhes"));
        QVERIFY(button);
        QString told;
        whenModalShows([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                told = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // The message box comes up from the click; polling waits until the callback has read it
        // and closed it with Enter.
        QTRY_VERIFY(!told.isEmpty());
        QVERIFY(told.contains(QStringLiteral("registro de detalhes está vazio")));

        // Once an entry exists, the same button opens the viewer instead of a message, as a child
        // of the dialog; the accented text must survive the round trip through the file.
        DetailLog::record(QStringLiteral("Erro de banco de dados"), {QStringLiteral("Mensagem: conexão perdida")});
        QTest::mouseClick(button, Qt::LeftButton);
        TextFileWindow* viewer = nullptr;
        QTRY_VERIFY((viewer = dialog.findChild<TextFileWindow*>()) != nullptr);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->text().contains(QStringLiteral("Mensagem: conexão perdida")));
    }
};

// QTEST_MAIN runs every private slot in order; the .moc include supplies the meta-object for this
// Q_OBJECT class defined in a .cpp.
QTEST_MAIN(TestQtDialogs)
#include "QtDialogsTest.moc"
