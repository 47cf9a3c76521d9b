/*
 * Builds the exercise dashboard from archived runs that are read once, when the window is built.
 * An exercise combo and a court-code combo feed dashboard functions. These either return a reason
 * why nothing can be shown or return the figures that charts::makeChart draws into one view per
 * chart group. Choosing an exercise refills the court-code combo and then redraws; choosing a
 * court code only redraws. A stacked widget switches between the reason label and the charts page.
 * A clicked bar writes its bimester's figures into the label below the charts.
 */
#include "ui/history/ExercisePanelWindow.h"

#include "charts/ExerciseCharts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tcezq {

namespace {

// Object names of the chart views, taken by each group's position in charts::chartGroups().
const char* const kChartNames[] = {"ChartReceita", "ChartDespesa", "ChartEmpenhos", "ChartQualidade"};

} // namespace

// The run list is read only here, so runs archived while the panel is open appear only when the
// panel is opened again.
ExercisePanelWindow::ExercisePanelWindow(const QString& archiveFolder, QWidget* parent)
    : QDialog(parent)
    , folder_(archiveFolder)
    , runs_(archive::RunArchive(archiveFolder).runs())
{
    setObjectName(QStringLiteral("FrmPainel"));
    setWindowTitle(QStringLiteral("Painel do Exercício"));

    exercise_ = new QComboBox(this);
    exercise_->setObjectName(QStringLiteral("cbExercicio"));
    scope_ = new QComboBox(this);
    scope_->setObjectName(QStringLiteral("cbOrgao"));
    scope_->setMinimumContentsLength(28);
    scope_->setToolTip(QStringLiteral("Um órgão por vez: o consolidado, cada entidade e cada fundo enviam os seus "
                                      "arquivos com o seu código, e somá-los contaria o mesmo dinheiro duas vezes."));
    auto* exerciseLabel = new QLabel(QStringLiteral("E&xercício:"), this);
    exerciseLabel->setBuddy(exercise_);
    auto* scopeLabel = new QLabel(QStringLiteral("Ó&rgão:"), this);
    scopeLabel->setBuddy(scope_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(exerciseLabel);
    choices->addWidget(exercise_);
    choices->addSpacing(12);
    choices->addWidget(scopeLabel);
    choices->addWidget(scope_);
    choices->addStretch(1);

    nothing_ = new QLabel(this);
    nothing_->setObjectName(QStringLiteral("LblSemDados"));
    nothing_->setWordWrap(true);
    nothing_->setAlignment(Qt::AlignCenter);
    QFont big = nothing_->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    nothing_->setFont(big);

    auto* chartsPage = new QWidget(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    // The views sit in two columns: group i goes to row i/2 and column i%2. For example, group 3
    // lands in row 1, column 1.
    for (int i = 0; i < charts::chartGroups().size(); ++i) {
        auto* view = new QChartView(chartsPage);
        view->setObjectName(QString::fromLatin1(kChartNames[i]));
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(300, 190);
        grid->addWidget(view, i / 2, i % 2);
        views_ << view;
    }
    // The label is created without a parent; setWidget on the scroll area below gives it one.
    barFigures_ = new QLabel(QStringLiteral("Clique numa barra para ver os números do bimestre."));
    barFigures_->setObjectName(QStringLiteral("LblFiguras"));
    barFigures_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    barFigures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    barFigures_->setMargin(4);
    auto* figuresArea = new QScrollArea(chartsPage);
    figuresArea->setWidget(barFigures_);
    figuresArea->setWidgetResizable(true);
    // The figures area has a fixed height, so long figures scroll inside it and the charts keep
    // their share of the window.
    figuresArea->setFixedHeight(130);
    auto* chartsColumn = new QVBoxLayout(chartsPage);
    chartsColumn->setContentsMargins(0, 0, 0, 0);
    chartsColumn->addLayout(grid, 1);
    chartsColumn->addWidget(figuresArea);

    pages_ = new QStackedWidget(this);
    // Page 0 is the "nothing to show" label and page 1 is the charts; scopeChanged switches to
    // page 1 by index.
    pages_->addWidget(nothing_);
    pages_->addWidget(chartsPage);

    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("LblProblemas"));
    problems_->setWordWrap(true);
    problems_->setStyleSheet(QStringLiteral("color: #a00000"));
    problems_->hide();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("BtnFechar"));
    // The close button goes at the right end of the combo row, not at the foot of the window.
    choices->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(pages_, 1);
    layout->addWidget(problems_);

    // The size is bounded by the screen's free area less 8x32 for the frame. For example, a free
    // area of 1024x728 gives 1016x696, so the window opens at 1000x696.
    QSize size(1000, 700); // within a 1024x768 screen with its frame, as every window
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(8, 32));
    resize(size);

    // Each exercise is stored as both the text and the data of its item; the slots read the data.
    for (const QString& year : dashboard::archivedExercises(runs_))
        exercise_->addItem(year, year);
    // The signals are connected only after the combo is filled, because adding the first item to
    // an empty combo changes its current index. The explicit exerciseChanged() then draws the
    // first view once.
    connect(exercise_, &QComboBox::currentIndexChanged, this, &ExercisePanelWindow::exerciseChanged);
    connect(scope_, &QComboBox::currentIndexChanged, this, &ExercisePanelWindow::scopeChanged);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    exerciseChanged();
}

