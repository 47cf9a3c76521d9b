/*
 * Turns one ExerciseFigures into the dashboard's list of series, each with up to six per-bimester
 * values. The local series helper fills a series by walking the bimesters and asking two functions
 * per bimester: one says whether that bimester has the group's data, the other reads the amount.
 * exerciseSeries fixes the order: the fifteen fixed revenue, expense and commitment series, then
 * one error-log series per annex, then the failing-rules count. groupTitle, bimesterLabel and
 * valueText supply the captions and formatted numbers shown with these series.
 */
#include "dashboard/ExerciseSeries.h"

#include "archive/ReaisText.h"

#include <QLocale>

#include <functional>

namespace tcezq::dashboard {

namespace {

using Pick = std::function<qint64(const BimesterFigures&)>;
using Has = std::function<bool(const BimesterFigures&)>;

// The values array starts with every slot empty, so a bimester whose test fails, or that lies
// beyond f.bimesters, stays without a value rather than 0. Slot i is bimester i+1: with three
// bimesters in f, slots 0 to 2 may be filled and slots 3 to 5 stay empty.
Series series(const ExerciseFigures& f, SeriesGroup group, const QString& name, const QString& column,
              SeriesUnit unit, bool charted, const Has& has, const Pick& pick)
{
    Series s{group, name, column, unit, charted, {}};
    // Both bounds are needed: 6 keeps the index inside the fixed array, and the list size keeps
    // at() inside f.bimesters when it holds fewer.
    for (int i = 0; i < 6 && i < f.bimesters.size(); ++i)
        if (has(f.bimesters.at(i)))
            s.values[i] = pick(f.bimesters.at(i));
    return s;
}

} // namespace

QList<Series> exerciseSeries(const ExerciseFigures& f)
{
    // Every series of a group shares its group's test, so a bimester has either all of that
    // group's values or none of them.
    const Has rec = [](const BimesterFigures& b) { return b.hasRevenue; };
    const Has des = [](const BimesterFigures& b) { return b.hasExpense; };
    const Has emp = [](const BimesterFigures& b) { return b.hasCommitments; };
    const auto R = SeriesGroup::Revenue;
    const auto D = SeriesGroup::Expense;
    const auto E = SeriesGroup::Commitments;
    const auto cents = SeriesUnit::Cents;
    const auto count = SeriesUnit::Count;
    // The initializer order is the CSV column order. The four "to date" amounts and the initial
    // appropriation pass charted = false, so they go to the CSV only.
    QList<Series> out{
        series(f, R, QStringLiteral("Previsão inicial"), QStringLiteral("Receita: previsão inicial do exercício (R$)"),
               cents, true, rec, [](const BimesterFigures& b) { return b.initialForecast; }),
        series(f, R, QStringLiteral("Previsão atualizada"),
               QStringLiteral("Receita: previsão atualizada do exercício (R$)"), cents, true, rec,
               [](const BimesterFigures& b) { return b.updatedForecast; }),
        series(f, R, QStringLiteral("Realizada no bim."), QStringLiteral("Receita realizada no bimestre (R$)"),
               cents, true, rec, [](const BimesterFigures& b) { return b.realizedInBimester; }),
        series(f, R, QStringLiteral("Realizada até o bimestre"),
               QStringLiteral("Receita realizada até o bimestre (R$)"), cents, false, rec,
               [](const BimesterFigures& b) { return b.realizedToDate; }),
        series(f, D, QStringLiteral("Dotação inicial"), QStringLiteral("Despesa: dotação inicial (R$)"), cents, false,
               des, [](const BimesterFigures& b) { return b.initialAppropriation; }),
        series(f, D, QStringLiteral("Dotação atualizada"), QStringLiteral("Despesa: dotação atualizada (R$)"), cents,
               true, des, [](const BimesterFigures& b) { return b.updatedAppropriation; }),
        series(f, D, QStringLiteral("Empenhada"), QStringLiteral("Despesa empenhada no bimestre (R$)"),
               cents, true, des, [](const BimesterFigures& b) { return b.committedInBimester; }),
        series(f, D, QStringLiteral("Empenhada até o bimestre"),
               QStringLiteral("Despesa empenhada até o bimestre (R$)"), cents, false, des,
               [](const BimesterFigures& b) { return b.committedToDate; }),
        series(f, D, QStringLiteral("Liquidada"), QStringLiteral("Despesa liquidada no bimestre (R$)"),
               cents, true, des, [](const BimesterFigures& b) { return b.liquidatedInBimester; }),
        series(f, D, QStringLiteral("Liquidada até o bimestre"),
               QStringLiteral("Despesa liquidada até o bimestre (R$)"), cents, false, des,
               [](const BimesterFigures& b) { return b.liquidatedToDate; }),
        series(f, D, QStringLiteral("Restos a pagar"),
               QStringLiteral("Restos a pagar não processados (R$)"), cents, true, des,
               [](const BimesterFigures& b) { return b.carriedOver; }),
        series(f, E, QStringLiteral("Empenhado"), QStringLiteral("Empenhos do bimestre (R$)"), cents, true, emp,
               [](const BimesterFigures& b) { return b.commitmentAmount; }),
        series(f, E, QStringLiteral("Pago"), QStringLiteral("Pagamentos do bimestre (R$)"), cents, true,
               emp, [](const BimesterFigures& b) { return b.paymentAmount; }),
        series(f, E, QStringLiteral("Nº de empenhos"), QStringLiteral("Empenhos do bimestre (quantidade)"),
               count, true, emp, [](const BimesterFigures& b) { return b.commitmentCount; }),
        series(f, E, QStringLiteral("Nº de pagamentos"), QStringLiteral("Pagamentos do bimestre (quantidade)"),
               count, true, emp, [](const BimesterFigures& b) { return b.paymentCount; }),
    };
    // One series per entry of f.annexes, in that order. The test is whether the bimester has the
    // annex as a key, so a log counted at 0 lines shows 0 and a missing log shows nothing. Each
    // lambda captures its own copy of annex.
    for (const QString& annex : f.annexes)
        out << series(
            f, SeriesGroup::Quality, QStringLiteral("Log %1").arg(annex),
            QStringLiteral("Linhas do log de erros %1").arg(annex), count, true,
            [annex](const BimesterFigures& b) { return b.errorLogLines.contains(annex); },
            [annex](const BimesterFigures& b) { return b.errorLogLines.value(annex); });
    // Present only for reconciled bimesters. The value is the number of failing rules, so a
    // reconciled bimester where every rule passes shows 0.
    out << series(
        f, SeriesGroup::Quality, QStringLiteral("Regras que falham"),
        QStringLiteral("Conferência entre arquivos: regras que falham"), count, true,
        [](const BimesterFigures& b) { return b.reconciled; },
        [](const BimesterFigures& b) { return qint64(b.failingRules.size()); });
    return out;
}

QString groupTitle(SeriesGroup group)
{
    switch (group) {
    case SeriesGroup::Revenue:
        return QStringLiteral("Receita");
    case SeriesGroup::Expense:
        return QStringLiteral("Despesa");
    case SeriesGroup::Commitments:
        return QStringLiteral("Empenhos e pagamentos");
    case SeriesGroup::Quality:
        return QStringLiteral("Qualidade dos arquivos");
    }
    // Reached only for a value outside the four listed enumerators, which gets an empty title.
    return QString();
}

QString bimesterLabel(int bimester)
{
    // No range check: bimesterLabel(7) gives "7º bim".
    return QStringLiteral("%1º bim").arg(bimester);
}

QString valueText(qint64 value, SeriesUnit unit)
{
    // Amounts are in cents and go through reaisText behind "R$ ". Counts use the Brazilian
    // Portuguese locale, which groups thousands with dots: 1234 gives "1.234".
    if (unit == SeriesUnit::Cents)
        return QStringLiteral("R$ ") + archive::reaisText(value);
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value);
}

} // namespace tcezq::dashboard
