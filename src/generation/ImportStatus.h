#pragma once
// What became of a ticked court-database import in a run: the import steps tell it,
// the run's summary says it.
#include <QString>

namespace tcezq {

// What became of one ticked court-database import in a run.
enum class ImportStatus {
    NotRun,          // the run ended before the import's turn
    Imported,        // the court database holds the annex's rows for the bimester
    Declined,        // the person answered No (keep the court's rows) or closed the choice
    NothingToImport, // no rows to write for the bimester (Annex 16 outside the 3rd and 6th
                     // bimesters, a report without lines, no bank account that moved)
    Failed,          // the court database refused a row, or an error ended the import:
                     // what it had written was undone
    Interrupted,     // the request to stop came while the import worked: what it had
                     // written was undone
};

struct ImportResult {
    QString annex;   // "03", "05", ...
    ImportStatus status = ImportStatus::NotRun;
};

} // namespace tcezq
