// tcezq-cli: the product's work without a window (checks, the sample installation,
// scripted runs).
#include "app/StartupLimits.h"
#include "charts/ChartApplication.h"
#include "cli/Commands.h"
#include "cli/TerminalDialogs.h"
#include "platform/DetailLog.h"
#include "platform/InterruptSignals.h"

#include <QCoreApplication>

#include <atomic>
#include <cstring>
#include <memory>

TCEZQ_BLOCK_INTERRUPT_SIGNALS_AT_LOAD

int main(int argc, char** argv)
{
    tcezq::blockInterruptSignals();
    // The dashboard draws its charts with widgets, offscreen; every other command
    // needs no more than the core application.
    const auto drawsCharts = [&] {
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], "--detalhes") != 0)
                return std::strcmp(argv[i], "painel") == 0;
        return false;
    };
    const std::unique_ptr<QCoreApplication> app = drawsCharts() ? tcezq::charts::offscreenApplication(argc, argv)
                                                                : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tcezq-cli"));
    QStringList args = QCoreApplication::arguments().mid(1);
    // What lies behind a database error goes to the detail log; with --detalhes (any
    // command) also to stderr.
    tcezq::DetailLog::setFile(tcezq::DetailLog::defaultFile());
    if (args.removeAll(QStringLiteral("--detalhes")) > 0)
        tcezq::DetailLog::setEcho(true);
    if (args.isEmpty())
        return tcezq::cli::usage();
    const QString command = args.takeFirst();
    // A generation run stops before its next line at the first signal; a second one,
    // or one during any other command, ends the program at once.
    static std::atomic<bool> stop{false};
    const bool stopsRun = command == QLatin1String("gerar");
    tcezq::watchInterruptSignals([stopsRun] {
        if (stop.exchange(true) || !stopsRun) {
            tcezq::exitAsInterrupted("\ntcezq-cli: interrompido.\n");
        }
    });
    // The database engine would die with SIGBUS under a small file-size limit: said
    // before any command that opens a database starts.
    if (command == QLatin1String("--versao")) {
        tcezq::cli::print(stdout, QStringLiteral("tcezq-cli %1\n").arg(QStringLiteral(TCEZQ_VERSION)));
        return 0;
    }
    const bool readsFilesOnly = command == QLatin1String("validar") || command == QLatin1String("conferir")
        || command == QLatin1String("--help")
        || command == QLatin1String("-h") || command == QLatin1String("ajuda");
    if (const QString problem = tcezq::fileSizeLimitProblem(); !readsFilesOnly && !problem.isEmpty()) {
        tcezq::cli::print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(problem));
        return 2;
    }
    if (command == QLatin1String("verificar"))
        return tcezq::cli::verificar(args);
    if (command == QLatin1String("gerar"))
        return tcezq::cli::gerar(args, stop);
    if (command == QLatin1String("validar"))
        return tcezq::cli::validar(args);
    if (command == QLatin1String("conferir"))
        return tcezq::cli::conferir(args);
    if (command == QLatin1String("historico"))
        return tcezq::cli::historico(args);
    if (command == QLatin1String("comparar"))
        return tcezq::cli::comparar(args);
    if (command == QLatin1String("painel"))
        return tcezq::cli::painel(args);
    if (command == QLatin1String("exemplo"))
        return tcezq::cli::exemplo(args);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("ajuda"))
        return tcezq::cli::usage();
    return tcezq::cli::usage(QStringLiteral("comando desconhecido: ") + command);
}
