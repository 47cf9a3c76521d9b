#pragma once
// The reconciliation of a folder of submission files: every rule applied to the files
// of each bimester the folder holds, and the report and summary line that
// `tcezq-cli conferir`, the generation run and the window show.
#include "reconciliation/ReconciliationRules.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tcezq::reconciliation {

struct BimesterReconciliation {
    BimesterFiles files;
    QString year;       // four digits
    QString error;      // a file that could not be read: no rule was applied
    QStringList skippedLines; // lines the layout could not cut, left out of the figures
    QList<RuleResult> results;

    int holding() const;
    QStringList failing() const; // the names of the rules that fail
};

struct FolderReconciliation {
    QString folder;
    QString error; // the folder cannot be read, or holds no file the rules read
    QList<BimesterReconciliation> bimesters;

    // The folder and every file in it could be read.
    bool readable() const;
    // Readable and no rule fails.
    bool holds() const;
};

// Reads the files of folder (only those named in only, when it is not empty) once
// each and applies every rule to each bimester's files.
FolderReconciliation reconcileFolder(const QString& folder, const QStringList& only = {});

// Every rule of every bimester with "em ordem", "não se aplica" or its failures, the
// records that break it with the amounts and the difference in reais; lines end with
// "\n".
QString reconciliationReport(const FolderReconciliation& reconciliation);

// "Conferência entre arquivos: 8 regras em ordem." or the rules that fail.
QString reconciliationSummaryLine(const FolderReconciliation& reconciliation);

} // namespace tcezq::reconciliation
