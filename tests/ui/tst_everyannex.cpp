// Every box of the panel ticked on the sample installation, sixth bimester: the window
// writes every annex file, each listed as complete.
#include "RecordingDialogs.h"
#include "RegistryWindowFixture.h"
#include "SampleInstallation.h"
#include "WindowHelpers.h"
#include "app/Session.h"
#include "generation/Writer.h"
#include "ui/FileListMirror.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

// Runs against a full sample installation in a temporary folder instead of the registry fixture.
class TestEveryAnnex : public QObject {
    Q_OBJECT
private slots:
    void everyBoxTickedWritesEveryFile()
    {
        QTemporaryDir root;
        const QString sample = root.filePath(QStringLiteral("exemplo"));
        buildSampleInstallation(sample, 1);
        const QString out = root.filePath(QStringLiteral("saida"));
        QVERIFY(QDir().mkpath(out));

        RecordingDialogs dialogs;
        // The trailing slash makes the session root the sample folder itself.
        Session session(sample + QLatin1Char('/'));
        TFrmPrincipaltcezq w(session, dialogs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Controls are used only after startup has finished, and hasData checks that the sample
        // was loaded.
        QVERIFY(QTest::qWaitFor([&] { return w.startupDone(); }));
        QVERIFY(w.hasData());
        // "SmGeraTXT" opens the generation panel. Message boxes shown so far are cleared so that
        // only the run's messages are counted.
        child<QToolButton>(&w, "SmGeraTXT")->click();
        dialogs.boxes.clear();

        // The preset answer makes the folder picker opened by "pesp" choose the output folder.
        dialogs.folders = {out};
        child<QAbstractButton>(&w, "pesp")->click();
        // Index 5 is the sixth bimester, which matches the "06" in the expected file names.
        child<QComboBox>(&w, "bim_ref")->setCurrentIndex(5);
        child<QCheckBox>(&w, "CkBimTodos")->setChecked(true);
        child<QCheckBox>(&w, "CkAnualTodos")->setChecked(true);
        dialogs.boxes.clear();
        QTest::mouseClick(child<QPushButton>(&w, "gerar"), Qt::LeftButton);

        // The sample plants data problems: the run ends with errors, nothing else is said.
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].text, QString("Arquivos Gerados com Erro!"));
        auto* list = child<QTreeWidget>(&w, "lstArqs");
        QStringList listed;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = list->topLevelItem(i);
            listed << row->text(0);
            // Every file must be in state 0 or 1; any other state fails the test and names the
            // file.
            const int state = row->data(0, FileListMirror::StateRole).toInt();
            QVERIFY2(state == 0 || state == 1, qPrintable(row->text(0)));
            // More than two lines means each file has at least one record besides its header and
            // trailer.
            QVERIFY2(row->text(1).toInt() > 2, qPrintable(row->text(0))); // more than header and trailer
        }
        QStringList expected;
        // The expected names follow writerTable order with period 06 and year 2014. The list must
        // match them in that order and with no extras.
        for (const WriterInfo& writer : writerTable())
            expected << fileKey(writer, QStringLiteral("06"), QStringLiteral("2014")) + QStringLiteral(".TXT");
        QCOMPARE(listed, expected);
        // Each listed file must also exist in the output folder.
        for (const QString& name : expected)
            QVERIFY2(QFileInfo::exists(QDir(out).filePath(name)), qPrintable(name));
        screenshot(&w, QStringLiteral("every-annex"));
    }
};

QTEST_MAIN(TestEveryAnnex)
#include "tst_everyannex.moc"
