/*
 * Ties a transaction to the guard's lifetime through active_, which every ending path clears
 * first.
 */
#include "app/TransactionGuard.h"

#include "app/DatabaseError.h"

#include <QSqlError>

namespace tcezq {

TransactionGuard::TransactionGuard(QSqlDatabase db) : db_(std::move(db))
{
    if (!db_.transaction())
        throw databaseError(db_.lastError(), QString(), db_);
    active_ = true;
}

TransactionGuard::~TransactionGuard()
{
    rollback();
}

void TransactionGuard::commit()
{
    if (!active_)
        return;
    // Cleared before committing, so a failed commit is rolled back here once and the destructor
    // then does nothing.
    active_ = false;
    if (!db_.commit()) {
        const QSqlError error = db_.lastError();
        db_.rollback();
        throw databaseError(error, QString(), db_);
    }
}

void TransactionGuard::rollback()
{
    if (!active_)
        return;
    active_ = false;
    db_.rollback();
}

} // namespace tcezq
