#pragma once
// Lets GoogleTest show QString, QDate and QVariant values in failure messages.
#include <QDate>
#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << date.toString(Qt::ISODate).toStdString();
}

inline void PrintTo(const QVariant& value, std::ostream* os)
{
    if (!value.isValid())
        *os << "NULL";
    else
        *os << value.typeName() << "(" << value.toString().toStdString() << ")";
}
