// The program's text viewer: the error log of a generated file opened by a double-click
// on its row (Windows-1252 text shown as it reads, search, copy, "Salvar como..."), a log
// that cannot be read, and the same viewer for the layout report.
#include "WindowHelpers.h"
#include "../generation/WriterTestRun.h"

#include "FixtureInstallation.h"
#include "RecordingDialogs.h"

#include "app/Session.h"
#include "platform/Win1252.h"
#include "ui/panel/LayoutReportDialog.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/TextFileWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// One revenue with its court code and one without: REC0214S.TXT gets an error log.
const QString kRevenues = QStringLiteral(
    "INSERT INTO FONCODIGO VALUES ('001', 'RECURSOS ORDINÁRIOS');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (1, '1112.02.00', 1, 'N', '001', "
    "100000);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (1, 1, '15.01.2014', 1000.50);"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1325.00.00', 'REMUNERAÇÃO DE DEPÓSITOS', NULL);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (5, '1325.00.00', 1, 'N', '001', 0);");

// A line in the court files' code page: Ç = C7, Ã = C3, Á = C1.
const QByteArray kAccentedLine("DESCRI\xC7\xC3O INV\xC1LIDA NO CAMPO HIST\xD3RICO\r\n");

// The main window on a throw-away installation of 2014, after a run of the revenue file
// of bimester 2 that wrote its error log.
class RunDone {
public:
    RunDone()
    {
        fx.createDatabase(2014, kWriterTestBodies + kRevenues);
        fx.writeCourtRevenueDocuments();
        session = std::make_unique<Session>(fx.programFolder());
        w = std::make_unique<MainWindow>(*session, dialogs);
        w->submissionFile().setClock([] { return kWriterTestClock; });
    }

    bool run()
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return false;
        if (!QTest::qWaitFor([this] { return w->startupDone(); }) || !w->hasData()) return false;
        child<QToolButton>(w.get(), "SmGeraTXT")->click();
        dialogs.folders = {out.path()};
        child<QAbstractButton>(w.get(), "pesp")->click();
        auto* box = child<QCheckBox>(w.get(), "rbrecbbaas");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        child<QComboBox>(w.get(), "bim_ref")->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(w.get(), "gerar"), Qt::LeftButton);
        dialogs.boxes.clear();
        return list()->topLevelItemCount() == 1 && QFile::exists(log());
    }

    QTreeWidget* list() const { return child<QTreeWidget>(w.get(), "lstArqs"); }
    QString log() const { return QDir(out.path()).filePath("log_erro_REC0214S.dat"); }

    // A person's double-click on the file's row.
    void doubleClickRow()
    {
        const QPoint at = list()->visualItemRect(list()->topLevelItem(0)).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    }

    FixtureInstallation fx{2014};
    std::unique_ptr<Session> session;
    RecordingDialogs dialogs;
    std::unique_ptr<MainWindow> w;
    QTemporaryDir out;
};

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Shows the viewer as exec would, and runs the person's steps on it.
void onScreen(QDialog* d, const std::function<void(TextFileWindow*)>& steps)
{
    auto* viewer = qobject_cast<TextFileWindow*>(d);
    QVERIFY2(viewer, d->metaObject()->className());
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QApplication::setActiveWindow(d);
    QVERIFY(QTest::qWaitForWindowActive(d));
    steps(viewer);
    d->close();
}

QLineEdit* searchBox(QWidget* w)
{
    return child<QLineEdit>(w, "EdtLocalizar");
}

void typeSearch(QWidget* w, const QString& text)
{
    QLineEdit* box = searchBox(w);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    // keyClicks takes ASCII only; a Latin-1 letter is sent with its own key and text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

QString selectedText(QWidget* w, const char* textName)
{
    return child<QPlainTextEdit>(w, textName)->textCursor().selectedText();
}

} // namespace

