#pragma once
// How a grid shows a stored value, by the kind of its column: text as stored, flags
// as "Sim"/"Não", amounts with two decimals in the Brazilian form ("686.400,00"),
// dates as dd/MM/yyyy, whole numbers without decimals. Only what is shown: the
// stored value is never changed.
#include <QString>
#include <QVariant>
#include <Qt>

namespace tcezq {

enum class ColumnKind { Text, Flag, Amount, Date, WholeNumber };

// The text a grid cell of that kind shows for value (empty for NULL).
QString gridText(const QVariant& value, ColumnKind kind);

// An amount with two decimals, "." between thousands and "," before the cents;
// rounded half away from zero. A value that is not a number is shown as it is.
QString brazilianAmount(const QVariant& value);

// Where a cell of that kind puts its text: numbers to the right, flags and dates
// centred, text to the left.
Qt::Alignment gridAlignment(ColumnKind kind);

} // namespace tcezq
