// "Painel do Exercício" from "Histórico de Gerações": opened by its button, it draws the
// archived revenue files of two bimesters and a click on a bar shows that bimester's
// figures beside the charts; an empty archive shows its message and no chart.
#include "RecordingDialogs.h"
#include "RegistryWindowFixture.h"
#include "WindowHelpers.h"
#include "archive/RunArchive.h"
#include "charts/ExerciseCharts.h"
#include "ui/history/ExercisePanelWindow.h"
#include "ui/history/HistoryWindow.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Amounts are cents padded to 14 digits: 200000 becomes "00000000200000".
QByteArray money(qint64 cents)
{
    return QByteArray::number(cents).rightJustified(14, '0');
}

QByteArray sequence(int n)
{
    return QByteArray::number(n).rightJustified(10, '0');
}

// A revenue file of one revenue line: forecast, updated forecast, realised in the
// bimester and to date.
QByteArray revenueFile(int bimester, qint64 forecast, qint64 updated, qint64 realized, qint64 toDate)
{
    // The bimester is two digits, so 2 becomes "02".
    const QByteArray bim = QByteArray::number(bimester).rightJustified(2, '0');
    // Header, detail and trailer are each 160 characters before CRLF. The trailer, for instance,
    // is "9" plus 149 spaces (150) plus a 10-digit sequence.
    QByteArray text = "0RECEITA   2014" + bim + "O10:00:0001/03/20141001" + QByteArray("PREFEITURA").leftJustified(100)
        + QByteArray(10, ' ') + sequence(1) + "\r\n";
    text += "2 11120000 " + money(forecast) + money(updated) + money(realized) + money(toDate) + "100"
        + QByteArray(80, ' ') + sequence(2) + "\r\n";
    text += "9" + QByteArray(149, ' ') + sequence(3) + "\r\n";
    return text;
}

