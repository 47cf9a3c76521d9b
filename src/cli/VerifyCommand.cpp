// tcezq-cli verificar: what a support person runs to check an installation.
#include "platform/AppError.h"
#include "app/InstallationCheck.h"
#include "app/ProgramFolder.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/TerminalDialogs.h"

namespace tcezq::cli {

// Walks an installation stage by stage and prints what each stage found, so the output shows how
// far it got. It returns 0 only if every stage is in order and 2 for any problem, including a bad
// option via usage.
int verificar(const QStringList& args)
{
    // Only --programa with a value is accepted; anything else goes to usage and exits 2.
    const Options opts(args, {QStringLiteral("programa")}, {});
    if (!opts.ok())
        return usage(opts.error());

    const ProgramFolderChoice place = locateProgramFolder(opts.value(QStringLiteral("programa")));
    // With Answer::No, any question raised during startup is answered No and echoed, never waiting
    // on stdin, so the check also runs unattended.
    TerminalDialogs dialogs(Answer::No);
    Session session(place.folder);
    print(stdout, QStringLiteral("Pasta do programa: %1 (%2)\n").arg(place.folder, originText(place.origin)));
    if (place.origin == ProgramFolderOrigin::NoConfiguration)
        print(stdout, QStringLiteral("QUBA.INI procurado em: %1\n").arg(place.searched.join(QStringLiteral(", "))));
    print(stdout, QStringLiteral("Configuração: %1\n").arg(session.iniPath()));
    // Configuration problems are listed and end the check with 2 before any database is touched.
    const QStringList problems = configurationProblems(session);
    for (const QString& p : problems)
        print(stdout, QStringLiteral("Erro: %1\n").arg(p));
    if (place.origin == ProgramFolderOrigin::NoConfiguration)
        print(stdout, QStringLiteral("Para criar uma instalação de exemplo: tcezq-cli exemplo --destino PASTA "
                                     "(a mensagem final diz como apontar o programa para ela).\n"));
    if (!problems.isEmpty())
        return 2;
    // runStartup or the later checks may throw AppError. The catch then prints whatever the
    // session already knows, before the error text.
    try {
        const StartupResult result = runStartup(session, dialogs);
        print(stdout, QStringLiteral("Exercício: %1\n").arg(session.fiscalYear()));
        print(stdout, QStringLiteral("Base do exercício: %1\n").arg(session.currentDatabaseName()));
        print(stdout, QStringLiteral("Base do exercício anterior: %1 (%2)\n")
                          .arg(session.previousDatabaseName(),
                               result.previousYearOpen ? QStringLiteral("aberta") : QStringLiteral("não aberta")));
        print(stdout, QStringLiteral("Diretório de tabelas: %1\n").arg(Session::localPath(result.tablesDir)));
        print(stdout, QStringLiteral("Entidades:\n"));
        for (const QString& item : result.entities)
            print(stdout, QStringLiteral("  %1\n").arg(item));
        // Either the startup result or a requestQuit through the dialogs means startup could not
        // finish, which counts as a problem.
        if (result.quitRequested || dialogs.quitRequested()) {
            print(stdout, QStringLiteral("Resultado: a instalação tem problemas (veja as mensagens acima).\n"));
            return 2;
        }
        // Runs only after a complete startup, reading the tables from the same folder shown above.
        const InstallationReport report = checkInstallation(session.accountingDb(), session.currentDatabaseName(),
                                                            Session::localPath(result.tablesDir));
        print(stdout, QStringLiteral("Tabelas lidas: %1 (%2 linhas)\n").arg(report.tablesRead).arg(report.rowsRead));
        for (const QString& p : report.problems)
            print(stdout, QStringLiteral("Erro: %1\n").arg(terminalText(p)));
        if (!report.problems.isEmpty()) {
            print(stdout, QStringLiteral("Resultado: a instalação tem problemas (veja as mensagens acima).\n"));
            return 2;
        }
        print(stdout, QStringLiteral("Resultado: instalação em ordem.\n"));
        return 0;
    } catch (const AppError& e) {
        // The fiscal year is always printed. The database name is printed only if startup got far
        // enough to set one.
        print(stdout, QStringLiteral("Exercício: %1\n").arg(session.fiscalYear()));
        if (!session.currentDatabaseName().isEmpty())
            print(stdout, QStringLiteral("Base do exercício: %1\n").arg(session.currentDatabaseName()));
        print(stdout, QStringLiteral("Erro: %1\n").arg(terminalText(e.message())));
        return 2;
    }
}

} // namespace tcezq::cli
