#pragma once
// The lines the end of a run adds to its message, after the message's own text: how
// many of the ticked files were written (with error-log lines, out of the court's
// layout) and how many were not, and what became of each ticked court-database import.
// The window and the command line show the same message.
#include "generation/GenerationRun.h"

#include <QString>
#include <QStringList>

namespace tcezq {

// "Arquivos gravados: 5 (2 com erros no log, 0 fora do leiaute); não gravados: 0."
// Without the layout check (a run that stopped before it) the layout count is left out.
QString filesSummaryLine(const RunResult& result, bool layoutChecked);

// "Importação do Anexo 05: importado." (or "não importado, por escolha do usuário",
// "nada a importar", "falhou", "não realizado").
QString importSummaryLine(const ImportResult& import);

// The summary lines of a run, each preceded by CR: the files line when the run had
// files to write, then one line per ticked import. Empty when there is nothing to say.
QString summaryLines(const RunResult& result, int ticked, bool layoutChecked);

} // namespace tcezq