void ExercisePanelWindow::exerciseChanged()
{
    const QString year = exercise_->currentData().toString();
    // Clearing and refilling the combo would call scopeChanged once for each index change. The
    // blocker silences those calls until this function returns, and the direct call at the end
    // draws once.
    const QSignalBlocker quiet(scope_);
    scope_->clear();
    for (const dashboard::ScopeChoice& s : dashboard::scopeChoices(runs_, year))
        scope_->addItem(s.caption(), s.courtCode);
    // findData returns -1 when the default court code is not among the choices. The combo then
    // stays on its first item.
    const int preferred = scope_->findData(dashboard::defaultCourtCode(runs_, year));
    if (preferred >= 0)
        scope_->setCurrentIndex(preferred);
    scopeChanged();
}

void ExercisePanelWindow::scopeChanged()
{
    const QString year = exercise_->currentData().toString();
    const QString code = scope_->currentData().toString();
    // With an empty archive both combos are disabled. Their empty data still goes to
    // nothingToShow, which supplies the reason text.
    exercise_->setEnabled(exercise_->count() > 0);
    scope_->setEnabled(scope_->count() > 0);
    // A non-empty text is the reason nothing can be drawn. figures_ is reset, so figures() and any
    // later bar click see no data.
    if (const QString nothing = dashboard::nothingToShow(runs_, year, code, folder_); !nothing.isEmpty()) {
        figures_ = {};
        nothing_->setText(nothing);
        pages_->setCurrentWidget(nothing_);
        problems_->hide();
        return;
    }
    // Each view gets a newly built chart for its group. Every bar series in it is connected to
    // barClicked, with the signal's (index, set) arguments reordered.
    figures_ = dashboard::exerciseFigures(runs_, year, code);
    for (int i = 0; i < views_.size(); ++i) {
        QChart* chart = charts::makeChart(figures_, charts::chartGroups().at(i));
        for (QAbstractSeries* series : chart->series())
            if (auto* bars = qobject_cast<QBarSeries*>(series))
                connect(bars, &QBarSeries::clicked, this, [this](int index, QBarSet* set) { barClicked(set, index); });
        // setChart releases ownership of the previous chart without deleting it, so the old chart
        // is deleted here, after the view has let go of it.
        QChart* old = views_.at(i)->chart();
        views_.at(i)->setChart(chart);
        delete old;
    }
    // The figures of a bar from the previous selection no longer apply, so the hint text returns.
    barFigures_->setText(QStringLiteral("Clique numa barra para ver os números do bimestre."));
    // Files the dashboard could not use are listed after one heading and separated by "; ". The
    // red label is hidden when there are none.
    problems_->setText(figures_.problems.isEmpty()
                           ? QString()
                           : QStringLiteral("Arquivos fora do painel: %1").arg(figures_.problems.join(QStringLiteral("; "))));
    problems_->setVisible(!figures_.problems.isEmpty());
    pages_->setCurrentIndex(1);
}

void ExercisePanelWindow::barClicked(QBarSet* set, int index)
{
    // The clicked bar's 0-based index plus one is passed on, so the first bar gives 1. seriesIndex
    // turns the clicked set into its series position for barFigures.
    barFigures_->setText(charts::barFigures(figures_, charts::seriesIndex(set), index + 1));
}

} // namespace tcezq