void archiveRevenue(const QString& archiveFolder, int bimester, qint64 realized, qint64 toDate,
                    const QString& courtCode = QStringLiteral("1001"), const QString& scope = QStringLiteral("0000 - CONSOLIDADO"))
{
    QTemporaryDir source;
    // For bimester 2 the name is REC0214S.TXT, the name the figures later cite.
    const QString name = QStringLiteral("REC%1%2S.TXT").arg(bimester, 2, 10, QLatin1Char('0')).arg(14);
    QFile file(QDir(source.path()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Forecast and updated forecast are the same in every file. 1250000 cents is the R$ 12.500,00
    // expected in the figures.
    file.write(revenueFile(bimester, 1200000, 1250000, realized, toDate));
    file.close();
    archive::ArchivedRun run;
    run.exercise = QStringLiteral("2014");
    run.bimester = bimester;
    run.courtCode = courtCode;
    run.scope = scope;
    run.annexes = {QStringLiteral("REC")};
    // Runs for court 1001 start at hour 9, others at hour 10, and the minute is the bimester.
    // Bimester 2 of 1001 starts at 09:02, the "090200-B02-1001" in the expected text, and the
    // chamber's run at 10:02 is newer.
    run.started = QDateTime(QDate(2026, 12, 13), QTime(courtCode == QLatin1String("1001") ? 9 : 10, bimester));
    archive::ArchivedFile f;
    f.annex = QStringLiteral("REC");
    f.name = name;
    run.files << f;
    QString error;
    // An empty id from store means the run was not archived, and error says why.
    QVERIFY2(!archive::RunArchive(archiveFolder).store(run, source.path(), &error).id.isEmpty(), qPrintable(error));
}

// Where a person clicks the bar of set in category index: the middle of the bar, in
// the chart view's viewport.
QPoint barCentre(QChartView* view, QBarSeries* series, QBarSet* set, int index)
{
    // Bars of one category share barWidth centred on the index, each set taking barWidth/sets.
    // With barWidth 0.6, 3 sets, k 1 and index 1, width is 0.2 and x = 1 − 0.3 + 1.5·0.2 = 1.0.
    // The y is half the bar's value, and the point goes chart, then scene, then viewport.
    const int sets = series->count();
    const int k = series->barSets().indexOf(set);
    const qreal width = series->barWidth() / sets;
    const qreal x = index - series->barWidth() / 2 + (k + 0.5) * width;
    const QPointF inChart = view->chart()->mapToPosition(QPointF(x, set->at(index) / 2), series);
    return view->mapFromScene(view->chart()->mapToScene(inChart));
}

} // namespace

class TestExercisePanel : public QObject {
    Q_OBJECT
private slots:
    void aClickedBarShowsItsBimestersFigures()
    {
        QTemporaryDir root;
        // The to-date figure of bimester 2 is 123456 + 200000 = 323456, the R$ 3.234,56 expected
        // below.
        archiveRevenue(root.path(), 1, 123456, 123456);
        archiveRevenue(root.path(), 2, 200000, 323456);
        // The chamber's run is newer; its revenue is shown only when its code is chosen.
        archiveRevenue(root.path(), 2, 70000, 70000, QStringLiteral("1002"), QStringLiteral("0002 - CAMARA"));

        RecordingDialogs dialogs;
        HistoryWindow history(root.path(), dialogs);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        QString figures;
        QStringList comboTexts;
        bool opened = false;
        // The runner is handed each dialog the history window opens, so the test drives the panel
        // in its place. Only the dialog named FrmPainel is handled.
        history.setWindowRunner([&](QDialog* d) {
            if (d->objectName() != QLatin1String("FrmPainel"))
                return;
            opened = true;
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            auto* orgao = child<QComboBox>(d, "cbOrgao");
            comboTexts << child<QComboBox>(d, "cbExercicio")->currentText() << orgao->currentText();
            QVERIFY(!child<QLabel>(d, "LblSemDados")->isVisible());
            auto* view = child<QChartView>(d, "ChartReceita");
            QVERIFY(view && view->isVisible());
            auto* bars = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
            QVERIFY(bars);
            QBarSet* realized = nullptr;
            for (QBarSet* set : bars->barSets())
                if (set->label() == QLatin1String("Realizada no bim."))
                    realized = set;
            QVERIFY(realized);
            // R$ 2.000,00 on an axis of thousands of reais (the updated forecast is R$ 12.500,00).
            QCOMPARE(realized->at(1), 2.0);
            const QList<QAbstractAxis*> axes = view->chart()->axes(Qt::Vertical);
            QCOMPARE(axes.size(), 1);
            QCOMPARE(axes.first()->titleText(), QStringLiteral("R$ mil"));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, barCentre(view, bars, realized, 1));
            figures = child<QLabel>(d, "LblFiguras")->text();
            screenshot(d, QStringLiteral("exercise-panel"));

            // The chamber, chosen from the keyboard: its own bars (R$ 700,00 in bimester 2, none
            // in bimester 1), in R$ mil.
            orgao->setFocus();
            // Down moves the combo to the chamber's entry, and the chart gets a new series object,
            // which the check below requires.
            QTest::keyClick(orgao, Qt::Key_Down);
            comboTexts << orgao->currentText();
            auto* chamber = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
            QVERIFY(chamber && chamber != bars);
            for (QBarSet* set : chamber->barSets())
                if (set->label() == QLatin1String("Realizada no bim."))
                    comboTexts << QString::number(set->at(0)) + QLatin1Char(' ') + QString::number(set->at(1));
        });
        QTest::mouseClick(child<QPushButton>(&history, "BtnPainel"), Qt::LeftButton);
        QVERIFY(opened);
        QCOMPARE(comboTexts, (QStringList{QStringLiteral("2014"), QStringLiteral("1001 - 0000 - CONSOLIDADO"),
                                          QStringLiteral("1002 - 0002 - CAMARA"), QStringLiteral("0 0.7")}));
        QVERIFY2(figures.contains(QStringLiteral("Receita — 2º bimestre de 2014")), qPrintable(figures));
        QVERIFY2(figures.contains(QStringLiteral("<b>Receita realizada no bimestre: R$ 2.000,00</b>")),
                 qPrintable(figures));
        QVERIFY2(figures.contains(QStringLiteral("Receita realizada até o bimestre: R$ 3.234,56")),
                 qPrintable(figures));
        QVERIFY2(figures.contains(QStringLiteral("Receita: previsão atualizada do exercício: R$ 12.500,00")),
                 qPrintable(figures));
        QVERIFY2(figures.contains(QStringLiteral("REC0214S.TXT (original 20261213-090200-B02-1001)")),
                 qPrintable(figures));
    }

    void anEmptyArchiveSaysSoInsteadOfDrawing()
    {
        QTemporaryDir root;
        RecordingDialogs dialogs;
        HistoryWindow history(root.path(), dialogs);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        QString message;
        bool chartsShown = true;
        // This runner handles whatever dialog the button opens, since an empty archive should
        // still open the panel.
        history.setWindowRunner([&](QDialog* d) {
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            auto* label = child<QLabel>(d, "LblSemDados");
            message = label->isVisible() ? label->text() : QString();
            chartsShown = child<QChartView>(d, "ChartReceita")->isVisible();
            screenshot(d, QStringLiteral("exercise-panel-empty"));
        });
        QTest::mouseClick(child<QPushButton>(&history, "BtnPainel"), Qt::LeftButton);
        QVERIFY(!chartsShown);
        // The message names the archive folder with the platform's native separators.
        QCOMPARE(message, QStringLiteral("Nenhuma geração guardada no histórico (%1): o painel mostra os arquivos que "
                                         "as gerações guardam. Gere os arquivos de um bimestre e abra o painel de novo.")
                              .arg(QDir::toNativeSeparators(root.path())));
    }
};

QTEST_MAIN(TestExercisePanel)
#include "ExercisePanelWindowTest.moc"
