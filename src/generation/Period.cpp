/*
 * Builds the Period for a bimester and year after range checks, deriving the month codes, QDate
 * bounds and dd.mm.yyyy texts from its two months.
 */
#include "generation/Period.h"

#include "platform/AppError.h"
#include "generation/FieldRoutines.h"

namespace tcezq {
namespace {

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString dotted(int day, int month, int year)
{
    // The year is padded to four digits, so year 5 gives "0005".
    return twoDigits(day) + QLatin1Char('.') + twoDigits(month) + QLatin1Char('.')
           + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

// Only even months 2 to 12 are asked for here; the default covers the remaining 31-day months.
int lastDayOf(int month, int year)
{
    switch (month) {
    case 2:
        return isLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

} // namespace

Period Period::of(int bimester, int year)
{
    if (bimester < 1 || bimester > 6)
        throw AppError(QStringLiteral("Bimestre inválido: %1").arg(bimester));
    if (year < 1 || year > 9999)
        throw AppError(QStringLiteral("Ano inválido: %1").arg(year));

    Period p;
    p.number = bimester;
    p.year = year;
    // Bimester 1 of 2024 gives months 1 and 2, last day 29, and the texts "01.01.2024" and
    // "29.02.2024".
    const int first = 2 * bimester - 1;
    const int second = 2 * bimester;
    const int last = lastDayOf(second, year);
    p.code = twoDigits(bimester);
    p.firstMonth = twoDigits(first);
    p.secondMonth = twoDigits(second);
    p.firstDay = QDate(year, first, 1);
    p.lastDay = QDate(year, second, last);
    p.firstDayText = dotted(1, first, year);
    p.lastDayText = dotted(last, second, year);
    return p;
}

} // namespace tcezq
