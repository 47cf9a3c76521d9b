#pragma once
// The last run's reconciliation under the list of generated files (LblConferencia):
// "Conferência entre arquivos: 8 regras em ordem." or the rules that fail, in red when
// one fails. A double-click opens the report, rule by rule, with the records that
// break a rule, their amounts and the difference.
#include <QLabel>

namespace tcezq {

class ReconciliationLine : public QLabel {
    Q_OBJECT
public:
    explicit ReconciliationLine(QWidget* parent = nullptr);

    // line: the summary's last line; empty hides it (a run that wrote no file).
    void showRun(const QString& line, const QString& report, bool fails);
    QString report() const { return report_; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString report_;
};

} // namespace tcezq
