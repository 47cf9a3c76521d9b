// The program in Portuguese: Qt's own texts from its pt_BR translations (standard
// buttons, the folder dialog), the question boxes naming their buttons themselves, the
// pt_BR locale in the main window's caption, and "Package Information" filled.
#include "ModalWindows.h"
#include "WindowHelpers.h"

#include "ui/shell/BuildInfo.h"
#include "ui/shell/PackageInfoDialog.h"
#include "ui/shell/Portuguese.h"
#include "ui/widgets/QtDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

using namespace tcezq;
using namespace tcezq::test;

namespace {

QString withoutMnemonic(QString text)
{
    // Every '&' is removed, so "&Sim" becomes "Sim" and "&Não" becomes "Não".
    return text.remove(QLatin1Char('&'));
}

// Every row of the tree, "group/name=value".
QStringList rowsOf(const QAbstractItemModel* model)
{
    // Only two levels are read: top-level rows are groups, and their children give a name in
    // column 0 and a value in column 1, so a row reads like "Configuração/Ano=2014". Anything
    // nested deeper is ignored.
    QStringList out;
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        for (int r = 0; r < model->rowCount(group); ++r)
            out << group.data().toString() + "/" + model->index(r, 0, group).data().toString() + "="
                       + model->index(r, 1, group).data().toString();
    }
    return out;
}

} // namespace