class TestLogViewer : public QObject {
    Q_OBJECT
private slots:
    // The log, with the writer's own accented lines and one more, reads as written;
    // search, copy and "Salvar como..." work on it.
    void doubleClickShowsTheLogInTheProgramsViewer()
    {
        RunDone s;
        QVERIFY(s.run());
        {
            QFile f(s.log());
            QVERIFY(f.open(QIODevice::Append));
            f.write(kAccentedLine);
        }
        const QByteArray onDisk = contentsOf(s.log());
        QVERIFY(onDisk.contains("Sequ\xEAncia")); // the writer's own Windows-1252
        const QString savedAs = s.out.filePath("copia do log.dat");

        QStringList seen;
        s.w->setWindowRunner([&](QDialog* d) {
            onScreen(d, [&](TextFileWindow* v) {
                seen << d->windowTitle();
                QVERIFY(d->isModal());
                QCOMPARE(d->parentWidget(), s.w.get());
                auto* text = child<QPlainTextEdit>(v, "MemoLog");
                QVERIFY(text->isReadOnly());
                QVERIFY(QFontInfo(text->font()).fixedPitch());
                QCOMPARE(text->toPlainText(), fromWin1252(onDisk).replace("\r\n", "\n").chopped(1));
                QVERIFY(text->toPlainText().contains("DESCRIÇÃO INVÁLIDA NO CAMPO HISTÓRICO"));
                QVERIFY(text->toPlainText().contains("Sequência"));
                QCOMPARE(child<QLabel>(v, "LblLog")->text(), QDir::toNativeSeparators(s.log()));
                QVERIFY(d->frameGeometry().width() <= 1024 && d->frameGeometry().height() <= 768);

                // A word typed in the search box is found and selected, whatever its case.
                typeSearch(v, "inválida");
                QCOMPARE(selectedText(v, "MemoLog"), QString("INVÁLIDA"));
                QCOMPARE(text->textCursor().blockNumber(), text->blockCount() - 1);
                QVERIFY(!text->extraSelections().isEmpty());

                // Copiar: the selection, or everything when nothing is selected.
                QApplication::clipboard()->clear();
                QTest::mouseClick(child<QPushButton>(v, "BtnCopiar"), Qt::LeftButton);
                QCOMPARE(QApplication::clipboard()->text(), QString("INVÁLIDA"));
                QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
                QVERIFY(!text->textCursor().hasSelection());
                QTest::mouseClick(child<QPushButton>(v, "BtnCopiar"), Qt::LeftButton);
                QCOMPARE(QApplication::clipboard()->text(), text->toPlainText());

                // A word that is not there says so.
                typeSearch(v, "inexistente");
                QCOMPARE(child<QLabel>(v, "LblLocalizar")->text(), QString("Não encontrado"));

                // Salvar como: the same bytes as the log.
                QString suggested;
                v->setSavePathChooser([&](QWidget*, const QString& proposal) {
                    suggested = proposal;
                    return savedAs;
                });
                QTest::mouseClick(child<QPushButton>(v, "BtnSalvarComo"), Qt::LeftButton);
                QCOMPARE(QFileInfo(suggested).fileName(), QString("log_erro_REC0214S.dat"));
            });
        });
        s.doubleClickRow();
        QCOMPARE(seen, QStringList({"Arquivo de Log - log_erro_REC0214S.dat"}));
        QCOMPARE(contentsOf(savedAs), onDisk);
        QCOMPARE(s.dialogs.texts(), QStringList());
    }

