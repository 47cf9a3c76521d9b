#pragma once
// "Lista de Arquivos Gerados": the list of generated files (lstArqs) with the legend of
// its state pictures, the two progress bars, current file (p1) and whole run (p2), and
// the buttons "&Gerar Arquivos" (gerar), "&Histórico..." (historico), "Fecha&r"
// (fechar) and "&Cancelar" (cancelar, enabled while a run works); under the list, the
// last run's reconciliation between files (LblConferencia).
#include <QGroupBox>

class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace tcezq {

class ReconciliationLine;

class GeneratedFilesBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GeneratedFilesBox(QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QProgressBar* fileBar() const { return fileBar_; }
    QProgressBar* overallBar() const { return overallBar_; }
    QPushButton* generateButton() const { return generate_; }
    QPushButton* historyButton() const { return history_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* cancelButton() const { return cancel_; }
    ReconciliationLine* reconciliationLine() const { return reconciliation_; }

    // The list never shows fewer rows than this without scrolling.
    static constexpr int kListRows = 6;

private:
    QWidget* newLegend();

    QTreeWidget* list_ = nullptr;
    QProgressBar* fileBar_ = nullptr;
    QProgressBar* overallBar_ = nullptr;
    QPushButton* generate_ = nullptr;
    QPushButton* history_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* cancel_ = nullptr;
    ReconciliationLine* reconciliation_ = nullptr;
};

} // namespace tcezq
