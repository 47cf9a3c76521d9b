#pragma once
// Exact decimal numbers kept as text ("-12345678901.23"): the form money takes in the
// documents and in the rows read from the database. Nothing here goes through a double.
#include <QString>
#include <QStringView>

namespace tcezq {

// The canonical text of a decimal number, or a null QString when text is not one.
// Accepts an optional sign, digits with an optional "." fraction and an optional
// exponent ("1.5E3"), which is applied exactly. The result has no "+" sign, no
// redundant leading zeros, "0" before a bare fraction, no "-" on zero, and keeps the
// fraction digits it was given ("100.50" stays "100.50"; "1.5E3" gives "1500").
QString normalizedDecimalText(QStringView text);

inline bool isDecimalText(QStringView text) { return !normalizedDecimalText(text).isNull(); }

// Numeric order of two decimal texts (normalized or not): <0, 0 or >0. "1.50" equals
// "1.5". A text that is not a number orders before every number.
int compareDecimalText(QStringView a, QStringView b);

// The exact sum of two decimal texts (normalized or not), in canonical form with as
// many fraction digits as the longer fraction ("100.10" + "0.005" gives "100.105").
// A null QString when either text is not a number.
QString addDecimalText(QStringView a, QStringView b);

} // namespace tcezq
