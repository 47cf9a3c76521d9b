// "&Histórico...": two runs of the commitments file from the window, one commitment
// amount changed in between, are both listed; "&Comparar" shows the one changed
// record with its field and difference, and the comparison with the output folder
// finds nothing changed.
#include "RecordingDialogs.h"
#include "RegistryWindowFixture.h"
#include "sample/SampleInstallation.h"
#include "WindowHelpers.h"
#include "app/Session.h"
#include "schema/AccountingDatabase.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

// Drives the history window through the main window, on a sample installation in a temporary
// folder.
class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void twoRunsAreListedAndCompared()
    {
        QTemporaryDir root;
        const QString sample = root.filePath(QStringLiteral("exemplo"));
        buildSampleInstallation(sample, 1);
        const QString out = root.filePath(QStringLiteral("saida"));
        QVERIFY(QDir().mkpath(out));

        RecordingDialogs dialogs;
        Session session(sample + QLatin1Char('/'));
        TFrmPrincipaltcezq w(session, dialogs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(QTest::qWaitFor([&] { return w.startupDone(); }));
        child<QToolButton>(&w, "SmGeraTXT")->click();
        dialogs.folders = {out};
        child<QAbstractButton>(&w, "pesp")->click();
        // Only the commitments box is ticked, so each click on gerar writes EMP0114.TXT alone.
        child<QCheckBox>(&w, "rbempbbaa")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(&w, "gerar"), Qt::LeftButton);

        // The first commitment of the file grows by R$ 12,34.
        QFile emp(QDir(out).filePath(QStringLiteral("EMP0114.TXT")));
        QVERIFY(emp.open(QIODevice::ReadOnly));
        QString number;
        // The first line starting with '1' gives the commitment number: 12 characters from offset
        // 7, trimmed.
        for (const QByteArray& line : emp.readAll().split('\n'))
            if (line.startsWith('1')) {
                number = QString::fromLatin1(line.mid(7, 12)).trimmed();
                break;
            }
        emp.close();
        QVERIFY(!number.isEmpty());
        // The session's open transaction is committed before the script writes to the same
        // database file.
        session.conexao().commit();
        // 12.34 is added to the lowest-PKEMP commitment with that number and a positive amount, so
        // the second run differs in exactly one record.
        runSqlScriptOnFile(sample + QStringLiteral("/QUBA_8/BASE/ARQ2014/QUBA2014.FDB"),
                           QStringLiteral("UPDATE DESPES SET VADEM = VADEM + 12.34 WHERE PKEMP = (SELECT MIN(PKEMP) "
                                          "FROM DESPES WHERE NEMPG = '%1' AND VADEM > 0);")
                               .arg(number));
        // The second run gives the history two EMP runs, and its output overwrites the file in the
        // output folder.
        QTest::mouseClick(child<QPushButton>(&w, "gerar"), Qt::LeftButton);
        dialogs.boxes.clear();

        int rows = -1;
        QString compared;
        QString withFolder;
        // The runner receives each dialog instead of the window running it itself. FrmHistorico is
        // driven from here, and each FrmComparacao is captured.
        w.setWindowRunner([&](QDialog* d) {
            if (d->objectName() == QLatin1String("FrmComparacao")) {
                const QString text = child<QPlainTextEdit>(d, "MemoComparacao")->toPlainText();
                (compared.isEmpty() ? compared : withFolder) = text;
                d->show();
                screenshot(d, QStringLiteral("history-comparison"));
                return;
            }
            if (d->objectName() != QLatin1String("FrmHistorico"))
                return;
            d->show();
            auto* list = child<QTreeWidget>(d, "lstHistorico");
            rows = list->topLevelItemCount();
            screenshot(d, QStringLiteral("history"));
            // The newest is selected: compared with the run before it.
            auto* annex = child<QComboBox>(d, "cbAnexoComparar");
            // The newest run is selected, so Comparar compares it with the run before it.
            QCOMPARE(annex->currentData().toString(), QStringLiteral("EMP"));
            child<QPushButton>(d, "BtnComparar")->click();
            // The folder picker is answered with the output folder, which holds the second run's
            // file, so no difference is expected.
            dialogs.folders = {out};
            child<QPushButton>(d, "BtnCompararPasta")->click();
            // A filter that leaves nothing disables the comparison.
            child<QComboBox>(d, "cbBimestre")->setCurrentIndex(2);
            QCOMPARE(list->topLevelItemCount(), 0);
            QVERIFY(!child<QPushButton>(d, "BtnComparar")->isEnabled());
        });
        child<QPushButton>(&w, "historico")->click();
        QCOMPARE(rows, 2);
        QVERIFY2(compared.contains(number), qPrintable(compared));
        QVERIFY2(compared.contains(QStringLiteral("(diferença +12,34)")), qPrintable(compared));
        // Exactly one record is marked changed: the commitment updated above.
        QCOMPARE(compared.count(QStringLiteral("Alterado")), 1);
        QVERIFY2(withFolder.contains(QStringLiteral("Nenhuma diferença")), qPrintable(withFolder));
        // The only message box shown was the folder question from the folder comparison.
        QCOMPARE(dialogs.boxes.size(), 1); // only the folder to compare with was asked
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
