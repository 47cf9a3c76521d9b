#pragma once
// A query column as the fixed-layout lines write it: its text, a date field, a tax
// number without its punctuation.
#include <QString>
#include <QVariant>

namespace tcezq {

// The column's text; NULL is empty, dates read "dd/mm/yyyy".
QString columnText(const QVariant& value);

// A date column in its ten characters; a date that is not recorded is ten blanks, so
// the fields after it keep their place.
QString dateField(const QVariant& value);

// The text with every character of `drop` removed ("123.456.789-01" without ".-"
// gives "12345678901").
QString without(const QString& text, const QString& drop);

// The text without the blanks at its end: how a CHAR key the engine pads and the same
// key of a VARCHAR column are matched with each other.
QString withoutTrailingBlanks(const QString& text);

// True when the text is empty after trimming.
inline bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace tcezq
