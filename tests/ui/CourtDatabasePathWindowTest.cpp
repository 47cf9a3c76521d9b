// The path window CourtDatabasePathWindow: a path where no file exists is written only when the
// person confirms it; Enter confirms; closing with a path typed and not written asks.
#include "EntryHelpers.h"
#include "FixtureInstallation.h"
#include "RecordingDialogs.h"
#include "WindowHelpers.h"
#include "app/IniFile.h"
#include "app/Session.h"
#include "ui/maintenance/CourtDatabasePathWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// kSection repeats the year and the CGC of the client row that kClient inserts, and the tests read
// and write the database path under that section and kKey.
const QString kClient = QStringLiteral(
    "INSERT INTO CADCLI (ID, EMPRESA, MEXER, CGC) VALUES (1, 1, '2014', '12.345.678/0001-95');");
const QString kSection = QStringLiteral("KELU2014 12.345.678/0001-95");
const QString kKey = QStringLiteral("Caminho");

} // namespace

class TestImpKelu : public QObject {
    Q_OBJECT
    std::unique_ptr<FixtureInstallation> fx;
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<Session> session;
    std::unique_ptr<CourtDatabasePathWindow> w;
    QString existing;   // a Kelu.mdb that exists

    // The ini file is read again on each call, so the result is what the window actually wrote to
    // disk, not anything the window holds in memory.
    QString written() const { return IniFile(fx->iniPath()).value(kSection, kKey); }
    QPushButton* confirm() const { return child<QPushButton>(w.get(), "BtnConfirmar"); }

private slots:
    void init()
    {
        // The database and the ini entry come before the session and the window. The window then
        // opens on a path whose file exists, and each test starts from that written path.
        fx = std::make_unique<FixtureInstallation>(2014);
        fx->createDatabase(2014, kClient);
        existing = fx->root() + QStringLiteral("/Kelu.mdb");
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        IniFile(fx->iniPath()).setValue(kSection, kKey, existing);
        dialogs = std::make_unique<RecordingDialogs>();
        session = std::make_unique<Session>(fx->programFolder());
        session->connectCurrent(*dialogs);
        w = std::make_unique<CourtDatabasePathWindow>(*session, *dialogs);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The window is made active so that the key clicks sent to its path box reach it.
        QApplication::setActiveWindow(w.get());
    }
    void cleanup()
    {
        // The objects are destroyed in reverse order of creation: the window was built from the
        // session and the dialogs, and the session from the fixture's folder.
        w.reset();
        session.reset();
        dialogs.reset();
        fx.reset();
    }

    void aMissingFileIsWrittenOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("Não") << false;
        QTest::newRow("Sim") << true;
    }
    void aMissingFileIsWrittenOnlyWhenConfirmed()
    {
        QFETCH(bool, keep);
        const QString missing = fx->root() + QStringLiteral("/nada/Kelu.mdb");
        typeOver(w->pathBox(), missing);
        // The recorded dialogs answer the window's question with keep: false declines and true
        // accepts.
        dialogs->answers = {keep};
        clickButton(confirm());
        QCOMPARE(dialogs->boxes.first().title, QString("Atenção"));
        QVERIFY(dialogs->boxes.first().question);
        QCOMPARE(dialogs->boxes.first().text,
                 "O arquivo do Kelu não foi encontrado:\r" + missing + "\rDeseja gravar o caminho assim mesmo?");
        // Declining leaves the path init wrote. Accepting adds a second message after the
        // question, which is why two texts are counted against one.
        QCOMPARE(written(), keep ? missing : existing);
        QCOMPARE(dialogs->texts().size(), keep ? 2 : 1);
        QCOMPARE(w->pathBox()->text(), missing);   // what was typed stays
    }

    void enterConfirmsAnExistingFileWithoutAQuestion()
    {
        const QString other = fx->root() + QStringLiteral("/outro.mdb");
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        typeOver(w->pathBox(), other);
        QTest::keyClick(w->pathBox(), Qt::Key_Return);
        QCOMPARE(dialogs->texts(), QStringList{"Caminho gravado com sucesso!!!"});
        QCOMPARE(written(), other);
    }

    void closingWithATypedPathAsks()
    {
        typeOver(w->pathBox(), existing + QStringLiteral("x"));
        // Cancel is answered to the question that Escape raises, so the window stays open. No is
        // answered when it closes, so it closes without writing and the ini keeps the existing
        // path.
        dialogs->threeWay = {YesNoCancel::Cancel};
        QTest::keyClick(w->pathBox(), Qt::Key_Escape);
        QCOMPARE(dialogs->texts(), QStringList{"Deseja gravar as alterações?"});
        QVERIFY(w->isVisible());
        dialogs->threeWay = {YesNoCancel::No};
        w->close();
        QVERIFY(!w->isVisible());
        QCOMPARE(written(), existing);
    }
};

QTEST_MAIN(TestImpKelu)
#include "CourtDatabasePathWindowTest.moc"
