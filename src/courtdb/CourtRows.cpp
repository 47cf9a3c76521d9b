#include "courtdb/CourtRows.h"

#include "platform/AppError.h"
#include "app/DatabaseError.h"
#include "platform/DecimalText.h"

#include <QDir>
#include <QLocale>
#include <QSqlError>
#include <QSqlRecord>

namespace tcezq {
namespace {

// SQLite's SQLITE_READONLY (with its extended codes), or SQLITE_CANTOPEN on a statement
// of an open database (its journal cannot be made beside it: the folder may not be
// written), or the words of the ODBC drivers.
bool isReadOnlyRefusal(const QSqlDatabase& db, const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    if (db.driverName() == QLatin1String("QSQLITE") && numeric
        && ((code & 0xff) == 8 || (code & 0xff) == 14))
        return true;
    // The Access driver says "Operation must use an updateable query" (in Portuguese
    // "... consulta atualizável") when the file or its folder may not be written.
    const QString text = error.text();
    return text.contains(QLatin1String("readonly"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("read-only"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("somente leitura"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("updateable query"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("consulta atualizável"), Qt::CaseInsensitive);
}

// The court database's file: a QSQLITE connection's name, or the file named in an
// ODBC connection string ("Dbq=" for Access, "Database=" for SQLite).
QString courtFilePath(const QSqlDatabase& db)
{
    const QString name = db.databaseName();
    if (db.driverName() != QLatin1String("QODBC"))
        return name;
    for (const QString& part : name.split(QLatin1Char(';'))) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        if (key.compare(QLatin1String("Dbq"), Qt::CaseInsensitive) == 0
            || key.compare(QLatin1String("Database"), Qt::CaseInsensitive) == 0)
            return part.section(QLatin1Char('='), 1);
    }
    return name;
}

// What the person reads when the court database refuses a statement: a database that
// may not be written says what to do; any other refusal gives the database's words
// (or says it gave none) and the statement.
DatabaseError courtError(const QSqlDatabase& db, const QSqlError& error, const QString& sql)
{
    if (isReadOnlyRefusal(db, error))
        return DatabaseError(readOnlyCourtDatabaseMessage(courtFilePath(db)), error, sql, db);
    const QString text = error.text().trimmed();
    return DatabaseError(QStringLiteral("Erro no banco do Kelu:\n%1\n%2")
                             .arg(text.isEmpty() ? QStringLiteral("(o banco não informou o motivo)") : text, sql),
                         error, sql, db);
}

QSqlQuery prepared(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw courtError(db, q.lastError(), sql);
    return q;
}

} // namespace

QSqlQuery courtExec(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = prepared(db, sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw courtError(db, q.lastError(), sql);
    return q;
}

QString readOnlyCourtDatabaseMessage(const QString& path)
{
    return QStringLiteral("O banco do Kelu %1 está somente para leitura e nada foi gravado nele. Libere a gravação "
                          "do arquivo e da pasta onde ele está (ou copie-o para uma pasta com permissão de gravação e "
                          "indique a cópia na importação) e importe de novo.")
        .arg(QDir::toNativeSeparators(path));
}

bool courtHasRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = courtExec(db, sql, values);
    return q.next();
}

QList<int> courtFieldList(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q = courtExec(db, sql);
    const int column = q.record().indexOf(QStringLiteral("campo"));
    if (column < 0)
        throw AppError(QStringLiteral("A lista de campos do banco do Kelu não tem a coluna CAMPO:\n%1").arg(sql));
    QList<int> fields;
    while (q.next()) {
        bool ok = false;
        const int f = q.value(column).toString().trimmed().toInt(&ok);
        if (ok)
            fields << f;
    }
    return fields;
}

CourtInsert::CourtInsert(const QSqlDatabase& db, const QString& table, const QStringList& columns)
    : db_(db), columns_(int(columns.size()))
{
    QStringList marks;
    for (int i = 0; i < columns_; ++i)
        marks << QStringLiteral("?");
    query_ = prepared(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
}

void CourtInsert::insert(const QVariantList& values, const QString& rowLabel)
{
    for (int i = 0; i < columns_; ++i)
        query_.bindValue(i, i < values.size() ? values[i] : QVariant());
    if (!query_.exec()) {
        if (isReadOnlyRefusal(db_, query_.lastError()))
            throw DatabaseError(readOnlyCourtDatabaseMessage(courtFilePath(db_)), query_.lastError(),
                                query_.lastQuery(), db_);
        throw RowRefused(rowLabel, query_.lastError().text());
    }
    ++written_;
}

QVariant courtValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString text = normalizedDecimalText(value.toString().trimmed());
        return text.isNull() ? QVariant() : QVariant(text);
    }
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return value.toDouble();
    }
}

double courtNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0.0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        return text.isEmpty() ? 0.0 : text.toDouble();
    }
    return value.toDouble();
}

QString courtDecimal(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("0");
    QString text;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        break;
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        text = value.toString().trimmed();
        if (text.isEmpty())
            return QStringLiteral("0");
    }
    const QString decimal = normalizedDecimalText(text);
    if (decimal.isNull())
        throw AppError(QStringLiteral("Valor inválido: \"%1\"").arg(text));
    return decimal;
}

} // namespace tcezq
