#pragma once
// The field routines every submission-file writer builds its fixed-layout lines with.
// All are pure functions of their arguments except countLines, which reads a file.
// Widths are counted in characters; nothing here ever cuts a value.
#include <QString>
#include <QtGlobal>

namespace tcezq {

// x blanks; empty when x is 0 or less.
QString spaces(int x);

// x characters "0" followed by value; value unchanged when x is 0 or less.
QString zeroFilled(int x, const QString& value);

// field left-aligned and filled with blanks on the right up to width characters; a
// longer field comes back whole. Before padding, every occurrence of the literal text
// "#$D#$A" is removed and every line break (CR LF, CR or LF) becomes one blank, so
// a value can neither shorten its field nor split its line.
QString fitText(const QString& field, int width);

// Numeric field: field with every "." and "," removed, zero-filled on the left up to
// width characters. A leading "-" stays the first character, the zeros go after
// it. A result that is already width characters or longer comes back whole.
// For an amount written with two decimals the field is the amount in cents.
QString fitNumber(const QString& field, int width);

// True when the text, without its trailing blanks, holds any character that is not
// an ASCII letter or digit (a leading blank counts). Empty or all-blank text: false.
bool isAlphanumeric(const QString& x);

// Gregorian leap year: divisible by 4 and not by 100, or divisible by 400.
bool isLeapYear(int year);

// Number of lines of the file after its first one (lines end with LF or CR LF; an
// unterminated last line counts). Throws AppError naming the file when it cannot be
// opened or read.
qint64 countLines(const QString& fileName);

// Size column of the list of generated files: bytes / 1024 rounded to the nearest
// whole number (an exact half to the even neighbour) followed by " Kb".
QString sizeInKb(qint64 bytes);

} // namespace tcezq
