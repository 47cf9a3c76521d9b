#pragma once
// A statement prepared once and executed many times with bound values, reading
// NUMERIC columns exactly. Every failure throws DatabaseError (the database's message,
// the statement and the connection).
#include <QSqlDatabase>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tcezq {

class SqlQuery {
public:
    SqlQuery(const QSqlDatabase& db, const QString& sql);

    // Binds values in order and executes. Returns *this for chaining.
    SqlQuery& exec(const QVariantList& values = {});
    // The next row; false at the end. A failed fetch throws AppError.
    bool next();
    // CHAR(n) columns come back as n characters, blank filled.
    QVariant value(int column) const;
    QVariant value(const QString& name) const;
    QString text(const QString& name) const { return value(name).toString(); }
    // Rows of a finished select: walks the result to count them, then rewinds.
    int size();
    // From the next exec on, rows are read forward only and none is kept once the
    // next is read (size() and first() are then not available). For long results.
    void streamRows() { q_.setForwardOnly(true); }
    bool first() { return q_.first(); }
    QSqlQuery& raw() { return q_; }

private:
    QString sql_;
    QSqlDatabase db_;
    QSqlQuery q_;
    QSqlRecord record_;
    QList<int> fixedLengths_;
    bool lengthsKnown_ = false;
};

} // namespace tcezq
