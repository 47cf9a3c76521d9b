/*
 * Runs a support check. Each court code document is read whole through DataPacket::readFile, and
 * its AppError message is kept. Then the user tables are listed from the Firebird catalogue and
 * each one is counted row by row. Every failure is added to report.problems instead of stopping
 * the check.
 */
#include "app/InstallationCheck.h"

#include "platform/AppError.h"
#include "platform/DataPacket.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tcezq {
namespace {

QStringList userTables(const QSqlDatabase& db, QString* error)
{
    QSqlQuery q(db);
    QStringList names;
    // System flag 0 and a null view BLR keep only user base tables; TRIM drops the blank padding
    // of the CHAR name column.
    if (!q.exec(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                               "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"))) {
        *error = q.lastError().text();
        return names;
    }
    while (q.next())
        names << q.value(0).toString();
    // A fetch that fails midway still returns the names read so far, but error is set, so the
    // caller discards them.
    if (q.lastError().isValid())
        *error = q.lastError().text();
    return names;
}

} // namespace

InstallationReport checkInstallation(const QSqlDatabase& db, const QString& databaseName, const QString& tablesDir)
{
    InstallationReport report;
    for (const char* document : {"CODRE_TCE_ZQ.XML", "TCEZQ_REC2009.XML"}) {
        try {
            DataPacket::readFile(tablesDir + QLatin1String(document));
        } catch (const AppError& e) {
            report.problems << e.message();
        }
    }

    QString error;
    const QStringList tables = userTables(db, &error);
    if (!error.isEmpty()) {
        report.problems << QStringLiteral("O banco de dados %1 não pôde ser lido: %2").arg(databaseName, error);
        return report;
    }
    // Every row of every table: a damaged page is met here. The names come from the
    // database's own catalogue.
    for (const QString& table : tables) {
        QSqlQuery q(db);
        // The name is quoted so the catalogue name is used exactly, case included; an inner quote
        // is doubled, so MY"T becomes "MY""T".
        const QString quoted = QLatin1Char('"') + QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\""))
                               + QLatin1Char('"');
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + quoted) && q.next()) {
            ++report.tablesRead;
            report.rowsRead += q.value(0).toLongLong();
        } else {
            report.problems << QStringLiteral("A tabela %1 do banco de dados %2 não pôde ser lida: %3")
                                   .arg(table, databaseName, q.lastError().text());
        }
    }
    return report;
}

} // namespace tcezq
