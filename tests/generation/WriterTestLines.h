#pragma once
// What the writer tests build their expected lines with: a text left-aligned in its
// width (never cut), blanks, the ten-digit line sequence and the trailer line.
#include <QString>

namespace tcezq::writertest {

inline QString pad(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

inline QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

inline QString seq(int n)
{
    return QString::number(n).rightJustified(10, QLatin1Char('0'));
}

// "9", the file kind's blanks, then the number of lines as the sequence.
inline QString trailerWith(int blankCount, int lines)
{
    return QStringLiteral("9") + blanks(blankCount) + seq(lines);
}

} // namespace tcezq::writertest
