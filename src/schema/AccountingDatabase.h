#pragma once
// The accounting database of one fiscal year as this product builds it: a Firebird 3
// file (dialect 3, page size 8192, default character set WIN1252) holding the schema
// of accounting.sql (shipped as the resource ":/db/accounting.sql").
// Used by the sample installation, by tcezq-cli and by the tests; the program itself
// only opens databases that the accounting product made.
#include "SqlScript.h"

#include <QSqlDatabase>
#include <QString>

namespace tcezq {

// User and password with which the accounting product's databases are opened and
// with which this module creates its own.
inline constexpr const char* kAccountingUser = "TVLQUBA8";
inline constexpr const char* kAccountingPassword = "kuzo";
inline constexpr const char* kAccountingRole = "RoleName";

// The schema script (tables, VIEWLIQ, RECEITA_NIVEL, DESPESA_NIVEL ...).
QString accountingSchemaScript();

// Creates a new database file at path through the Firebird client (embedded, no
// server) and runs the schema in it. Never replaces anything: an existing file is
// refused. Throws AppError naming the file when the file cannot be created or the
// schema fails (a half-built file is removed).
void createAccountingDatabase(const QString& path);

// Switches the database's forced (synchronous) writes on or off. Off makes a bulk
// load much faster; a database in use should have them on.
void setForcedWrites(const QString& path, bool on);

// Opens the local database file at path on a new connection with that name (QIBASE,
// the accounting user and role). Throws AppError naming the file when it is missing,
// is not a database or cannot be opened; no connection is left behind then.
QSqlDatabase openDatabaseFile(const QString& path, const QString& connectionName);

// Runs script (see runSqlScript) on the database file at path over a short-lived
// connection of its own, committing at the end.
void runSqlScriptOnFile(const QString& path, const QString& script);

// A connection name no other connection of this process uses, starting with prefix.
QString uniqueConnectionName(const QString& prefix);

} // namespace tcezq
