/*
 * Serves the rows of a streamed query one commitment at a time. rowsOf returns the held rows when
 * the same position is asked again, and re-runs the query when an earlier position is asked.
 * Otherwise it reads forward: it drops rows that sort before the asked position, collects those
 * equal to it, and leaves the first later row in pending_ for the next call. A missing number
 * sorts before any number, and positions with equal numbers are ordered by key.
 */
#include "generation/writers/RowsByCommitment.h"

#include "app/SqlQuery.h"
#include "generation/writers/CommitmentQueries.h"

#include <QSqlRecord>

namespace tcezq {

bool RowsByCommitment::Position::operator<(const Position& o) const
{
    if (number != o.number) {
        if (!number)
            return true; // a missing number comes first
        if (!o.number)
            return false;
        return *number < *o.number;
    }
    return key < o.key;
}

RowsByCommitment::Position RowsByCommitment::positionOf(const QVariant& number, const QVariant& key)
{
    Position p;
    if (!number.isNull())
        p.number = number.toLongLong();
    // A null key reads as 0.
    p.key = key.toLongLong();
    return p;
}

RowsByCommitment::RowsByCommitment(const QSqlDatabase& db, const commitment::BoundSql& query, int numberColumn,
                                   int keyColumn)
    : db_(db), query_(query), numberColumn_(numberColumn), keyColumn_(keyColumn)
{
    restart();
}

RowsByCommitment::~RowsByCommitment() = default;

void RowsByCommitment::restart()
{
    rows_ = std::make_unique<SqlQuery>(db_, query_.text);
    rows_->streamRows();
    rows_->exec(query_.values);
    columns_ = rows_->raw().record().count();
    pending_.reset();
    ended_ = false;
}

bool RowsByCommitment::readRow()
{
    if (pending_)
        return true;
    if (ended_ || !rows_->next()) {
        ended_ = true;
        return false;
    }
    QVariantList row;
    row.reserve(columns_);
    for (int i = 0; i < columns_; ++i)
        row.append(rows_->value(i));
    pending_ = std::move(row);
    return true;
}

const QList<QVariantList>& RowsByCommitment::rowsOf(const QVariant& number, const QVariant& key)
{
    const Position wanted = positionOf(number, key);
    if (asked_ && *asked_ == wanted)
        return current_; // the same commitment listed again
    // If (5,1) was asked last and (3,2) is asked now, the query is executed again and read from
    // its first row up to (3,2).
    if (asked_ && wanted < *asked_)
        restart();
    asked_ = wanted;
    current_.clear();
    while (readRow()) {
        const Position at = positionOf(pending_->at(numberColumn_), pending_->at(keyColumn_));
        if (at < wanted) {
            pending_.reset(); // a commitment the list does not have
            continue;
        }
        // A row past the wanted position stays in pending_, so the next request sees it first
        // without reading it again.
        if (!(at == wanted))
            break;
        current_.append(std::move(*pending_));
        pending_.reset();
    }
    return current_;
}

} // namespace tcezq
