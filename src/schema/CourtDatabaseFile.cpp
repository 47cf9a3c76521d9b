/*
 * Builds a new SQLite database file from the schema script stored as a Qt resource.
 * createCourtDatabase reads the script through courtSchemaScript, splits it with splitSqlScript
 * and runs each statement inside one transaction, on a connection registered under a unique name.
 * On any failure it rolls back, removes the connection, deletes the file and throws AppError.
 */
#include "CourtDatabaseFile.h"

#include "AccountingDatabase.h"
#include "SqlScript.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace tcezq {

QString courtSchemaScript()
{
    QFile f(QStringLiteral(":/db/court.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("O esquema do banco do Kelu não está disponível."));
    return QString::fromUtf8(f.readAll());
}

void createCourtDatabase(const QString& path)
{
    if (QFile::exists(path))
        throw AppError(QStringLiteral("O arquivo %1 já existe.").arg(QDir::toNativeSeparators(path)));
    const QString name = uniqueConnectionName(QStringLiteral("tcezq-court-create"));
    QString error;
    {
        // The connection lives in this inner scope so that no QSqlDatabase handle still uses it
        // when removeDatabase runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            db.transaction();
            for (const QString& statement : splitSqlScript(courtSchemaScript())) {
                QSqlQuery q(db);
                if (!q.exec(statement)) {
                    // The error keeps only the first line of the failing statement, so a long
                    // CREATE body doesn't flood the message.
                    error = q.lastError().text() + QLatin1Char('\n') + statement.section(QLatin1Char('\n'), 0, 0);
                    break;
                }
            }
            if (error.isEmpty() && !db.commit())
                error = db.lastError().text();
            if (!error.isEmpty())
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty()) {
        // Opening the path is what creates the file, so it is deleted again on any failure; if the
        // open itself failed there may be nothing to delete.
        QFile::remove(path);
        throw AppError(
            QStringLiteral("Não foi possível criar o banco do Kelu %1:\n%2").arg(QDir::toNativeSeparators(path), error));
    }
}

} // namespace tcezq
