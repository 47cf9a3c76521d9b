// tcezq-cli: the product's work without a window (checks, the sample installation,
// scripted runs).
#include "cli/Commands.h"
#include "cli/InterruptSignals.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    tcezq::cli::blockInterruptSignals();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tcezq-cli"));
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return tcezq::cli::usage();
    const QString command = args.takeFirst();
    static std::atomic<bool> stop{false};
    tcezq::cli::watchInterruptSignals(stop, command == QLatin1String("gerar"));
    if (command == QLatin1String("verificar"))
        return tcezq::cli::verificar(args);
    if (command == QLatin1String("gerar"))
        return tcezq::cli::gerar(args, stop);
    if (command == QLatin1String("exemplo"))
        return tcezq::cli::exemplo(args);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("ajuda"))
        return tcezq::cli::usage();
    return tcezq::cli::usage(QStringLiteral("comando desconhecido: ") + command);
}
