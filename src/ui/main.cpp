// The desktop program, in Portuguese: the optional "Package Information" window, then
// the main window on the program folder's configuration.
#include "app/ProgramFolder.h"
#include "app/Session.h"
#include "app/StartupLimits.h"
#include "platform/InterruptSignals.h"
#include "ui/help/HelpKey.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PackageInfoDialog.h"
#include "platform/DetailLog.h"
#include "ui/shell/Portuguese.h"
#include "ui/widgets/QtDialogs.h"

#include <QApplication>
#include <QIcon>

TCEZQ_BLOCK_INTERRUPT_SIGNALS_AT_LOAD

int main(int argc, char** argv)
{
    tcezq::blockInterruptSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCEZQ8_2012"));
    QApplication::setApplicationDisplayName(QStringLiteral("TCEZQ8_2012"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tcezq.svg")));
    tcezq::usePortuguese(app);
    // What lies behind a database error the window shows goes to the detail log
    // ("Package Information", "Registro de detalhes").
    tcezq::DetailLog::setFile(tcezq::DetailLog::defaultFile());
    // F1 in every window opens the user guide at that window's chapter.
    tcezq::HelpKey::install();

    // The database engine would die with SIGBUS under a small file-size limit.
    if (const QString problem = tcezq::fileSizeLimitProblem(); !problem.isEmpty()) {
        tcezq::QtDialogs dialogs;
        dialogs.message(tcezq::MsgIcon::Error, QStringLiteral("Erro"), problem);
        return 2;
    }

    if (tcezq::PackageInfoDialog::requested(QCoreApplication::arguments())) {
        tcezq::PackageInfoDialog package(tcezq::programFolder());
        package.exec();
    }

    tcezq::Session session(tcezq::programFolder());
    tcezq::QtDialogs dialogs;
    tcezq::MainWindow window(session, dialogs);
    dialogs.setParentWidget(&window);
    // A request to end closes the window as "Sair" does, a running generation stopping
    // first; once the window is closed the program ends.
    tcezq::watchInterruptSignals([&window] {
        QMetaObject::invokeMethod(&window, [&window] { window.terminateRequested(); }, Qt::QueuedConnection);
    });
    window.show();
    return app.exec();
}
