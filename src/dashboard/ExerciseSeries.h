#pragma once
// The dashboard's figures as series, one value per bimester: what the CSV file lists
// column by column and the charts draw (the charts draw the series marked charted; the
// "to date" amounts and the initial appropriation are in the CSV only).
#include "dashboard/ExerciseFigures.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace tcezq::dashboard {

enum class SeriesGroup { Revenue, Expense, Commitments, Quality };

enum class SeriesUnit { Cents, Count };

struct Series {
    SeriesGroup group = SeriesGroup::Revenue;
    QString name;   // as the chart's legend says it: "Realizada no bimestre"
    QString column; // as the CSV's header says it: "Receita realizada no bimestre (R$)"
    SeriesUnit unit = SeriesUnit::Cents;
    bool charted = true;
    std::array<std::optional<qint64>, 6> values; // per bimester; none where no file was archived
};

// Every series, group by group, in the order the CSV lists them.
QList<Series> exerciseSeries(const ExerciseFigures& figures);

// "Receita", "Despesa", "Empenhos e pagamentos", "Qualidade dos arquivos".
QString groupTitle(SeriesGroup group);

// "1º bim" ... "6º bim".
QString bimesterLabel(int bimester);

// "R$ 1.234,56", "1.234" (a count).
QString valueText(qint64 value, SeriesUnit unit);

} // namespace tcezq::dashboard
