// A request to end the program made while message boxes are still to be read (the
// start-up of an installation without the court revenue table): every box is shown
// and read, then the program's loop ends.
#include "ui/widgets/QtDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace tcezq;

class TestQuitRequest : public QObject {
    Q_OBJECT
private slots:
    void honouredAfterTheBoxesInTheProgramsLoop()
    {
        QtDialogs dialogs;
        QStringList read;
        // Reads each box for a while, then presses OK.
        auto readBoxes = [&read] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QTest::qWait(300);
            if (box->isVisible()) read << box->text();
            box->accept();
        };
        QTimer::singleShot(50, readBoxes);
        dialogs.message(MsgIcon::Warning, "Atenção", "Arquivo X não Encontrado!!!\rO Sistema será Finalizado!!!");
        dialogs.requestQuit();
        QTimer::singleShot(50, readBoxes);
        dialogs.message(MsgIcon::Information, QString(),
                        "Não existe base do Exercício Anterior, algumas importações não poderão ser efetuadas!!!");
        QCOMPARE(read.size(), 2);

        // The program's loop starts after the boxes and ends by the request.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(clock.elapsed() < 2000);
    }
};

QTEST_MAIN(TestQuitRequest)
#include "QuitRequestTest.moc"
