#pragma once
// The dashboard's charts (Qt Charts), built in one place for the window and for
// `tcezq-cli painel --png`: one chart per group of series (revenue, expense, commitments
// and payments, file quality), a bar per charted series and bimester ("1º bim" ...
// "6º bim"), amounts in reais on an axis scaled to R$, R$ mil or R$ milhões with the
// Brazilian separators; the commitment and payment counts are lines on an axis of their
// own.
#include "dashboard/ExerciseFigures.h"
#include "dashboard/ExerciseSeries.h"

#include <QImage>
#include <QList>
#include <QString>

class QChart;
class QBarSet;

namespace tcezq::charts {

// The groups in the order the window and the picture lay them out (left to right, top
// to bottom).
const QList<dashboard::SeriesGroup>& chartGroups();

// The chart of one group; the caller owns it. Every bar set carries the index of its
// series in dashboard::exerciseSeries (property "serie").
QChart* makeChart(const dashboard::ExerciseFigures& figures, dashboard::SeriesGroup group);

// The index in dashboard::exerciseSeries of the series a bar set of makeChart draws.
int seriesIndex(const QBarSet* set);

// What a clicked bar shows: the group, the bimester, every series of the group in that
// bimester with its exact value, and the files they come from.
QString barFigures(const dashboard::ExerciseFigures& figures, int seriesIndex, int bimester);

// The four charts in one picture of size, with the exercise and the body as its title.
QImage chartsPicture(const dashboard::ExerciseFigures& figures, const QSize& size);

} // namespace tcezq::charts
