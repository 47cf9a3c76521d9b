// RECEITA_NIVEL and DESPESA_NIVEL over a bimester: what counts in the period, what
// counts from the start of the year, and what counts in neither.
#include "FixtureDb.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

// Shows QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using tcezq::test::FixtureDb;

// The driver gives a NUMERIC(18,2) as exact decimal text without trailing zeros
// ("500.3", "0"); written here with its two decimals.
QString twoDecimals(const QString& text)
{
    // Appends the zeros the driver left off, assuming at most two digits after the dot as a
    // NUMERIC(18,2) gives: for "500.3" the dot is at 3 and one digit follows, so one zero is added
    // to give "500.30".
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // Text with no dot, such as "0" or "155250", is a whole number and gets ".00".
    if (dot < 0)
        return text + QStringLiteral(".00");
    return text + QString(2 - (text.size() - dot - 1), QLatin1Char('0'));
}

// One line per procedure row: its columns joined by "|" (NUMERIC as exact text).
QStringList procedureRows(QSqlDatabase db, const QString& procedure, QDate first, QDate last)
{
    QSqlQuery q(db);
    // HighPrecision makes the driver hand NUMERIC values over as exact text instead of doubles, so
    // the comparisons below are free of binary rounding.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // Only the procedure name is spliced; the two dates are bound. A failure comes back as a
    // one-element list holding the error text, so the EXPECT_EQ in the test prints it.
    if (!q.prepare(QStringLiteral("SELECT * FROM %1(?, ?)").arg(procedure)))
        return {q.lastError().text()};
    q.addBindValue(first);
    q.addBindValue(last);
    if (!q.exec())
        return {q.lastError().text()};
    QStringList rows;
    while (q.next()) {
        QStringList values;
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i) {
            const QVariant value = q.value(i);
            if (value.isNull())
                values << QStringLiteral("null");
            else if (record.field(i).precision() > 0 || value.typeId() == QMetaType::Double)
                values << twoDecimals(value.toString());
            else
                values << value.toString();
        }
        // With the four RECEITA_NIVEL columns a row reads like
        // "1|150000.00|155250.25|500.30|1500.30".
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

const char* kRevenueData = R"SQL(
INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (1, '1.1.1.2.02.00', 1, 'N', '001', 150000.00);
INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (2, '1.7.2.1.01.02', 1, 'N', '001', 1200000.50);
INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (3, '9.5.1.7.2.1.01.02', 1, 'N', '101', -240000.10);
INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (4, '2.1.1.0', 1, 'S', '001', NULL);
-- forecast changes: before the period, on its last day, after it, in the year before
INSERT INTO RECALP (NUMLAN, FICHA, DTLAN, VALOR) VALUES (1, 1, '2014-02-10', 5000.00);
INSERT INTO RECALP (NUMLAN, FICHA, DTLAN, VALOR) VALUES (2, 1, '2014-04-30', 250.25);
INSERT INTO RECALP (NUMLAN, FICHA, DTLAN, VALOR) VALUES (3, 1, '2014-05-01', 999.99);
INSERT INTO RECALP (NUMLAN, FICHA, DTLAN, VALOR) VALUES (4, 1, '2013-12-31', 777.77);
-- receipts of line 1: January (year only), first and last day of the period (both),
-- the day after the period and the last day of the year before (neither)
INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (1, 1, '2014-01-15', 1000.00);
INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (2, 1, '2014-03-01', 200.10);
INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (3, 1, '2014-04-30', 300.20);
INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (4, 1, '2014-05-01', 4000.00);
INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (5, 1, '2013-12-31', 50.00);
-- line 2: a receipt and a correction in the period; two deduction postings that are
-- not revenue of any line
INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (6, 2, '2014-03-10', 100000.00);
INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (7, 2, '2014-04-10', -20.00);
INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (8, 2, '2014-03-10', -20000.00, 3);
INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (9, 3, '2014-03-10', -20000.00, 3);
)SQL";

TEST(ReceitaNivel, SumsThePeriodAndTheYearPerBudgetLine)
{
    FixtureDb fixture(QString::fromUtf8(kRevenueData));
    // FICHA | ORCADA_INICIAL | ORCADA_ATUAL | MES | ATUAL
    EXPECT_EQ(procedureRows(fixture.db(), QStringLiteral("RECEITA_NIVEL"), QDate(2014, 3, 1), QDate(2014, 4, 30)),
              (QStringList{"1|150000.00|155250.25|500.30|1500.30",
                           "2|1200000.50|1200000.50|99980.00|99980.00",
                           "3|-240000.10|-240000.10|0.00|0.00",
                           "4|0.00|0.00|0.00|0.00"}));
}