    // A log that is gone or cannot be read is told, naming it; no viewer opens.
    void logThatCannotBeReadIsTold_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("log removed") << 0 << "Erro" << "Arquivo de Log não Encontrado!";
        QTest::newRow("a folder in its place") << 1 << "Erro" << "Não foi possível ler o arquivo de log %1:\ro caminho é uma pasta.";
        QTest::newRow("a FIFO in its place")
            << 2 << "Erro" << "Não foi possível ler o arquivo de log %1:\ro caminho é um FIFO (pipe nomeado).";
    }
    void logThatCannotBeReadIsTold()
    {
        QFETCH(int, what);
        QFETCH(QString, title);
        QFETCH(QString, message);
        RunDone s;
        QVERIFY(s.run());
        QVERIFY(QFile::remove(s.log()));
        if (what == 1) QVERIFY(QDir().mkpath(s.log()));
        if (what == 2) QCOMPARE(::mkfifo(QFile::encodeName(s.log()).constData(), 0600), 0);
        int opened = 0;
        s.w->setWindowRunner([&](QDialog*) { ++opened; });
        s.doubleClickRow();
        QCOMPARE(opened, 0);
        QCOMPARE(s.dialogs.boxes.size(), 1);
        QCOMPARE(s.dialogs.boxes[0].title, title);
        QCOMPARE(s.dialogs.boxes[0].text, message.contains("%1") ? message.arg(QDir::toNativeSeparators(s.log())) : message);
    }

    // The layout report is shown in the same viewer: search both ways with wrap-around,
    // and "Salvar como..." writes it in Windows-1252 with CR LF line ends.
    void layoutReportHasTheSameViewer()
    {
        const QString report = "DES0114S.TXT:2: registro 4, campo CATEC (colunas 3-8): \"339A39\" não é um número\n"
                               "DES0114S.TXT:5: registro 4, campo FUNCAO (colunas 9-10): \"X1\" não é um número\n"
                               "DES0114S.TXT: 6 linhas, fora do leiaute (2 problemas).\n";
        RecordingDialogs dialogs;
        LayoutReportDialog d("DES0114S.TXT", report, dialogs);
        QTemporaryDir dir;
        d.setModal(true);
        onScreen(&d, [&](TextFileWindow* v) {
            QCOMPARE(d.report(), report);
            QCOMPARE(d.windowTitle(), QString("Verificação do Leiaute - DES0114S.TXT"));
            auto* text = child<QPlainTextEdit>(v, "MemoLeiaute");
            typeSearch(v, "não é");
            QCOMPARE(text->textCursor().blockNumber(), 0);
            QTest::keyClick(searchBox(v), Qt::Key_Return); // next
            QCOMPARE(text->textCursor().blockNumber(), 1);
            QTest::keyClick(searchBox(v), Qt::Key_Return); // wraps to the first
            QCOMPARE(text->textCursor().blockNumber(), 0);
            QTest::mouseClick(child<QPushButton>(v, "BtnAnterior"), Qt::LeftButton); // wraps to the last
            QCOMPARE(text->textCursor().blockNumber(), 1);
            QVERIFY(d.isVisible()); // Enter never closed it

            QString suggested;
            v->setSavePathChooser([&](QWidget*, const QString& proposal) {
                suggested = proposal;
                return dir.filePath("r.txt");
            });
            QTest::mouseClick(child<QPushButton>(v, "BtnSalvarComo"), Qt::LeftButton);
            QCOMPARE(QFileInfo(suggested).fileName(), QString("leiaute_DES0114S.txt"));
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        QByteArray expected = toWin1252(report);
        expected.replace("\n", "\r\n");
        QCOMPARE(contentsOf(dir.filePath("r.txt")), expected);
        QVERIFY(expected.contains("n\xE3o"));
    }

    // A place that cannot be written is told; nothing else happens.
    void saveThatFailsIsTold()
    {
        RecordingDialogs dialogs;
        QTemporaryDir dir;
        const QString target = dir.filePath("pasta inexistente/log.dat");
        TextFileWindow d({"FrmLog", "LblLog", "MemoLog"}, "Arquivo de Log - x.dat", "x.dat", QByteArray("a\r\n"),
                         "x.dat", dialogs);
        onScreen(&d, [&](TextFileWindow* v) {
            v->setSavePathChooser([&](QWidget*, const QString&) { return target; });
            QTest::mouseClick(child<QPushButton>(v, "BtnSalvarComo"), Qt::LeftButton);
        });
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].title, QString("Erro"));
        QVERIFY2(dialogs.boxes[0].text.startsWith("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(target)
                                                  + ":\r"),
                 qPrintable(dialogs.boxes[0].text));
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_MAIN(TestLogViewer)
#include "LogViewerTest.moc"
