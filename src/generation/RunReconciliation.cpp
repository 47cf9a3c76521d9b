/*
 * Collects the names of the run's files that reached the folder, passes them to the folder
 * reconciliation, and stores its report, failure flag and one-line summary in the run's result.
 */
#include "generation/RunReconciliation.h"

#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "reconciliation/Reconciliation.h"

namespace tcezq {

QString reconcileRunFiles(const GeneratedFiles& files, const QString& folder, RunResult& result)
{
    QStringList written;
    // Rows still Filling or marked Problems are left out; abandon() marks Problems after deleting
    // the .part pair.
    for (const GeneratedFileRow& row : files.rows())
        if (row.state != GeneratedFileState::Filling && row.state != GeneratedFileState::Problems)
            written << row.name;
    if (written.isEmpty())
        return QString();
    const reconciliation::FolderReconciliation c = reconciliation::reconcileFolder(folder, written);
    // When no rule applied, only the line is kept; no report is stored and reconciliationFails
    // stays untouched.
    if (c.bimesters.isEmpty()) {
        result.reconciliationLine =
            QStringLiteral("Conferência entre arquivos: nenhuma regra se aplica aos arquivos gerados.");
        return result.reconciliationLine;
    }
    result.reconciliationReport = reconciliation::reconciliationReport(c);
    result.reconciliationFails = !c.holds();
    result.reconciliationLine = reconciliation::reconciliationSummaryLine(c);
    return result.reconciliationLine;
}

} // namespace tcezq
