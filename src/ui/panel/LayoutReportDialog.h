#pragma once
// The layout report of a generated file that breaks the court's layout, opened from
// the list of generated files: every problem with its line, record, field and
// columns, those the file's error log explains set apart. Shown in the program's text
// viewer (search, copy, save as).
#include "ui/widgets/ReportDialog.h"

namespace tcezq {

class LayoutReportDialog : public ReportDialog {
    Q_OBJECT
public:
    LayoutReportDialog(const QString& fileName, const QString& report, Dialogs& dialogs,
                       QWidget* parent = nullptr);
};

} // namespace tcezq
