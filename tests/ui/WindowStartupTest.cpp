// What the main window does when it is first shown, on throw-away installations:
// the court revenue table check, the previous year's database, the entity list.
#include "FixtureInstallation.h"
#include "RecordingDialogs.h"
#include "app/Session.h"
#include "ui/shell/MainWindow.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

using namespace tcezq;
using tcezq::test::FixtureInstallation;
using tcezq::test::RecordingDialogs;

namespace {

// Lists a combo box's items in order, so a whole list compares at once.
QStringList itemsOf(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

    // Shows the window on the installation and waits for the start-up to end.
    struct Shown {
        // The session and dialogs are declared before the window, so they are built first and
        // destroyed after the window that receives them.
        Session session;
        RecordingDialogs dialogs;
        MainWindow window;
        explicit Shown(const FixtureInstallation& fx) : session(fx.programFolder()), window(session, dialogs)
        {
            window.show();
            // A start-up that never ends only warns; the checks that follow then fail with their
            // own messages.
            if (!QTest::qWaitFor([this] { return window.startupDone(); }))
                qWarning("start-up did not finish");
        }
        QComboBox* cbent() { return window.findChild<QComboBox*>("cbent"); }
    };

    // Both years' databases (the fixture makes them), the court revenue documents,
    // then the data.
    static void completeInstallation(FixtureInstallation& fx, const QString& data2014 = {})
    {
        // An empty string runs no SQL, leaving the 2014 database without rows.
        if (!data2014.isEmpty()) fx.runSql(2014, data2014);
        fx.writeCourtRevenueDocuments();
    }

private slots:
    // Start-up replaces this name when it reads data, so each test starts from the same name and
    // can see whether it was replaced.
    void init() { QGuiApplication::setApplicationDisplayName("TCEZQ8_2012"); }

    void completeInstallationStartsQuietly()
    {
        FixtureInstallation fx(2014);
        completeInstallation(fx);
        Shown s(fx);
        QVERIFY(s.dialogs.boxes.isEmpty());
        QCOMPARE(s.dialogs.quitRequests, 0);
        QVERIFY(s.window.hasData());
        QVERIFY(s.window.isVisible());
        QCOMPARE(QGuiApplication::applicationDisplayName(), QString("TCE/ZQ (Vrs: 8.0.0.1)"));
        QCOMPARE(s.window.findChild<QLabel*>("Exerc")->text(), QString("Exerc.: 2014"));
        // A quiet start-up leaves the second tab of PgArquivos and the generation panel hidden.
        QVERIFY(!s.window.findChild<QTabWidget*>("PgArquivos")->isTabVisible(1));
        QVERIFY(s.window.findChild<QWidget*>("PnGerar")->isHidden());
    }

    void entityList_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("items");
        // With no entities the list still holds the consolidated entry.
        QTest::newRow("no entities") << QString() << QStringList{"0000 - CONSOLIDADO"};
        QTest::newRow("entity 7")
            << "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (7, 'FUNDO DE PREVIDÊNCIA DE VALE QUIETO')"
            << QStringList{"0000 - CONSOLIDADO", "0007 - FUNDO DE PREVIDÊNCIA DE VALE QUIETO"};
        // Codes are padded to four digits, so 7 shows as "0007"; 1234 is unchanged and 12345 keeps
        // all five digits.
        QTest::newRow("four and five digits")
            << "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1234, 'CÂMARA');"
               "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (12345, 'AUTARQUIA')"
            << QStringList{"0000 - CONSOLIDADO", "1234 - CÂMARA", "12345 - AUTARQUIA"};
    }
    void entityList()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, items);
        FixtureInstallation fx(2014);
        completeInstallation(fx, data);
        Shown s(fx);
        QCOMPARE(itemsOf(s.cbent()), items);
        // The consolidated entry is selected first.
        QCOMPARE(s.cbent()->currentIndex(), 0);
        QVERIFY(s.dialogs.boxes.isEmpty());
    }

    void missingCourtRevenueTableEndsTheProgram()
    {
        FixtureInstallation fx(2014);
        fx.runSql(2014, "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
        // A second session on the same folder only resolves the TD folder to build the expected
        // message.
        Session probe(fx.programFolder());
        const QString dir = probe.resolve("TD");
        QVERIFY(dir.endsWith("TABDEF\\"));

        // The court revenue documents are never written here, so the table file is missing.
        Shown s(fx);
        QCOMPARE(s.dialogs.boxes.size(), 1);
        const auto& box = s.dialogs.boxes[0];
        QCOMPARE(box.icon, MsgIcon::Warning);
        QCOMPARE(box.title, QString("Atenção"));
        QCOMPARE(box.text, "Arquivo " + dir + "CODRE_TCE_ZQ.XML não Encontrado!!!" + "\r"
                               + "O Sistema será Finalizado!!!");
        // Ending the program shows up as one recorded quit request, so the window can still be
        // inspected.
        QCOMPARE(s.dialogs.quitRequests, 1);
        // The remaining steps still run before the program ends.
        QCOMPARE(itemsOf(s.cbent()), QStringList({"0000 - CONSOLIDADO", "0001 - PREFEITURA"}));
    }

    void missingPreviousYearIsOnlyReported()
    {
        FixtureInstallation fx(2014);
        // Only the 2013 database goes; 2014 stays and receives the entity.
        fx.removeDatabase(2013);
        fx.runSql(2014, "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'CÂMARA')");
        fx.writeCourtRevenueDocuments();
        Shown s(fx);
        QCOMPARE(s.dialogs.boxes.size(), 1);
        QCOMPARE(s.dialogs.boxes[0].icon, MsgIcon::Information);
        QCOMPARE(s.dialogs.boxes[0].text,
                 QString("Não existe base do Exercício Anterior, algumas importações não poderão ser efetuadas!!!"));
        QCOMPARE(s.dialogs.quitRequests, 0);
        QVERIFY(s.window.hasData());
        QCOMPARE(itemsOf(s.cbent()), QStringList({"0000 - CONSOLIDADO", "0003 - CÂMARA"}));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QString("TCE/ZQ (Vrs: 8.0.0.1)"));
    }

    void unreachableCurrentYearLeavesTheWindowOpenWithoutData()
    {
        FixtureInstallation fx(2014);
        // Without the 2014 database the start-up shows one error, requests no quit, fills no
        // entity list and leaves the display name set in init.
        fx.removeDatabase(2014);
        fx.writeCourtRevenueDocuments();
        Shown s(fx);
        QCOMPARE(s.dialogs.boxes.size(), 1);
        const auto& box = s.dialogs.boxes[0];
        QCOMPARE(box.icon, MsgIcon::Error);
        QCOMPARE(box.title, QString("Erro"));
        // The error text is checked only for being present.
        QVERIFY(!box.text.isEmpty());
        QCOMPARE(s.dialogs.quitRequests, 0);
        QVERIFY(s.window.isVisible());
        QVERIFY(!s.window.hasData());
        QCOMPARE(s.cbent()->count(), 0);
        QCOMPARE(QGuiApplication::applicationDisplayName(), QString("TCEZQ8_2012"));
    }

    void startupRunsOnlyOnFirstShow()
    {
        FixtureInstallation fx(2014);
        fx.removeDatabase(2013);
        fx.writeCourtRevenueDocuments();
        Shown s(fx);
        QCOMPARE(s.dialogs.boxes.size(), 1); // the previous year is missing
        // Hiding and showing, then minimising and restoring, each show the window again; the box
        // count staying at one proves the start-up steps ran once.
        s.window.hide();
        s.window.show();
        // The pauses let any queued start-up work run before the count is read.
        QTest::qWait(50);
        s.window.showMinimized();
        s.window.showNormal();
        QTest::qWait(50);
        QCOMPARE(s.dialogs.boxes.size(), 1);
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test.
QTEST_MAIN(TestStartup)
#include "WindowStartupTest.moc"
