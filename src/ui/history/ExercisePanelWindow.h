#pragma once
// "Painel do Exercício": the year at a glance from the archive of generation runs, in
// four charts (revenue, expense, commitments and payments, file quality) of the latest
// files of each bimester and annex of one exercise and court code; a clicked bar shows
// the figures of its bimester beside the charts. An archive with nothing to show says so
// instead of drawing empty charts.
#include "dashboard/ExerciseFigures.h"

#include <QDialog>
#include <QList>

class QBarSet;
class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;

namespace tcezq {

class ExercisePanelWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExercisePanelWindow(const QString& archiveFolder, QWidget* parent = nullptr);

    const dashboard::ExerciseFigures& figures() const { return figures_; }
    // The chart views, in the order of charts::chartGroups().
    const QList<QChartView*>& chartViews() const { return views_; }

private:
    void exerciseChanged();
    void scopeChanged();
    void barClicked(QBarSet* set, int index);

    QString folder_;
    QList<archive::ArchivedRun> runs_;
    dashboard::ExerciseFigures figures_;
    QComboBox* exercise_ = nullptr;
    QComboBox* scope_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* nothing_ = nullptr;
    QLabel* barFigures_ = nullptr;
    QLabel* problems_ = nullptr;
    QList<QChartView*> views_;
};

} // namespace tcezq
