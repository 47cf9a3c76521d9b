#pragma once
// One transaction on a connection: begun by the constructor, committed by commit(),
// rolled back by the destructor (or rollback()) when it was not committed. Every write
// of the program (court-database imports, maintenance saves) and the generation run's
// read snapshot go through one of these, so that an error or an early return never
// leaves half a change behind.
#include <QSqlDatabase>
#include <QString>

namespace tcezq {

class TransactionGuard {
public:
    // Begins a transaction on db; throws AppError with the database's text when it
    // cannot.
    explicit TransactionGuard(QSqlDatabase db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // Commits; throws AppError with the database's text when the commit fails (the
    // transaction is then rolled back).
    void commit();
    // Rolls back now (nothing when already ended).
    void rollback();
    bool active() const { return active_; }
    QSqlDatabase database() const { return db_; }

private:
    QSqlDatabase db_;
    bool active_ = false;
};

} // namespace tcezq
