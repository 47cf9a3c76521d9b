/*
 * Checks that Period::of(bimester, year) turns a bimester of 1 to 6 into two months with its
 * number, year, two-digit code, month codes, and first and last days as dd.MM.yyyy text and as
 * QDate. It checks the leap-year rule for February, that the six periods of a year follow one
 * another without gap or overlap, and that a bimester outside 1 to 6 or year 0 throws AppError.
 * Each test is independent and needs no fixture.
 */
#include "generation/Period.h"

#include "QtPrinters.h"
#include "platform/AppError.h"

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// One row per bimester of 2014, a year that is not a leap year, so February ends on the 28th.
TEST(Period, EveryBimesterOfAYear)
{
    struct Case {
        int bimester;
        const char* bim;
        const char* firstMonth;
        const char* secondMonth;
        const char* firstDay;
        const char* lastDay;
    };
    const Case cases[] = {
        {1, "01", "01", "02", "01.01.2014", "28.02.2014"},
        {2, "02", "03", "04", "01.03.2014", "30.04.2014"},
        {3, "03", "05", "06", "01.05.2014", "30.06.2014"},
        {4, "04", "07", "08", "01.07.2014", "31.08.2014"},
        {5, "05", "09", "10", "01.09.2014", "31.10.2014"},
        {6, "06", "11", "12", "01.11.2014", "31.12.2014"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bimester);
        const Period p = Period::of(c.bimester, 2014);
        EXPECT_EQ(p.number, c.bimester);
        EXPECT_EQ(p.year, 2014);
        EXPECT_EQ(p.code, QString::fromLatin1(c.bim));
        EXPECT_EQ(p.firstMonth, QString::fromLatin1(c.firstMonth));
        EXPECT_EQ(p.secondMonth, QString::fromLatin1(c.secondMonth));
        EXPECT_EQ(p.firstDayText, QString::fromLatin1(c.firstDay));
        EXPECT_EQ(p.lastDayText, QString::fromLatin1(c.lastDay));
        // The dates are compared with the table text parsed as dd.MM.yyyy, so the text fields and
        // the QDate fields must name the same day.
        EXPECT_EQ(p.firstDay, QDate::fromString(QString::fromLatin1(c.firstDay), "dd.MM.yyyy"));
        EXPECT_EQ(p.lastDay, QDate::fromString(QString::fromLatin1(c.lastDay), "dd.MM.yyyy"));
    }
}

TEST(Period, FirstBimesterEndsOnTheLastDayOfFebruary)
{
    struct Case {
        int year;
        const char* lastDay;
    };
    // 2016 and 2000 are leap years (2000 because it divides by 400). 1900 and 2100 are not,
    // because they divide by 100 but not by 400.
    const Case cases[] = {{2015, "28.02.2015"}, {2016, "29.02.2016"}, {2000, "29.02.2000"},
                          {1900, "28.02.1900"}, {2100, "28.02.2100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const Period p = Period::of(1, c.year);
        EXPECT_EQ(p.firstDayText, QStringLiteral("01.01.%1").arg(c.year));
        EXPECT_EQ(p.lastDayText, QString::fromLatin1(c.lastDay));
        EXPECT_EQ(p.firstDay, QDate(c.year, 1, 1));
        // The expected last day is computed by QDate instead of taken from the table, so it checks
        // the same rule a second way.
        EXPECT_EQ(p.lastDay, QDate(c.year, 2, QDate(c.year, 2, 1).daysInMonth()));
    }
}

// Each period must start the day after the one before ends and last exactly two months. After
// bimester 6 the next start must be 1 January of the following year.
TEST(Period, PeriodsOfAYearFollowOneAnother)
{
    for (int year : {2015, 2016}) {
        QDate expectedStart(year, 1, 1);
        for (int b = 1; b <= 6; ++b) {
            SCOPED_TRACE(b);
            const Period p = Period::of(b, year);
            EXPECT_EQ(p.firstDay, expectedStart);
            // For example, bimester 2: 01.03 plus two months is 01.05, minus one day is 30.04.
            EXPECT_EQ(p.lastDay, p.firstDay.addMonths(2).addDays(-1));
            expectedStart = p.lastDay.addDays(1);
        }
        EXPECT_EQ(expectedStart, QDate(year + 1, 1, 1));
    }
}

TEST(Period, RejectsABimesterOutsideOneToSix)
{
    // 0 and 7 lie just outside the range, and -1 is negative; the message must name the rejected
    // number.
    for (int b : {0, 7, -1}) {
        SCOPED_TRACE(b);
        try {
            Period::of(b, 2014);
            // Reached only if Period::of returned instead of throwing.
            FAIL();
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Bimestre inválido: %1").arg(b));
        }
    }
    // Year 0 is rejected too; only the exception type is checked here, not its message.
    EXPECT_THROW(Period::of(1, 0), AppError);
}

} // namespace
