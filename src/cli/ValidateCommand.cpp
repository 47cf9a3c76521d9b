// tcezq-cli validar: checks submission files against the court's layout before they
// are sent.
#include "cli/Commands.h"
#include "cli/TerminalDialogs.h"
#include "layout/LayoutCheck.h"
#include "layout/SubmissionFolder.h"
#include "platform/RegularFile.h"

#include <QFileInfo>

namespace tcezq::cli {

int validar(const QStringList& args)
{
    if (args.isEmpty())
        return usage(QStringLiteral("validar: informe os arquivos ou as pastas a conferir"));
    QStringList paths;
    QList<layout::UncheckedEntry> unchecked;
    bool unreadable = false;
    for (const QString& arg : args) {
        if (arg.startsWith(QLatin1String("--")))
            return usage(QStringLiteral("opção desconhecida: ") + arg);
        const QFileInfo info(arg);
        if (info.isDir()) {
            const layout::SubmissionFolder folder = layout::readSubmissionFolder(arg);
            if (folder.files.isEmpty()) {
                print(stderr, QStringLiteral("tcezq-cli: nenhum arquivo de envio em %1\n").arg(arg));
                unreadable = true;
            }
            paths += folder.files;
            unchecked += folder.unchecked;
        } else if (isSpecialFile(arg)) {
            // A FIFO would hang the reader and a device may never end: never opened.
            print(stderr, QStringLiteral("tcezq-cli: %1 é %2, não um arquivo; não foi aberto\n")
                              .arg(arg, specialFileKind(arg)));
            unreadable = true;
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
    // What the folders hold besides: named, so that a folder is never called in order
    // while something in it was left unread.
    for (const layout::UncheckedEntry& entry : unchecked) {
        print(stdout, QStringLiteral("%1: não conferido, %2.\n").arg(entry.path, entry.why));
        if (entry.leavesGap)
            unreadable = true;
    }
    if (unreadable)
        return 2;
    return outOfLayout > 0 ? 1 : 0;
}

} // namespace tcezq::cli
