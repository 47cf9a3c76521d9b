// The desktop program: the optional "Package Information" window, then the main
// window on the program folder's configuration.
#include "app/ProgramFolder.h"
#include "app/Session.h"
#include "ui/MainWindow.h"
#include "ui/PackageInfoDialog.h"
#include "ui/QtDialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCEZQ8_2012"));
    QApplication::setApplicationDisplayName(QStringLiteral("TCEZQ8_2012"));

    if (tcezq::PackageInfoDialog::requested(QCoreApplication::arguments())) {
        tcezq::PackageInfoDialog package;
        package.exec();
    }

    tcezq::Session session(tcezq::programFolder());
    tcezq::QtDialogs dialogs;
    tcezq::TFrmPrincipaltcezq window(session, dialogs);
    dialogs.setParentWidget(&window);
    window.show();
    return app.exec();
}
