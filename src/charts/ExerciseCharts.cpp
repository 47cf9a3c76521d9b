/*
 * Builds the dashboard's charts from the series of dashboard::exerciseSeries, builds the text
 * shown for a clicked bar, and paints all four charts into one image. makeChart turns every
 * charted series of a group into either a bar set or a line. Each bar set is tagged with its index
 * in the series list so that seriesIndex and barFigures can later find the series behind a clicked
 * bar. barFigures computes the series list again from the figures it is given, so the indices
 * agree only when it gets the same figures as makeChart. chartsPicture draws each group's chart in
 * turn through one scene into its own quarter of the image.
 */
#include "charts/ExerciseCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace tcezq::charts {

using dashboard::Series;
using dashboard::SeriesGroup;
using dashboard::SeriesUnit;

namespace {

// Name of the dynamic property on each bar set that holds its series index.
const char* const kSeriesProperty = "serie";

QLocale brazil()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

// How amounts in cents are drawn: divided to reais, thousands or millions of reais.
struct AmountScale {
    double divisor = 100.0;
    QString title;
};

// largest is in cents. At 1 000 000 000 cents (ten million reais) or more the axis is in millions,
// and at 1 000 000 cents (ten thousand reais) or more it is in thousands. For example, 250 000 000
// cents (2.5 million reais) is drawn as 2500 on an R$ mil axis.
AmountScale amountScale(qint64 largest)
{
    if (largest >= 100LL * 1000 * 1000 * 10) // ten million reais and more
        return {100.0 * 1000 * 1000, QStringLiteral("R$ milhões")};
    if (largest >= 100LL * 1000 * 10)
        return {100.0 * 1000, QStringLiteral("R$ mil")};
    return {100.0, QStringLiteral("R$")};
}

QValueAxis* valueAxis(const QString& title, double top, bool whole)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    // A zero or negative top would give an empty range, so 1 is used instead; applyNiceNumbers
    // then rounds the range to tidy tick values.
    axis->setRange(0, top > 0 ? top : 1);
    axis->applyNiceNumbers();
    // Whole numbers: counts, and reais under ten thousand; a decimal place for mil and milhões.
    axis->setLabelFormat(whole ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    axis->setMinorTickCount(0);
    QFont small = axis->labelsFont();
    small.setPointSizeF(8);
    axis->setLabelsFont(small);
    small.setBold(true);
    axis->setTitleFont(small);
    return axis;
}

} // namespace

const QList<SeriesGroup>& chartGroups()
{
    static const QList<SeriesGroup> groups{SeriesGroup::Revenue, SeriesGroup::Expense, SeriesGroup::Commitments,
                                           SeriesGroup::Quality};
    return groups;
}

int seriesIndex(const QBarSet* set)
{
    // A null set gives -1, which barFigures rejects; a set without the property gives 0, because
    // an invalid QVariant converts to 0.
    return set ? set->property(kSeriesProperty).toInt() : -1;
}

QChart* makeChart(const dashboard::ExerciseFigures& figures, SeriesGroup group)
{
    const QList<Series> all = dashboard::exerciseSeries(figures);
    auto* chart = new QChart;
    chart->setTitle(dashboard::groupTitle(group));
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocale(brazil());
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QFont small = chart->legend()->font();
    small.setPointSizeF(8);
    chart->legend()->setFont(small);
    chart->setMargins(QMargins(4, 4, 4, 4));

    // Bars: the amounts (the counts in the quality chart); lines: the counts beside amounts.
    const bool countsAsBars = group == SeriesGroup::Quality;
    // The largest values set the ranges of the two axes, so bars and lines are tracked apart.
    // Missing values are skipped.
    qint64 largestBar = 0;
    qint64 largestLine = 0;
    for (const Series& s : all) {
        if (s.group != group || !s.charted)
            continue;
        const bool bar = countsAsBars || s.unit == SeriesUnit::Cents;
        for (const auto& v : s.values)
            if (v)
                (bar ? largestBar : largestLine) = std::max(bar ? largestBar : largestLine, *v);
    }
    // The quality chart's bars are counts, so a divisor of 1 leaves them as they are.
    const AmountScale scale = countsAsBars ? AmountScale{1.0, QStringLiteral("linhas e regras")}
                                           : amountScale(largestBar);

    auto* bars = new QBarSeries;
    bars->setBarWidth(0.8);
    QList<QLineSeries*> lines;
    for (int i = 0; i < all.size(); ++i) {
        const Series& s = all.at(i);
        if (s.group != group || !s.charted)
            continue;
        if (countsAsBars || s.unit == SeriesUnit::Cents) {
            auto* set = new QBarSet(s.name);
            // The stored index is the series' position in all, not its position among the charted
            // series.
            set->setProperty(kSeriesProperty, i);
            for (const auto& v : s.values)
                *set << (v ? double(*v) / scale.divisor : 0.0);
            bars->append(set);
        } else {
            auto* line = new QLineSeries;
            line->setName(s.name);
            line->setPointsVisible(true);
            // Darker shades of the bars' colours, so each count is read beside its amount.
            static const QList<QColor> shades{QColor(0x0b, 0x4f, 0x8a), QColor(0x3c, 0x7a, 0x1e)};
            // Lines take the shades in turn, by their position among the chart's lines.
            QPen pen(shades.at(lines.size() % shades.size()));
            pen.setWidth(3);
            line->setPen(pen);
            line->setColor(pen.color());
            // The x value b is the category index, 0 for the first bimester, so each point sits
            // over its bimester's bars.
            for (int b = 0; b < 6; ++b)
                if (s.values[b])
                    line->append(b, double(*s.values[b]));
            lines << line;
        }
    }
    chart->addSeries(bars);
    for (QLineSeries* line : lines)
        chart->addSeries(line);

    auto* categories = new QBarCategoryAxis;
    for (int b = 1; b <= 6; ++b)
        categories->append(dashboard::bimesterLabel(b));
    QFont labels = categories->labelsFont();
    labels.setPointSizeF(8);
    categories->setLabelsFont(labels);
    chart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    // The 5% headroom keeps the tallest bar below the top of the axis. Whole-number labels are
    // used for a divisor of 100 or less (reais, and the quality counts); a decimal place is used
    // for mil and milhões.
    QValueAxis* left = valueAxis(scale.title, double(largestBar) / scale.divisor * 1.05, scale.divisor <= 100.0);
    chart->addAxis(left, Qt::AlignLeft);
    bars->attachAxis(left);
    // The right-hand axis is added only when at least one series became a line.
    if (!lines.isEmpty()) {
        QValueAxis* right = valueAxis(QStringLiteral("quantidade"), double(largestLine) * 1.05, true);
        chart->addAxis(right, Qt::AlignRight);
        for (QLineSeries* line : lines) {
            line->attachAxis(categories);
            line->attachAxis(right);
        }
    }
    return chart;
}