class TestPortuguese : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // This runs once before all the tests, so the Portuguese setup applies to the whole run;
        // its result is kept for the standard-buttons test.
        installed = usePortuguese(*qApp);
    }

    // Qt's own standard buttons read in Portuguese once the translations are installed.
    void standardButtonsFromQtsTranslations()
    {
        // Without the translation file the test skips instead of failing.
        if (portugueseTranslationsFile().isEmpty())
            QSKIP("Qt's pt_BR translations are not installed (qt6-translations-l10n)");
        QVERIFY(installed);
        // The box is built directly, not through QtDialogs, so its button texts can come only from
        // Qt's translations.
        QMessageBox box(QMessageBox::Question, "Atenção", "Confirma?",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(withoutMnemonic(box.button(QMessageBox::Yes)->text()), QString("Sim"));
        QCOMPARE(withoutMnemonic(box.button(QMessageBox::No)->text()), QString("Não"));
        QCOMPARE(withoutMnemonic(box.button(QMessageBox::Cancel)->text()), QString("Cancelar"));
    }

    // The program's questions say Sim/Não whether or not Qt's translations are there,
    // and "&Não" answers no.
    void questionSaysSimAndNao()
    {
        QtDialogs dialogs;
        QStringList captions;
        // The callback records every caption and then answers with a click on No.
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        // Yes is passed as the default, so a false answer shows that the click on No decided the
        // result, not the default.
        QVERIFY(!dialogs.askYesNo("Atenção", "Deseja Finalizar o Módulo TCE/ZQ?", true));
        // Button order depends on the platform style, so the captions are sorted first; '&' sorts
        // before letters.
        captions.sort();
        QCOMPARE(captions, QStringList({"&Não", "&Sim"}));
    }

    // The folder dialog is Qt's own, in Portuguese, and fits a 1024x768 screen.
    void folderDialogInPortuguese()
    {
        if (portugueseTranslationsFile().isEmpty())
            QSKIP("Qt's pt_BR translations are not installed (qt6-translations-l10n)");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("saida"));
        QtDialogs dialogs;
        QString lookIn, accept, cancel, kind, date;
        QSize size;
        whenModalShows([&](QWidget* modal) {
            auto* d = qobject_cast<QFileDialog*>(modal);
            QVERIFY(d);
            // Only Qt's own dialog exposes the internal children inspected here ("treeView",
            // "lookInLabel"), so it must not be the native one.
            QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
            // The detail view: a folder is a "Pasta", its date dd/MM/yyyy HH:mm.
            d->setDirectory(dir.path());
            auto* details = child<QTreeView>(d, "treeView");
            QModelIndex row;
            // The file system model fills in asynchronously, so the test polls until an entry
            // named "saida" appears under the view's root.
            QVERIFY(QTest::qWaitFor([&] {
                const QModelIndex root = details->rootIndex();
                const QModelIndexList found = details->model()->match(details->model()->index(0, 0, root),
                                                                      Qt::DisplayRole, "saida", 1, Qt::MatchExactly);
                if (!found.isEmpty()) row = found.first();
                return row.isValid();
            }));
            // In the detail view, column 2 is the kind and column 3 the modification date.
            kind = row.siblingAtColumn(2).data().toString();
            date = row.siblingAtColumn(3).data().toString();
            lookIn = child<QLabel>(d, "lookInLabel")->text();
            auto* buttons = d->findChild<QDialogButtonBox*>();
            accept = buttons->button(QDialogButtonBox::Open)->text();
            cancel = buttons->button(QDialogButtonBox::Cancel)->text();
            size = d->frameGeometry().size();
            // Rejecting makes chooseFolder return an empty string.
            d->reject();
        });
        QCOMPARE(dialogs.chooseFolder("Selecione a Pasta onde os Arquivos Serão Gerados"), QString());
        QVERIFY2(!lookIn.contains("Look in"), qPrintable(lookIn));
        // The label must be the installed translation of Qt's own source text, and must not still
        // read in English.
        QCOMPARE(lookIn, QCoreApplication::translate("QFileDialog", "Look in:"));
        QCOMPARE(withoutMnemonic(accept), withoutMnemonic(QCoreApplication::translate("QFileDialog", "&Choose")));
        QVERIFY2(!accept.contains("Choose"), qPrintable(accept));
        QCOMPARE(withoutMnemonic(cancel), QString("Cancelar"));
        QCOMPARE(kind, QString("Pasta"));
        QVERIFY2(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$").match(date).hasMatch(), qPrintable(date));
        QVERIFY(size.width() <= 1024 && size.height() <= 768);
    }

    // The caption's date and time in the pt_BR form, dd/MM/yyyy HH:mm:ss.
    void captionDateIsBrazilian()
    {
        // The default locale is expected to be pt_BR after the setup in initTestCase.
        QCOMPARE(QLocale().name(), QString("pt_BR"));
        QTemporaryDir dir;
        const QString program = dir.filePath("tcezq");
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        // setFileTime needs the file open, so it is reopened after being created.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(7, 8, 9)), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(mainCaption(program),
                 QString("QUBA 8.0 - MODULO TCE - ZQ - Atualizado dia 13/12/2026 07:08:09 - Versão: 8.0.0.1"));
        // pt_BR groups thousands with '.' and uses ',' for decimals, so 1234.56 prints as
        // "1.234,56".
        QCOMPARE(QLocale().toString(1234.56, 'f', 2), QString("1.234,56"));
    }

    // "Package Information" names the program, its version, Qt and the database drivers
    // found, and the configuration in use; it keeps its title and Esc closes it.
    void packageInformationIsFilled()
    {
        QTemporaryDir dir;
        QFile ini(dir.filePath("QUBA.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // A minimal configuration with CRLF line ends, giving one key in section QUBA.
        ini.write("[QUBA]\r\nAno=2014\r\n");
        ini.close();
        // The dialog is given the configuration folder with a trailing separator.
        PackageInfoDialog dialog(dir.path() + "/");
        QCOMPARE(dialog.windowTitle(), QString("Package Information"));
        auto* tree = child<QTreeView>(&dialog, "TreeView1");
        const QStringList rows = rowsOf(tree->model());
        QVERIFY2(rows.contains("Programa/Versão=" + buildInfo()), qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains("Qt/Versão em uso=" + QString::fromLatin1(qVersion())), qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains("Drivers de banco de dados/QIBASE=Firebird (banco da contabilidade)"),
                 qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains("Configuração/Ano=2014"), qPrintable(rows.join('\n')));
        // The configuration path is shown with the platform's native separators.
        QVERIFY2(rows.contains("Configuração/QUBA.INI=" + QDir::toNativeSeparators(ini.fileName())),
                 qPrintable(rows.join('\n')));
        bool shown = false;
        whenModalShows([&](QWidget* modal) {
            shown = modal == &dialog;
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        // exec blocks until the Esc sent from the callback closes the dialog; "shown" confirms
        // that the modal widget found was this dialog.
        dialog.exec();
        QVERIFY(shown);
        QVERIFY(!dialog.isVisible());
    }

private:
    // Set once by initTestCase and read by later tests.
    bool installed = false;
};

QTEST_MAIN(TestPortuguese)
#include "PortugueseTest.moc"
