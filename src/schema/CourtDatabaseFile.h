#pragma once
// The court's desktop database as a test or the sample installation makes it: an
// SQLite file holding the schema and field lists of court.sql (shipped as the
// resource ":/db/court.sql").
#include <QString>

namespace tcezq {

QString courtSchemaScript();

// Creates a new court database file at path. Never replaces anything: an existing
// file is refused. AppError naming the file when it can't be made (a half-built
// file is removed).
void createCourtDatabase(const QString& path);

} // namespace tcezq
