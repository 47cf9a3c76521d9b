#pragma once
// The dashboard's figures as a CSV file for a spreadsheet as Brazilian offices set it:
// UTF-8 with a byte-order mark (which a spreadsheet needs to read the accents right),
// ";" between fields, a decimal comma without thousands separators (a number, not a
// text, to the spreadsheet), lines ending CR LF. One row per bimester, 1 to 6, always
// six; one column per series (the header says whether an amount is the bimester's own
// or from 1 January to the end of the bimester); an empty field where no file of the
// bimester was archived. The exercise and the court code head every row, the files read
// and their runs close it.
#include "dashboard/ExerciseFigures.h"

#include <QByteArray>
#include <QString>

namespace tcezq::dashboard {

QByteArray exerciseCsv(const ExerciseFigures& figures);

// A value as the CSV writes it: "1234567,89", "-0,50", a count as "12".
QString csvNumber(qint64 value, bool cents);

} // namespace tcezq::dashboard
