/*
 * Turns query column values into the text of fixed-layout lines. It writes dates as day/month/year
 * and fits a date into a ten-character field, and it can drop given characters or trailing spaces.
 */
#include "generation/writers/ColumnText.h"

#include "generation/FieldRoutines.h"

#include <QDate>
#include <QDateTime>

namespace tcezq {

QString columnText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        // A timestamp keeps only its date part, so 2024-03-05 14:30 gives "05/03/2024".
        return value.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return value.toString();
    }
}

QString dateField(const QVariant& value)
{
    return fitText(columnText(value), 10);
}

QString without(const QString& text, const QString& drop)
{
    QString out;
    out.reserve(text.size());
    // Each character is tested against the whole of drop, and the kept ones stay in their order.
    for (const QChar ch : text)
        if (!drop.contains(ch))
            out += ch;
    return out;
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype n = text.size();
    // Only spaces are cut, not tabs; a text of nothing but spaces gives an empty string.
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace tcezq
