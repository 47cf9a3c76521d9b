#pragma once
// A query put together piece by piece: its text with "?" where values stand, and the
// values in the order of their "?".
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tcezq {

struct SqlText {
    QString text;
    QVariantList values;

    SqlText& add(const QString& t, const QVariantList& v = {})
    {
        text += t;
        values += v;
        return *this;
    }
};

// A statement of a writer with a name that says which one it is ("REC revenue, form 97").
struct NamedSql {
    QString name;
    SqlText sql;
};

// A column as the text the queries compare with: an empty column and a NULL one are
// both the empty text (never bound as NULL).
inline QString textOf(const QVariant& value)
{
    const QString s = value.toString();
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace tcezq
