#pragma once
// What tcezq-cli gerar --todas prints: a heading before each scope's run, and the
// closing table of every scope (what it wrote, or why it was not generated).
#include "generation/EveryScopeRun.h"

namespace tcezq::cli {

// "\n=== 0002 - CÂMARA MUNICIPAL (pasta 1002) ===\n"
QString scopeHeading(const ScopeReport& report);

// The table: scope, folder, files, lines, error-log lines, layout problems, state.
QString scopeTable(const QList<ScopeReport>& reports);

} // namespace tcezq::cli
