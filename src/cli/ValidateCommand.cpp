// tcezq-cli validar: checks submission files against the court's layout before they
// are sent.
#include "cli/Commands.h"
#include "cli/TerminalDialogs.h"
#include "layout/LayoutCheck.h"

#include <QFileInfo>

namespace tcezq::cli {

int validar(const QStringList& args)
{
    if (args.isEmpty())
        return usage(QStringLiteral("validar: informe os arquivos ou as pastas a conferir"));
    QStringList paths;
    bool unreadable = false;
    for (const QString& arg : args) {
        if (arg.startsWith(QLatin1String("--")))
            return usage(QStringLiteral("opção desconhecida: ") + arg);
        const QFileInfo info(arg);
        if (info.isDir()) {
            const QStringList found = layout::submissionFilesIn(arg);
            if (found.isEmpty()) {
                print(stderr, QStringLiteral("tcezq-cli: nenhum arquivo de envio em %1\n").arg(arg));
                unreadable = true;
            }
            paths += found;
        } else if (info.exists()) {
            paths << arg;
        } else {
            print(stderr, QStringLiteral("tcezq-cli: %1 não encontrado\n").arg(arg));
            unreadable = true;
        }
    }
    int outOfLayout = 0;
    int checked = 0;
    for (const QString& path : paths) {
        const layout::LayoutCheck check = layout::checkLayoutFile(path);
        if (!check.readError.isEmpty()) {
            print(stderr, QStringLiteral("tcezq-cli: %1\n").arg(check.readError));
            unreadable = true;
            continue;
        }
        ++checked;
        if (!check.ok())
            ++outOfLayout;
        print(stdout, layout::layoutReport(check));
    }
    if (checked > 1)
        print(stdout, QStringLiteral("%1 arquivos conferidos, %2 fora do leiaute.\n").arg(checked).arg(outOfLayout));
    if (unreadable)
        return 2;
    return outOfLayout > 0 ? 1 : 0;
}

} // namespace tcezq::cli
