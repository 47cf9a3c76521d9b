#pragma once
// A report the program made (the layout report of a generated file, the comparison of
// two archived runs) in the program's text viewer: search, copy, and "Salvar como..."
// writing it in Windows-1252 with CR LF line ends, as the program's other texts.
#include "ui/widgets/TextFileWindow.h"

namespace tcezq {

using ReportDialogNames = TextWindowNames;

class ReportDialog : public TextFileWindow {
    Q_OBJECT
public:
    ReportDialog(const ReportDialogNames& names, const QString& title, const QString& caption,
                 const QString& report, const QString& saveName, Dialogs& dialogs, QWidget* parent = nullptr);

    // The report as it was given.
    QString report() const { return report_; }

    // The bytes "Salvar como..." writes for a report.
    static QByteArray savedBytes(const QString& report);

private:
    QString report_;
};

} // namespace tcezq
