#pragma once
// The summary of a comparison per record type: how many records each version has,
// how many were added, removed and changed, and the totals of every amount field.
#include "archive/FileComparison.h"
#include "archive/FileRecords.h"
#include "layout/FileLayout.h"

namespace tcezq::archive {

// One entry per record type present in either version: the layout's types in its
// order, then any other first character as it comes. error is set (and the summary
// empty) when a total goes beyond what can be added up.
QList<RecordTypeSummary> summarize(const layout::FileLayout& layout, const QList<FileRecord>& before,
                                   const QList<FileRecord>& after, const QList<RecordChange>& changes,
                                   const QString& fileName, QString& error);

} // namespace tcezq::archive