QString barFigures(const dashboard::ExerciseFigures& figures, int seriesIndex, int bimester)
{
    const QList<Series> all = dashboard::exerciseSeries(figures);
    // An index outside the series list, or a bimester outside 1 to 6, gives an empty string.
    if (seriesIndex < 0 || seriesIndex >= all.size() || bimester < 1 || bimester > 6)
        return QString();
    const Series& clicked = all.at(seriesIndex);
    // Two columns: the group's figures; where they come from.
    QString amounts = QStringLiteral("<b>%1 — %2º bimestre de %3</b><br>")
                          .arg(dashboard::groupTitle(clicked.group))
                          .arg(bimester)
                          .arg(figures.exercise.toHtmlEscaped());
    for (const Series& s : all) {
        if (s.group != clicked.group)
            continue;
        // values is indexed from 0, so bimester 3 reads values[2].
        const auto& v = s.values[bimester - 1];
        QString caption = s.column;
        caption.remove(QStringLiteral(" (R$)"));
        const QString line = QStringLiteral("%1: %2").arg(
            caption.toHtmlEscaped(), v ? dashboard::valueText(*v, s.unit) : QStringLiteral("sem arquivo"));
        // clicked and s both refer into all, so comparing their addresses finds the clicked
        // series, whose line is shown in bold.
        amounts += (&s == &clicked ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1")).arg(line)
            + QStringLiteral("<br>");
    }
    const dashboard::BimesterFigures& b = figures.bimesters.at(bimester - 1);
    QString sources;
    // Failing rules are listed only for the quality chart.
    if (clicked.group == SeriesGroup::Quality && !b.failingRules.isEmpty())
        sources += QStringLiteral("Regras que falham: %1<br><br>")
                       .arg(b.failingRules.join(QStringLiteral(", ")).toHtmlEscaped());
    if (b.files.isEmpty()) {
        sources += QStringLiteral("Nenhuma geração deste bimestre no histórico.");
    } else {
        sources += QStringLiteral("Arquivos do histórico:<br>");
        for (const dashboard::ChosenFile& f : b.files)
            sources += QStringLiteral("%1 (%2 %3)<br>")
                           .arg(f.file.name.toHtmlEscaped(),
                                f.regeneration ? QStringLiteral("regeração") : QStringLiteral("original"),
                                f.runId.toHtmlEscaped());
    }
    // A table with no spacing and an empty 24-pixel column places the figures and their sources
    // side by side.
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"top\">%1</td>"
                          "<td width=\"24\"></td><td valign=\"top\">%2</td></tr></table>")
        .arg(amounts, sources);
}

QImage chartsPicture(const dashboard::ExerciseFigures& figures, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int titleHeight = 48;
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    painter.setFont(font);
    QString title = QStringLiteral("Painel do Exercício %1 — Órgão %2").arg(figures.exercise, figures.scope.courtCode);
    if (!figures.scope.scope.isEmpty())
        title += QStringLiteral(" (%1)").arg(figures.scope.scope);
    painter.drawText(QRect(0, 0, size.width(), titleHeight), Qt::AlignCenter, title);

    // The area below the 48-pixel title is split into a 2 by 2 grid: i % 2 picks the column and i
    // / 2 the row. For a 1200 by 848 image each chart is 600 by 400.
    const int w = size.width() / 2;
    const int h = (size.height() - titleHeight) / 2;
    QGraphicsScene scene;
    for (int i = 0; i < chartGroups().size(); ++i) {
        // Each chart is added to the scene, sized, rendered into its quarter, then removed and
        // deleted before the next one. The scene therefore holds one chart at a time, and no chart
        // outlives the loop.
        QChart* chart = makeChart(figures, chartGroups().at(i));
        scene.addItem(chart);
        chart->setGeometry(0, 0, w, h);
        scene.setSceneRect(0, 0, w, h);
        const QRect target((i % 2) * w, titleHeight + (i / 2) * h, w, h);
        scene.render(&painter, target, QRectF(0, 0, w, h));
        scene.removeItem(chart);
        delete chart;
    }
    return image;
}

} // namespace tcezq::charts
