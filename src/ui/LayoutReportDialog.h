#pragma once
// The layout report of a generated file that breaks the court's layout, opened from
// the list of generated files: every problem with its line, record, field and
// columns, those the file's error log explains set apart.
#include <QDialog>

class QPlainTextEdit;

namespace tcezq {

class LayoutReportDialog : public QDialog {
    Q_OBJECT
public:
    LayoutReportDialog(const QString& fileName, const QString& report, QWidget* parent = nullptr);

    QString report() const;

private:
    QPlainTextEdit* text_ = nullptr;
};

} // namespace tcezq
