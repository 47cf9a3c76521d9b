/*
 * Formats cents in reais by building the text of the magnitude and putting the sign in front.
 */
#include "archive/ReaisText.h"

namespace tcezq::archive {

namespace {

QString magnitude(qint64 cents)
{
    // Unsigned, so that the lowest qint64 has its magnitude too.
    const quint64 m = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    const QString whole = QString::number(m / 100);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A dot goes before each digit that has a multiple of three digits after it: 1234567
        // becomes "1.234.567".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += whole.at(i);
    }
    // The cents are padded to two digits: 5 cents gives "0,05".
    return grouped + QLatin1Char(',') + QString::number(m % 100).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString reaisText(qint64 cents)
{
    return cents < 0 ? QLatin1Char('-') + magnitude(cents) : magnitude(cents);
}

QString signedReaisText(qint64 cents)
{
    if (cents == 0)
        return magnitude(0);
    return (cents < 0 ? QLatin1Char('-') : QLatin1Char('+')) + magnitude(cents);
}

} // namespace tcezq::archive
