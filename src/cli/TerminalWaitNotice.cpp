/*
 * Prints each step's caption with a wait notice as one line on out_.
 */
#include "cli/TerminalWaitNotice.h"

#include "cli/TerminalDialogs.h"

namespace tcezq::cli {

void TerminalWaitNotice::begin(const QString& caption)
{
    print(out_, caption + QStringLiteral(" - Aguarde...\n"));
}

} // namespace tcezq::cli
