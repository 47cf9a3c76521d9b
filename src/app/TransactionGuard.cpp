#include "app/TransactionGuard.h"

#include "app/AppError.h"

#include <QSqlError>

namespace tcezq {

TransactionGuard::TransactionGuard(QSqlDatabase db) : db_(std::move(db))
{
    if (!db_.transaction())
        throw AppError(db_.lastError().text());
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
    active_ = false;
    if (!db_.commit()) {
        const QString text = db_.lastError().text();
        db_.rollback();
        throw AppError(text);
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
