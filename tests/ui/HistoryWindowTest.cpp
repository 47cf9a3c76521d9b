// "&Histórico...": two runs of the commitments file from the window, one commitment
// amount changed in between, are both listed; "&Comparar" shows the one changed
// record with its field and difference, and the comparison with the output folder
// finds nothing changed. A run that did not finish says so, a folder whose manifest
// cannot be read is listed as damaged, "&Verificar" names every archived file that no
// longer agrees with its manifest, and such a run is not compared.
#include "RecordingDialogs.h"
#include "RegistryWindowFixture.h"
#include "sample/SampleInstallation.h"
#include "WindowHelpers.h"
#include "app/Session.h"
#include "archive/RunArchive.h"
#include "ui/history/HistoryWindow.h"
#include "schema/AccountingDatabase.h"
#include "ui/shell/MainWindow.h"

#include <QCheckBox>
#include <QLabel>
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

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    // Runs the commitments file twice from the main window with one amount changed in between,
    // then drives the history window through the window runner and checks its results only after
    // the window closes.
    void twoRunsAreListedAndCompared()
    {
        QTemporaryDir root;
        const QString sample = root.filePath(QStringLiteral("exemplo"));
        // The sample installation and the output folder both live under root, so everything the
        // runs write is removed with the temporary folder.
        buildSampleInstallation(sample, 1);
        const QString out = root.filePath(QStringLiteral("saida"));
        QVERIFY(QDir().mkpath(out));

        RecordingDialogs dialogs;
        Session session(sample + QLatin1Char('/'));
        MainWindow w(session, dialogs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Waits for startup to finish before any panel button is touched.
        QVERIFY(QTest::qWaitFor([&] { return w.startupDone(); }));
        child<QToolButton>(&w, "SmGeraTXT")->click();
        // The folder answer is queued before the click that asks for a destination folder.
        dialogs.folders = {out};
        child<QAbstractButton>(&w, "pesp")->click();
        child<QCheckBox>(&w, "rbempbbaa")->setChecked(true);
        // First run, written into out.
        QTest::mouseClick(child<QPushButton>(&w, "gerar"), Qt::LeftButton);

        // The first commitment of the file grows by R$ 12,34.
        QFile emp(QDir(out).filePath(QStringLiteral("EMP0114.TXT")));
        QVERIFY(emp.open(QIODevice::ReadOnly));
        QString number;
        // The first line that starts with '1' is taken as the first commitment record, and
        // characters 7 to 18 of it (12 of them, trimmed) as its number.
        for (const QByteArray& line : emp.readAll().split('\n'))
            if (line.startsWith('1')) {
                number = QString::fromLatin1(line.mid(7, 12)).trimmed();
                break;
            }
        emp.close();
        // Without a number the update below would match no row and the second run would equal the
        // first.
        QVERIFY(!number.isEmpty());
        // Ends the session's open transaction before a separate script writes the same database
        // file, so the second run reads the changed amount.
        session.accountingDb().commit();
        // Adds 12.34 to the row with the lowest PKEMP among that number's rows with a positive
        // VADEM, so exactly one record differs between the runs.
        runSqlScriptOnFile(sample + QStringLiteral("/QUBA_8/BASE/ARQ2014/QUBA2014.FDB"),
                           QStringLiteral("UPDATE DESPES SET VADEM = VADEM + 12.34 WHERE PKEMP = (SELECT MIN(PKEMP) "
                                          "FROM DESPES WHERE NEMPG = '%1' AND VADEM > 0);")
                               .arg(number));
        // The second run overwrites the files in out, so out then matches the newest archived run.
        QTest::mouseClick(child<QPushButton>(&w, "gerar"), Qt::LeftButton);
        // Cleared so that the count at the end covers only boxes raised from the history window.
        dialogs.boxes.clear();

        // Starts at -1 so a runner that is never called fails the count check.
        int rows = -1;
        QString compared;
        QString withFolder;
        // The runner is called for the history window and again for each comparison window opened
        // from inside it.
        w.setWindowRunner([&](QDialog* d) {
            if (d->objectName() == QLatin1String("FrmComparacao")) {
                const QString text = child<QPlainTextEdit>(d, "MemoComparacao")->toPlainText();
                (compared.isEmpty() ? compared : withFolder) = text;
                d->show();
                screenshot(d, QStringLiteral("history-comparison"));
                return;
            }
            // Any other dialog is left unhandled.
            if (d->objectName() != QLatin1String("FrmHistorico"))
                return;
            d->show();
            auto* list = child<QTreeWidget>(d, "lstHistorico");
            rows = list->topLevelItemCount();
            screenshot(d, QStringLiteral("history"));
            // The newest is selected: compared with the run before it.
            auto* annex = child<QComboBox>(d, "cbAnexoComparar");
            QCOMPARE(annex->currentData().toString(), QStringLiteral("EMP"));
            child<QPushButton>(d, "BtnComparar")->click();
            // Queued again because the folder comparison asks for a folder before comparing.
            dialogs.folders = {out};
            child<QPushButton>(d, "BtnCompararPasta")->click();
            // A filter that leaves nothing disables the comparison.
            child<QComboBox>(d, "cbBimestre")->setCurrentIndex(2);
            QCOMPARE(list->topLevelItemCount(), 0);
            QVERIFY(!child<QPushButton>(d, "BtnComparar")->isEnabled());
        });
        child<QPushButton>(&w, "historico")->click();
        // One row per run.
        QCOMPARE(rows, 2);
        QVERIFY2(compared.contains(number), qPrintable(compared));
        // The 12.34 added by the update is reported with a decimal comma and a sign.
        QVERIFY2(compared.contains(QStringLiteral("(diferença +12,34)")), qPrintable(compared));
        QCOMPARE(compared.count(QStringLiteral("Alterado")), 1);
        // out holds the second run's files, so comparing it with the newest run finds nothing
        // changed.
        QVERIFY2(withFolder.contains(QStringLiteral("Nenhuma diferença")), qPrintable(withFolder));
        QCOMPARE(dialogs.boxes.size(), 1); // only the folder to compare with was asked
    }

    // Builds an archive by hand: a finished run, an interrupted copy of it whose file is then
    // altered, and a folder with no manifest.
    void verifyNamesAlteredFilesAndDamagedFolders()
    {
        QTemporaryDir source;
        QTemporaryDir root;
        QFile emp(source.filePath(QStringLiteral("EMP0114.TXT")));
        QVERIFY(emp.open(QIODevice::WriteOnly));
        // A two-line file; the expected line count of 2 is checked against 3 after the append
        // below.
        emp.write("0EMPENHOS\r\n9 2\r\n");
        emp.close();
        const archive::RunArchive store(root.path());
        const QDateTime t0(QDate(2026, 12, 13), QTime(9, 30, 12));
        archive::ArchivedRun run;
        run.exercise = QStringLiteral("2014");
        run.bimester = 1;
        run.courtCode = QStringLiteral("1001");
        run.scope = QStringLiteral("0000 - CONSOLIDADO");
        run.annexes = {QStringLiteral("EMP"), QStringLiteral("REC")};
        archive::ArchivedFile file;
        file.annex = QStringLiteral("EMP");
        file.name = QStringLiteral("EMP0114.TXT");
        run.files << file;
        run.started = t0;
        const archive::ArchivedRun finished = store.store(run, source.path());
        // The same run is stored a second time, 60 seconds later and marked interrupted, so it is
        // listed first.
        run.started = t0.addSecs(60);
        run.ending = archive::RunEnding::Interrupted;
        const archive::ArchivedRun interrupted = store.store(run, source.path());
        QVERIFY(!finished.id.isEmpty() && !interrupted.id.isEmpty());
        // The interrupted run's copy altered; a folder left without a manifest.
        QFile copy(QDir(interrupted.folder).filePath(QStringLiteral("EMP0114.TXT")));
        // Appending one line changes both the file's hash and its line count, from 2 to 3.
        QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Append));
        copy.write("9 3\r\n");
        copy.close();
        // An empty folder has no manifest, so it must be listed as damaged.
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("20261213-100000-B01-1001")));

        RecordingDialogs dialogs;
        HistoryWindow history(root.path(), dialogs);
        QString verification;
        QStringList shown;
        // Every opened dialog is recorded, which later proves that only the verification window
        // opened, and that the refused comparison opened none.
        history.setWindowRunner([&](QDialog* d) {
            shown << d->objectName();
            if (d->objectName() != QLatin1String("FrmVerificacao"))
                return;
            verification = child<QPlainTextEdit>(d, "MemoVerificacao")->toPlainText();
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            screenshot(d, QStringLiteral("history-verification"));
        });
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        screenshot(&history, QStringLiteral("history-damaged"));

        QTreeWidget* list = history.list();
        QCOMPARE(list->topLevelItemCount(), 3);
        // Column 7 holds the run id, or the folder name for a damaged folder, and column 6 holds
        // the status.
        QCOMPARE(list->topLevelItem(0)->text(7), interrupted.id);
        QCOMPARE(list->topLevelItem(0)->text(6), QStringLiteral("interrompida"));
        QCOMPARE(list->topLevelItem(1)->text(6), QStringLiteral("concluída"));
        // The damaged folder is listed after both runs.
        QCOMPARE(list->topLevelItem(2)->text(7), QStringLiteral("20261213-100000-B01-1001"));
        QCOMPARE(list->topLevelItem(2)->text(6), QStringLiteral("sem manifesto"));
        // The damaged folder is counted apart from the two runs.
        QCOMPARE(child<QLabel>(&history, "LblQuantidade")->text(), QStringLiteral("2 gerações, 1 pasta danificada"));
        // The damaged folder is shown, not chosen.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->topLevelItem(2)).center());
        QVERIFY(!list->topLevelItem(2)->isSelected());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->topLevelItem(0)).center());
        // Selecting the interrupted run makes the verification cover it.
        QVERIFY(list->topLevelItem(0)->isSelected());

        QTest::mouseClick(history.verifyButton(), Qt::LeftButton);
        QCOMPARE(shown, QStringList{QStringLiteral("FrmVerificacao")});
        // arg(id, -28) left-aligns the id in 28 columns; the damaged folder's 24-character name
        // gets 4 spaces of padding plus the two-space separator, the 6 spaces at the check further
        // down.
        QVERIFY2(verification.contains(QStringLiteral("%1  EMP0114.TXT: SHA-256 esperado ").arg(interrupted.id, -28)),
                 qPrintable(verification));
        QVERIFY2(verification.contains(QStringLiteral("%1  EMP0114.TXT: linhas: esperado 2, encontrado 3")
                                           .arg(interrupted.id, -28)),
                 qPrintable(verification));
        QVERIFY2(verification.contains(QStringLiteral("20261213-100000-B01-1001      manifesto.json: sem manifesto")),
                 qPrintable(verification));
        // The untouched run produces no line in the report.
        QVERIFY2(!verification.contains(finished.id), qPrintable(verification));
        QVERIFY2(verification.endsWith(QStringLiteral("Histórico verificado: 2 gerações, 2 arquivos; 4 divergências.")),
                 qPrintable(verification));

        // The altered run is refused for comparison, with the file named.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->topLevelItem(0)).center());
        QCOMPARE(history.compareAnnex()->currentData().toString(), QStringLiteral("EMP"));
        dialogs.boxes.clear();
        shown.clear();
        // The comparison is refused before any comparison window is created.
        QTest::mouseClick(history.compareButton(), Qt::LeftButton);
        QVERIFY(shown.isEmpty());
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].title, QStringLiteral("Atenção"));
        // The warning names the run and, after a \r separator, the first mismatch of its file.
        QVERIFY2(dialogs.boxes[0].text.startsWith(
                     QStringLiteral("A geração %1 não confere com o seu manifesto e não pode ser comparada:\r"
                                    "EMP0114.TXT: SHA-256 esperado ")
                         .arg(interrupted.id)),
                 qPrintable(dialogs.boxes[0].text));
    }
};

QTEST_MAIN(TestHistory)
#include "HistoryWindowTest.moc"
