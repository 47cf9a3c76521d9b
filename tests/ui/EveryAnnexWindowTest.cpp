// Every box of the panel ticked on the sample installation, sixth bimester: the window
// writes every annex file, each listed as complete. "&Cancelar" in the middle of the
// next run stops it before its next line and leaves the earlier files as they were; a
// request to end the program closes the window.
#include "RecordingDialogs.h"
#include "RegistryWindowFixture.h"
#include "sample/SampleInstallation.h"
#include "WindowHelpers.h"
#include "app/Session.h"
#include "generation/GeneratedFiles.h"
#include "generation/Writer.h"
#include "ui/panel/FileListMirror.h"
#include "ui/shell/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>

using namespace tcezq;
using namespace tcezq::test;

class TestEveryAnnex : public QObject {
    Q_OBJECT
private slots:
    void everyBoxTickedWritesEveryFile()
    {
        // The temporary directory and the sample inside it are removed when the test ends.
        QTemporaryDir root;
        const QString sample = root.filePath(QStringLiteral("exemplo"));
        buildSampleInstallation(sample, 1);
        const QString out = root.filePath(QStringLiteral("saida"));
        QVERIFY(QDir().mkpath(out));

        RecordingDialogs dialogs;
        Session session(sample + QLatin1Char('/'));
        MainWindow w(session, dialogs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // qWaitFor polls until startup reports done, so the generation panel is opened only after
        // the session has its data.
        QVERIFY(QTest::qWaitFor([&] { return w.startupDone(); }));
        QVERIFY(w.hasData());
        // The button opens the generation panel. Clearing the boxes drops messages from startup
        // and opening, so the count below covers only the run.
        child<QToolButton>(&w, "SmGeraTXT")->click();
        dialogs.boxes.clear();

        // The queued folder answers the folder choice that "pesp" opens, sending output to out.
        dialogs.folders = {out};
        child<QAbstractButton>(&w, "pesp")->click();
        // Index 5 is the sixth entry, the sixth bimester.
        child<QComboBox>(&w, "bim_ref")->setCurrentIndex(5);
        child<QCheckBox>(&w, "CkBimTodos")->setChecked(true);
        child<QCheckBox>(&w, "CkAnualTodos")->setChecked(true);
        dialogs.boxes.clear();
        QTest::mouseClick(child<QPushButton>(&w, "gerar"), Qt::LeftButton);

        // The sample plants data problems: the run ends with errors, nothing else is said.
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].text,
                 QString("Arquivos Gerados com Erro!\rVerificação do leiaute: 17 arquivos em ordem.\r"
                         "Arquivos gravados: 17 (8 com erros no log, 0 fora do leiaute); não gravados: 0.\r"
                         "Conferência entre arquivos: 8 regras em ordem."));
        auto* list = child<QTreeWidget>(&w, "lstArqs");
        QStringList listed;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = list->topLevelItem(i);
            listed << row->text(0);
            // A finished file is state 0 or 1. State 2 is what a cancelled file shows further
            // down.
            const int state = row->data(0, FileListMirror::StateRole).toInt();
            QVERIFY2(state == 0 || state == 1, qPrintable(row->text(0)));
            QVERIFY2(row->text(1).toInt() > 2, qPrintable(row->text(0))); // more than header and trailer
        }
        QStringList expected;
        // The expected names follow writerTable order with bimester "06" and year "2014", and the
        // list must match that order exactly.
        for (const WriterInfo& writer : writerTable())
            expected << fileKey(writer, QStringLiteral("06"), QStringLiteral("2014")) + QStringLiteral(".TXT");
        QCOMPARE(listed, expected);
        for (const QString& name : expected)
            QVERIFY2(QFileInfo::exists(QDir(out).filePath(name)), qPrintable(name));
        screenshot(&w, QStringLiteral("every-annex"));

        // Again, cancelled while the fourth file is written.
        auto* cancelar = child<QPushButton>(&w, "cancelar");
        QVERIFY(cancelar->isVisible()); // in its place, enabled only while a run works
        QVERIFY(!cancelar->isEnabled());
        // The fourth file's bytes from the first run are kept to prove the cancelled run leaves
        // them untouched.
        const QString fourth = QDir(out).filePath(expected[3]);
        QFile before(fourth);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray earlier = before.readAll();
        before.close();
        bool visibleDuringRun = false;
        // The click on "cancelar" happens from inside the run, when the row of index 3 is added.
        // It also records that the button was visible and enabled at that moment.
        connect(&w.generatedFiles(), &GeneratedFiles::rowAdded, &w, [&](int index) {
            if (index != 3) return;
            visibleDuringRun = cancelar->isVisible() && cancelar->isEnabled();
            QTest::mouseClick(cancelar, Qt::LeftButton);
        });
        dialogs.boxes.clear();
        QTest::mouseClick(child<QPushButton>(&w, "gerar"), Qt::LeftButton);
        QVERIFY(visibleDuringRun);
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].title, QString("Atenção"));
        QVERIFY2(dialogs.boxes[0].text.startsWith(QString("Geração interrompida.\rArquivos não gravados: ") + expected[3]),
                 qPrintable(dialogs.boxes[0].text));
        // The list stops at the cancelled fourth row, in state 2. The file keeps its old bytes and
        // no ".part" file is left beside it.
        QCOMPARE(list->topLevelItemCount(), 4);
        QCOMPARE(list->topLevelItem(3)->data(0, FileListMirror::StateRole).toInt(), 2);
        QFile after(fourth);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), earlier);
        QVERIFY(!QFileInfo::exists(fourth + QStringLiteral(".part")));
        QVERIFY(!cancelar->isEnabled());
        QVERIFY(child<QPushButton>(&w, "gerar")->isEnabled());
        QVERIFY(!w.running());
    }

    // SIGTERM to the desktop program closes its window and ends it.
    void aRequestToEndClosesTheProgram()
    {
        QTemporaryDir root;
        const QString sample = root.filePath(QStringLiteral("exemplo"));
        buildSampleInstallation(sample, 1);
        // The desktop program built at TCEZQ_GUI_PATH is started on the sample, with the offscreen
        // platform so it needs no display.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TCEZQ_PROGRAMA"), sample);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TCEZQ_GUI_PATH), {});
        QVERIFY(program.waitForStarted());
        // waitForFinished returning false after 3 seconds means the program was still running by
        // itself.
        QVERIFY(!program.waitForFinished(3000)); // the window stays up by itself
        ::kill(pid_t(program.processId()), SIGTERM);
        // After SIGTERM the program must end within 30 seconds with a normal exit and code 0.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestEveryAnnex)
#include "EveryAnnexWindowTest.moc"
