// The window's side of the court-database imports: the please-wait window, the Annex
// 03 choice box, the path window CourtDatabasePathWindow, and the import boxes of the panel
// driving the imports of a run.
#include "ModalWindows.h"
#include "RecordingDialogs.h"
#include "WindowHelpers.h"
#include "FixtureInstallation.h"

#include "schema/AccountingDatabase.h"
#include "schema/CourtDatabaseFile.h"
#include "app/IniFile.h"
#include "app/Session.h"
#include "courtdb/ImportPreconditions.h"
#include "platform/DataPacket.h"
#include "ui/panel/GenerationPanel.h"
#include "ui/maintenance/CourtDatabasePathWindow.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/QtDialogs.h"
#include "ui/widgets/WaitWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Inserts one client and its company; the CGC here is the one kSection carries.
const QString kClient = QStringLiteral(
    "INSERT INTO CADCLI (ID, EMPRESA, MEXER, CGC) VALUES (1, 1, '2014', '12.345.678/0001-95');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA MUNICIPAL DE VALE QUIETO', '0101');");
// The INI section under which the court database path of this client is read and written.
const QString kSection = QStringLiteral("KELU2014 12.345.678/0001-95");

} // namespace

// Tests the wait window, the two-option choice box, the court database path window and the import
// boxes of the generation panel.
class TestImports : public QObject {
    Q_OBJECT
private slots:
    void waitWindowLooksAndLivesAsOneStep()
    {
        QtWaitNotice notice;
        notice.begin(QStringLiteral("Importando Anx.05"));
        // QPointer turns null once the window is destroyed, so its state after end() shows whether
        // end() deleted it.
        QPointer<WaitWindow> first = notice.current();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(first->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(first->size(), QSize(187, 45));
        // 220/255 is about 0.863; a tolerance of 0.01 allows for rounding in the stored opacity.
        QVERIFY(qAbs(first->windowOpacity() - 220.0 / 255.0) < 0.01);
        QCOMPARE(first->windowTitle(), QStringLiteral("Importando Anx.05"));
        QCOMPARE(first->caption()->text(), QStringLiteral("Aguarde..."));
        QVERIFY(first->caption()->font().bold());
        QCOMPARE(first->caption()->font().pointSize(), 13);
        QCOMPARE(first->progress()->height(), 2);
        QVERIFY(!first->progress()->isVisible());
        notice.end();
        // end() destroys the window at once, not on a later event loop pass.
        QVERIFY(first.isNull());
        QVERIFY(!notice.current());

        // A second step gets a window of its own.
        notice.begin(QStringLiteral("Importando Anx.06"));
        QPointer<WaitWindow> second = notice.current();
        QVERIFY(second);
        QCOMPARE(second->windowTitle(), QStringLiteral("Importando Anx.06"));
        // A begin while a window is open replaces it, and the earlier window is destroyed.
        notice.begin(QStringLiteral("Importando Anx.07"));
        QVERIFY(second.isNull());
        notice.end();
        QVERIFY(!notice.current());
    }

    void choiceBoxOffersTheTwoSources_data()
    {
        QTest::addColumn<int>("press");   // 0, 1: that button; -1: Escape
        QTest::newRow("printed") << 0;
        QTest::newRow("typed") << 1;
        QTest::newRow("closed") << -1;
    }
    void choiceBoxOffersTheTwoSources()
    {
        QFETCH(int, press);
        QtDialogs dialogs;
        QStringList captions;
        QString title, text;
        // hand stays true only if every button found shows the pointing hand, and narrow counts
        // the buttons narrower than 200 pixels.
        bool hand = true;
        int narrow = 0;
        // The callback inspects the message box while choose() waits in its modal loop, then
        // presses a button or Escape to end it.
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            for (const char* name : {"Option1", "Option2"}) {
                auto* b = box->findChild<QPushButton*>(QLatin1String(name));
                if (!b) continue;
                captions << b->text();
                hand = hand && b->cursor().shape() == Qt::PointingHandCursor;
                if (b->minimumWidth() < 200) ++narrow;
            }
            // press 0 and 1 click Option1 and Option2; Escape closes the box, and choose() returns
            // -1 for it.
            if (press >= 0)
                box->findChild<QPushButton*>(QStringLiteral("Option%1").arg(press + 1))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        const int chosen = dialogs.choose(
            QStringLiteral("Escolha uma das opções para o Exportação"),
            QStringLiteral("RCL - Relatório Impresso ou RCL Digitada de Exercício Anterior..."),
            {QStringLiteral("RCL - Relatório Impresso"), QStringLiteral("RCL - Exerc. Ant. Digitada na LC101")});
        QCOMPARE(chosen, press);
        QCOMPARE(title, QStringLiteral("Escolha uma das opções para o Exportação"));
        QCOMPARE(text, QStringLiteral("RCL - Relatório Impresso ou RCL Digitada de Exercício Anterior..."));
        QCOMPARE(captions, QStringList({"RCL - Relatório Impresso", "RCL - Exerc. Ant. Digitada na LC101"}));
        QVERIFY(hand);
        QCOMPARE(narrow, 0);
    }

    void pathWindowShowsAndWritesTheClientsPath()
    {
        FixtureInstallation fx(2014);
        fx.createDatabase(2014, kClient);
        // A stored path that the window must show on opening.
        IniFile(fx.iniPath()).setValue(kSection, QStringLiteral("Caminho"), QStringLiteral("C:\\KELU\\Kelu.mdb"));
        RecordingDialogs dialogs;
        Session session(fx.programFolder());
        session.connectCurrent(dialogs);
        CourtDatabasePathWindow window(session, dialogs);
        QCOMPARE(window.windowTitle(), QStringLiteral("Parâmetros de Importação para o Kelu"));
        QCOMPARE(child<QLabel>(&window, "PnTitulo")->text(), QStringLiteral("  Parâmetros de Importação para o Kelu"));
        QCOMPARE(child<QLabel>(&window, "LblCaminho")->text(), QStringLiteral("Caminho do Banco de Dados do Kelu"));
        QCOMPARE(window.pathBox()->text(), QStringLiteral("C:\\KELU\\Kelu.mdb"));

        // The chooser is replaced so Procurar needs no native file dialog; the chosen path comes
        // back with native separators.
        window.setFileChooser([](QWidget*) { return QStringLiteral("/dados/kelu/Kelu.mdb"); });
        child<QPushButton>(&window, "BtnProcurar")->click();
        QCOMPARE(window.pathBox()->text(), QDir::toNativeSeparators(QStringLiteral("/dados/kelu/Kelu.mdb")));
        dialogs.answers = {true};   // the file is not on this machine: written all the same
        child<QPushButton>(&window, "BtnConfirmar")->click();
        // The value written equals the box text, including its native separators.
        QCOMPARE(IniFile(fx.iniPath()).value(kSection, QStringLiteral("Caminho")), window.pathBox()->text());
        QCOMPARE(dialogs.texts().last(), QStringLiteral("Caminho gravado com sucesso!!!"));
        // The other sections are left alone.
        QCOMPARE(IniFile(fx.iniPath()).value(QStringLiteral("QUBA"), QStringLiteral("Ano")), QStringLiteral("2014"));

        window.show();
        child<QPushButton>(&window, "BtnCancelar")->click();
        QVERIFY(!window.isVisible());
        // Cancelar hides the window and sets its result to Rejected.
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    // Runs the panel with the Anexo 07 import box checked, first with no court database path, then
    // with a database and a document.
    void panelImportBoxesRunTheImports()
    {
        FixtureInstallation fx(2014);
        fx.createDatabase(2014, kClient);
        fx.writeCourtRevenueDocuments();
        RecordingDialogs dialogs;
        Session session(fx.programFolder());
        MainWindow w(session, dialogs);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(QTest::qWaitFor([&] { return w.startupDone(); }));
        QVERIFY(w.hasData());
        child<QToolButton>(&w, "SmGeraTXT")->click();
        QTemporaryDir out;
        // The output folder is typed with a trailing separator.
        w.panel()->folderBox()->setText(out.path() + QLatin1Char('/'));
        child<QCheckBox>(&w, "Imp7")->setChecked(true);
        dialogs.boxes.clear();

        // No court database named yet.
        dialogs.answers = {true};
        child<QPushButton>(&w, "gerar")->click();
        // value(1) is the second message box of the run and gives an empty string if there is
        // none.
        QCOMPARE(dialogs.texts().value(1),
                 QStringLiteral("Caminho do banco do Kelu não informado!!!Clique no botão \"Import.Kelu\" e informe!!!"));

        // With the court database and the document, the run fills the annex.
        const QString court = fx.root() + QStringLiteral("/Kelu.mdb");
        createCourtDatabase(court);
        IniFile(fx.iniPath()).setValue(kSection, QStringLiteral("Caminho"), court);
        // Twelve fields, but the row below fills only the first three, so the remaining amounts
        // keep their defaults.
        MemTable doc({FieldDef::string("tipoentidade", 1), FieldDef::string("nome", 50), FieldDef::floating("rp_ant"),
                      FieldDef::floating("rp_exer"), FieldDef::floating("rp_canc"), FieldDef::floating("rp_pago"),
                      FieldDef::floating("rp_apagar"), FieldDef::floating("rpn_ant"), FieldDef::floating("rpn_exer"),
                      FieldDef::floating("rpn_canc"), FieldDef::floating("rpn_pago"),
                      FieldDef::floating("rpn_apagar")});
        doc.appendRow({QStringLiteral("E"), QStringLiteral("PREFEITURA"), 10.5});
        DataPacket::writeFile(doc, fx.baseFolder() + QStringLiteral("ARQ2014/RREO_ANEXO07.XML"));
        dialogs.boxes.clear();
        dialogs.answers = {true};
        child<QPushButton>(&w, "gerar")->click();
        // The success message ends with the import's own result.
        QCOMPARE(dialogs.texts().last(), QStringLiteral("Arquivos Gerados com Sucesso!\rImportação do Anexo 07: importado."));
        {
            // A unique connection name avoids a clash with connections the program keeps open.
            const QString name = uniqueConnectionName(QStringLiteral("court-check"));
            {
                // The inner scope destroys db and the query before removeDatabase, which Qt
                // expects to be called with no handle to the connection left in use.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(court);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("SELECT BimReferencia, SEQ, orgao, RPPInscritosExercAnt FROM "
                                              "TABANEXO07MOVIMENTO")));
                QVERIFY(q.next());
                QCOMPARE(q.value(0).toString(), QStringLiteral("201401"));
                QCOMPARE(q.value(2).toString(), QStringLiteral("PREFEITURA"));
                // rp_ant of the document lands in RPPInscritosExercAnt.
                QCOMPARE(q.value(3).toDouble(), 10.5);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        // The imported document is renamed with an _IMPORTADO_ prefix.
        QVERIFY(QFile::exists(fx.baseFolder() + QStringLiteral("ARQ2014/_IMPORTADO_RREO_ANEXO07.XML")));
    }
};

QTEST_MAIN(TestImports)
#include "ImportsWindowTest.moc"
