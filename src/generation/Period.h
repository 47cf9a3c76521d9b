#pragma once
// The reference bimester of a generation run: its two-digit number, its two months
// and its first and last day. Bimester b covers months 2b-1 and 2b; the first one
// ends on 29 February in a leap year (isLeapYear), otherwise on 28 February.
#include <QDate>
#include <QString>

namespace tcezq {

struct Period {
    int number = 0;          // 1..6
    int year = 0;
    QString code;             // "01".."06"
    QString firstMonth;      // "01", "03", ... "11"
    QString secondMonth;     // "02", "04", ... "12"
    QDate firstDay;
    QDate lastDay;
    QString firstDayText;    // "dd.mm.yyyy", the form the accounting database reads
    QString lastDayText;

    // Throws AppError when bimester is not 1..6 or year not 1..9999.
    static Period of(int bimester, int year);
};

} // namespace tcezq