// Checks that the period's last day is taken as given, including 29 February.
TEST(ReceitaNivel, FirstBimesterOfALeapYearEndsOnThe29th)
{
    FixtureDb fixture(QStringLiteral(
        "INSERT INTO RECDIS (FICHA, CODRE, TOTOR) VALUES (1, '1.1.1.2.02.00', 10.00);\n"
        "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (1, 1, '2016-01-01', 1.00);\n"
        "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (2, 1, '2016-02-29', 2.00);\n"
        "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (3, 1, '2016-03-01', 4.00);\n"));
    // Ending on the 29th takes in the receipts of 1 January and 29 February (1 + 2 = 3); the one
    // of 1 March lies outside both ranges.
    EXPECT_EQ(procedureRows(fixture.db(), QStringLiteral("RECEITA_NIVEL"), QDate(2016, 1, 1), QDate(2016, 2, 29)),
              QStringList{"1|10.00|10.00|3.00|3.00"});
    // Ending on the 28th drops the receipt of the 29th from both MES and ATUAL, which leaves 1.00.
    EXPECT_EQ(procedureRows(fixture.db(), QStringLiteral("RECEITA_NIVEL"), QDate(2016, 1, 1), QDate(2016, 2, 28)),
              QStringList{"1|10.00|10.00|1.00|1.00"});
}

const char* kExpenseData = R"SQL(
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC, DOTAC) VALUES (10, 1, 'N', '3.3.90.39', 50000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CATEC, DOTAC) VALUES (11, 1, 'N', NULL, NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CATEC, DOTAC) VALUES (12, 1, 'S', '32110000', '0.0.00.00', 0);
-- appropriation changes: before the period, on its last day, after it
INSERT INTO DESALT (NUMLAN, FICHA, DTLAN, VALOR) VALUES (1, 10, '2014-02-01', 1000.00);
INSERT INTO DESALT (NUMLAN, FICHA, DTLAN, VALOR) VALUES (2, 10, '2014-04-30', -250.50);
INSERT INTO DESALT (NUMLAN, FICHA, DTLAN, VALOR) VALUES (3, 10, '2014-05-01', 9999.00);
-- commitments of line 10: January (year only), in the period, on its last day, the
-- day after it, and an annulment in the period; a carried-over commitment of 2013
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (100, 1, 10, '2014-01-20', 3000.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (101, 2, 10, '2014-03-15', 2000.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (102, 3, 10, '2014-04-30', 500.00, 'ES');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (103, 4, 10, '2014-05-01', 700.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, PKEMPA) VALUES (104, 2, 10, '2014-04-02', -300.00, 'AN', 101);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (105, 9, 12, '2013-06-01', 800.00, 'OR');
-- liquidations
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (100, 1, '2014-02-10', 3000.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (101, 1, '2014-03-20', 1500.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (101, 2, '2014-05-05', 500.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (102, 1, '2014-04-30', 500.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (105, 1, '2013-07-01', 700.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (105, 2, '2014-03-05', 100.00);
)SQL";

TEST(DespesaNivel, SumsThePeriodAndTheYearPerBudgetLine)
{
    FixtureDb fixture(QString::fromUtf8(kExpenseData));
    // FICHA | CATEC | DOTAC | ALTDO | EMPMES | EMPATUAL | LIQMES | LIQATUAL
    EXPECT_EQ(procedureRows(fixture.db(), QStringLiteral("DESPESA_NIVEL"), QDate(2014, 3, 1), QDate(2014, 4, 30)),
              (QStringList{"10|3.3.90.39|50000.00|749.50|2200.00|5200.00|2000.00|5000.00",
                           "11|null|0.00|0.00|0.00|0.00|0.00|0.00",
                           "12|0.0.00.00|0.00|0.00|0.00|0.00|100.00|100.00"}));
}

TEST(DespesaNivel, SixthBimester)
{
    FixtureDb fixture(QString::fromUtf8(kExpenseData));
    // From November to December every 2014 posting is year to date: ALTDO is 1000 - 250.50 + 9999
    // = 10748.50, EMPATUAL is 3000 + 2000 + 500 + 700 - 300 = 5900 and LIQATUAL is 3000 + 1500 +
    // 500 + 500 = 5500. No posting falls in the bimester itself, so the period columns are 0.00.
    EXPECT_EQ(procedureRows(fixture.db(), QStringLiteral("DESPESA_NIVEL"), QDate(2014, 11, 1), QDate(2014, 12, 31)),
              (QStringList{"10|3.3.90.39|50000.00|10748.50|0.00|5900.00|0.00|5500.00",
                           "11|null|0.00|0.00|0.00|0.00|0.00|0.00",
                           "12|0.0.00.00|0.00|0.00|0.00|0.00|0.00|100.00"}));
}

} // namespace
