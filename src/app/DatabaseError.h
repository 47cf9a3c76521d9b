#pragma once
// A failed statement or transaction as a person reads it. When the connection to the
// accounting database is gone (the server stopped, the network dropped), the message
// says so first, with the server's own text after it, rather than the bare text of the
// statement that happened to meet it.
#include "app/AppError.h"

#include <QSqlError>

namespace tcezq {

bool isConnectionLost(const QSqlError& error);
// The database file is held by another program's embedded engine.
bool isDatabaseInUse(const QString& text);
AppError databaseError(const QSqlError& error);

} // namespace tcezq
