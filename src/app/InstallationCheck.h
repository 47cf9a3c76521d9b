#pragma once
// What a support person's check reads beyond the start-up: the court code documents
// whole, and every row of every table of the accounting database, so that a damaged
// file shows here, named, rather than in the middle of a run.
#include <QSqlDatabase>
#include <QStringList>

namespace tcezq {

struct InstallationReport {
    QStringList problems; // each names the file or the table
    int tablesRead = 0;
    qint64 rowsRead = 0;
};

// tablesDir: the local tables folder, ending with a separator.
InstallationReport checkInstallation(const QSqlDatabase& db, const QString& databaseName, const QString& tablesDir);

} // namespace tcezq
