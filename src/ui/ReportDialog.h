#pragma once
// A read-only report in a fixed-width font under a caption, with a "Fecha&r" button:
// the layout report of a generated file, the comparison of two archived runs.
#include <QDialog>

class QPlainTextEdit;

namespace tcezq {

struct ReportDialogNames {
    QString window;  // the dialog's object name
    QString caption; // the caption label's
    QString text;    // the text box's
};

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    ReportDialog(const ReportDialogNames& names, const QString& title, const QString& caption,
                 const QString& report, QWidget* parent = nullptr);

    QString report() const;

private:
    QPlainTextEdit* text_ = nullptr;
};

} // namespace tcezq
