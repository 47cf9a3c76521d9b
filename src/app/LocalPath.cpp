/*
 * Tells a server path (a host of two or more characters, then ":", with no separator before it)
 * from a local one, and turns every "\" of a local one into "/".
 */
#include "app/LocalPath.h"

namespace tcezq {

bool isServerPath(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // A drive letter puts the colon at index 1, so "C:\BASE\" stays local and becomes "C:/BASE/".
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

QString toLocalPath(const QString& text)
{
    if (isServerPath(text))
        return text;
    QString out = text;
    out.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return out;
}

} // namespace tcezq
