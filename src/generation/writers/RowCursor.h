#pragma once
// The rows of one query, read forward one at a time, for a writer that walks them
// beside the rows that drive its file: both come in the same order, so the writer
// looks at the current row, takes it while it belongs to the driving row at hand, and
// leaves it for a later one otherwise. Only the current row is held.
#include "app/SqlText.h"

#include <QSqlDatabase>
#include <QVariantList>

#include <memory>
#include <optional>

namespace tcezq {

class SqlQuery;

class RowCursor {
public:
    // Executes the query (its rows are not kept) and reads its first row.
    RowCursor(const QSqlDatabase& db, const SqlText& query);
    ~RowCursor();

    // The current row; nullptr once every row was taken.
    const QVariantList* row() const { return row_ ? &*row_ : nullptr; }
    // Takes the current row: the next one becomes current.
    void take();

private:
    std::unique_ptr<SqlQuery> rows_;
    int columns_ = 0;
    std::optional<QVariantList> row_;
};

} // namespace tcezq
