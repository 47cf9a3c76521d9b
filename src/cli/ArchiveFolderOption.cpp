/*
 * Finds the archive folder for the program folder named by --programa. Each configuration problem
 * is printed on stderr and the result is then empty. An AppError from the lookup also gives an
 * empty result, with its message printed instead.
 */
#include "cli/ArchiveFolderOption.h"

#include "app/ProgramFolder.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "archive/ArchiveFolder.h"
#include "cli/Options.h"
#include "cli/TerminalDialogs.h"
#include "platform/AppError.h"

namespace tcezq::cli {

QString archiveFolderFor(const Options& opts)
{
    Session session(programFolder(opts.value(QStringLiteral("programa"))));
    const QStringList problems = configurationProblems(session);
    for (const QString& p : problems)
        print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(terminalText(p)));
    // Every problem is printed before giving up, not just the first.
    if (!problems.isEmpty())
        return QString();
    try {
        return archive::archiveFolder(session);
    } catch (const AppError& e) {
        print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(terminalText(e.message())));
        return QString();
    }
}

} // namespace tcezq::cli
