#include "courtdb/CourtRows.h"

#include "app/AppError.h"
#include "platform/DecimalText.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlRecord>

namespace tcezq {
namespace {

QSqlQuery prepared(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw AppError(QStringLiteral("Erro no banco do Kelu:\n%1\n%2").arg(q.lastError().text(), sql));
    return q;
}

} // namespace

QSqlQuery courtExec(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = prepared(db, sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw AppError(QStringLiteral("Erro no banco do Kelu:\n%1\n%2").arg(q.lastError().text(), sql));
    return q;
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
    : columns_(int(columns.size()))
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
    if (!query_.exec())
        throw RowRefused(rowLabel, query_.lastError().text());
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
