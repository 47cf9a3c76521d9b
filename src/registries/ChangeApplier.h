#pragma once
// Writes the change log of a RecordSet back to its table, and the one way every
// maintenance window saves: inside a TransactionGuard, every change tried, failures
// counted; committed only when none failed, rolled back otherwise with the changes
// left pending so the person can correct them and save again.
#include "registries/RecordSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace tcezq {

// How the changes of one table are written.
struct TableRules {
    QString table;
    // Columns that find the row for an update or a delete, compared with the values
    // read ("IS NOT DISTINCT FROM", so a NULL finds a NULL).
    QStringList keyColumns;
    // Columns an update may set (only those whose value changed are sent).
    QStringList writableColumns;
    // Columns a new row is inserted with; empty: new rows are refused.
    QStringList insertColumns;
};

// Called with the database's message for each change that fails.
using ApplyErrorHandler = std::function<void(const QString& message)>;

// The text of a change that found no row to update or delete.
QString rowNotFoundMessage();

// Tries every change of the log on db in the transaction the caller holds. Returns
// the number of changes that failed; each failure is reported to onError.
int applyChanges(const QSqlDatabase& db, const RecordSet& rows, const TableRules& rules,
                 const ApplyErrorHandler& onError = {});

struct SaveResult {
    bool nothingToApply = false;
    int failed = 0;              // changes the database refused
    QString error;               // the transaction could not begin or commit
    int invalidRow = -1;         // a row whose typed value was refused before saving
    bool ok() const { return failed == 0 && error.isEmpty() && invalidRow < 0; }
};

// Saves the log: nothing to apply is a success of its own (the database is not
// touched); otherwise one transaction, committed and the log merged when every change
// went through, rolled back with the log kept when any failed.
SaveResult saveChanges(const QSqlDatabase& db, RecordSet& rows, const TableRules& rules,
                       const ApplyErrorHandler& onError = {});

} // namespace tcezq
