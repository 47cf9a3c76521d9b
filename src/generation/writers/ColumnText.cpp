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
        return value.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return value.toString();
    }
}

QString dateField(const QVariant& value)
{
    return TamString(columnText(value), 10);
}

QString without(const QString& text, const QString& drop)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text)
        if (!drop.contains(ch))
            out += ch;
    return out;
}

} // namespace tcezq
