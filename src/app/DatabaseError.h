#pragma once
// A failed statement or transaction: the text a person reads, and what lies behind it
// (the statement, the engine's code and message, the connection), which goes to the
// detail log when the error is built. Errors are built here only, where statements
// run (SqlQuery, TransactionGuard, the court database's rows, the maintenance grids).
//
// The text a person reads: when the connection to the accounting database is gone
// (the server stopped, the network dropped) it says so first, with the server's own
// text after it, rather than the bare text of the statement that happened to meet
// it; a sum the engine cannot hold is named as such.
#include "platform/AppError.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace tcezq {

class DatabaseError : public AppError {
public:
    // message: what a person reads. Records the detail in the detail log.
    DatabaseError(QString message, const QSqlError& error, QString statement, const QSqlDatabase& db);

    const QString& statement() const { return statement_; }   // empty: not a statement (a commit, a connection)
    const QString& engineCode() const { return engineCode_; } // the engine's own code ("-803", "8")
    const QString& engineMessage() const { return engineMessage_; }
    const QString& connection() const { return connection_; } // connection name, driver and database
    // The lines the detail log keeps: the message, then what lies behind it.
    QStringList detail() const;

private:
    QString statement_;
    QString engineCode_;
    QString engineMessage_;
    QString connection_;
};

bool isConnectionLost(const QSqlError& error);
// A sum or product beyond the engine's 64-bit numbers (NUMERIC(18,2) and the like).
bool isArithmeticOverflow(const QSqlError& error);
// The database file is held by another program's embedded engine.
bool isDatabaseInUse(const QString& text);

// An error of the accounting database, its text translated as above.
DatabaseError databaseError(const QSqlError& error, const QString& statement, const QSqlDatabase& db);
// An error whose text is the engine's own (the maintenance windows, the court
// database's look-ups).
DatabaseError plainDatabaseError(const QSqlError& error, const QString& statement, const QSqlDatabase& db);

} // namespace tcezq
