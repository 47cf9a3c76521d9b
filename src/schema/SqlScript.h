#pragma once
// SQL scripts in the form isql reads them: statements ended by a terminator (";" at
// first), "SET TERM <new>" to change the terminator around procedure and trigger
// bodies, "--" and "/* */" comments, '...' strings and "..." identifiers in which the
// terminator means nothing.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace tcezq {

// The statements of script, in order, each trimmed and without its terminator.
// Comments are left out; SET TERM commands are obeyed and left out; empty
// statements are dropped. A last statement without a terminator is kept.
QStringList splitSqlScript(const QString& script);

// Runs every statement of script on db (which must be open and not inside a
// transaction) and commits. Data statements share one transaction; each statement
// that changes the metadata (CREATE, ALTER, DROP, GRANT ...) and each COMMIT of the
// script is committed at once, so later statements see its objects. isql settings
// (SET SQL DIALECT, SET NAMES, SET AUTODDL ...) are skipped.
// On a failing statement everything not yet committed is rolled back and AppError
// carries the statement's first line and the database's message.
void runSqlScript(QSqlDatabase& db, const QString& script);

} // namespace tcezq
