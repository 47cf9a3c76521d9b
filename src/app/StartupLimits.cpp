#include "app/StartupLimits.h"

#include "platform/FileSizeLimit.h"

#include <QLocale>

namespace tcezq {

// Why 512 MB. The embedded database engine keeps its lock and event tables in files it
// maps into memory and enlarges as it works: a page mapped past the limit does not
// give an error, it ends the program with SIGBUS before anything can be said (with
// "ulimit -f 20" that happens at the first connection). Beyond those tables the engine
// writes sort files for the larger queries, the accounting database grows page by page
// while the registries are kept, the court database grows with each import, and a
// submission file of a large body reaches tens of MB. A limit below a few hundred MB is
// therefore refused at start-up rather than met half way through a run; 512 MB leaves
// room for all of them with a margin, and a limit that really matters to someone is
// seldom set between that and none.
QString fileSizeLimitProblem()
{
    const qint64 limit = fileSizeLimit();
    if (limit < 0 || limit >= kMinimumFileSizeLimit)
        return {};
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("O limite de tamanho de arquivo deste processo (ulimit -f) é de %1 bytes, abaixo dos %2 MB "
                          "de que o banco de dados precisa para trabalhar. Aumente o limite (ulimit -f unlimited) e "
                          "inicie o programa de novo.")
        .arg(portuguese.toString(limit))
        .arg(kMinimumFileSizeLimit / (1024 * 1024));
}

} // namespace tcezq
