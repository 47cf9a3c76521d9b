#pragma once
// The generation run's reconciliation: after the layout check, the files the run put
// in place are checked against one another (src/reconciliation), and the summary ends
// with the result.
#include <QString>

namespace tcezq {

class GeneratedFiles;
struct RunResult;

// Reconciles the files of the list that were written into folder, keeps the line and
// the report in result (reconciliationLine, reconciliationReport, reconciliationFails)
// and returns the summary's line:
// "Conferência entre arquivos: 8 regras em ordem." or the rules that fail. Empty when
// the run wrote no file.
QString reconcileRunFiles(const GeneratedFiles& files, const QString& folder, RunResult& result);

} // namespace tcezq
