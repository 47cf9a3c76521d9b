/*
 * The constructor runs the query with streamRows set and reads the first row at once. Each take()
 * copies the next row's columns into row_, or clears row_ when the query has no more rows.
 */
#include "generation/writers/RowCursor.h"

#include "app/SqlQuery.h"

#include <QSqlRecord>

namespace tcezq {

RowCursor::RowCursor(const QSqlDatabase& db, const SqlText& query)
    : rows_(std::make_unique<SqlQuery>(db, query.text))
{
    rows_->streamRows();
    rows_->exec(query.values);
    columns_ = rows_->raw().record().count();
    take();
}

RowCursor::~RowCursor() = default;

void RowCursor::take()
{
    if (!rows_->next()) {
        row_.reset();
        return;
    }
    QVariantList row;
    row.reserve(columns_);
    for (int i = 0; i < columns_; ++i)
        row.append(rows_->value(i));
    row_ = std::move(row);
}

} // namespace tcezq
