// tcezq-cli conferir: checks the files of a bimester against one another, as the
// court does after they are sent.
#include "cli/Commands.h"
#include "cli/TerminalDialogs.h"
#include "reconciliation/Reconciliation.h"

namespace tcezq::cli {

int conferir(const QStringList& args)
{
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return usage(args.isEmpty() ? QStringLiteral("conferir: informe a pasta dos arquivos")
                                    : QStringLiteral("conferir: informe uma pasta só"));
    const reconciliation::FolderReconciliation c = reconciliation::reconcileFolder(args.first());
    if (!c.error.isEmpty()) {
        print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(c.error));
        return 2;
    }
    print(stdout, reconciliation::reconciliationReport(c));
    if (!c.readable())
        return 2;
    return c.holds() ? 0 : 1;
}

} // namespace tcezq::cli
