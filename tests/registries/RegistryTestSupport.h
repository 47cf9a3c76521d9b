#pragma once
// Helpers of the maintenance-model tests: what the database holds after a save, and
// the boxes a person saw.
#include "FixtureDb.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "platform/AppError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <gtest/gtest.h>

namespace tcezq::test {

// Rows of a query, each as its values joined by "|" (NULL shown as "NULL").
inline QStringList rowsOf(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.exec(sql))
        throw AppError(q.lastError().text());
    QStringList out;
    while (q.next()) {
        QStringList values;
        for (int c = 0; c < q.record().count(); ++c)
            values << (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString().trimmed());
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

inline QStringList boxLines(const RecordingDialogs& dialogs)
{
    QStringList out;
    for (const RecordedBox& b : dialogs.boxes)
        out << b.title + QStringLiteral(": ") + b.text;
    return out;
}

} // namespace tcezq::test
