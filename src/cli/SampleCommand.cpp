// tcezq-cli exemplo: builds a complete sample installation.
#include "cli/Commands.h"
#include "cli/TerminalDialogs.h"

namespace tcezq::cli {

int exemplo(const QStringList&)
{
    print(stderr, QStringLiteral("tcezq-cli: exemplo ainda não disponível\n"));
    return 2;
}

} // namespace tcezq::cli
