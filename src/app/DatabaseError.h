#pragma once
// A failed statement or transaction as a person reads it. When the connection to the
// accounting database is gone (the server stopped, the network dropped), the message
// says so first, with the server's own text after it, rather than the bare text of the
// statement that happened to meet it. A sum the engine cannot hold is named as such.
#include "platform/AppError.h"

#include <QSqlError>

namespace tcezq {

bool isConnectionLost(const QSqlError& error);
// A sum or product beyond the engine's 64-bit numbers (NUMERIC(18,2) and the like).
bool isArithmeticOverflow(const QSqlError& error);
// The database file is held by another program's embedded engine.
bool isDatabaseInUse(const QString& text);
AppError databaseError(const QSqlError& error);

} // namespace tcezq
