#pragma once
// The reconciliation of the last run's files, rule by rule (FrmConferencia), opened by
// a double-click on the line under the list of generated files. Shown in the
// program's text viewer (search, copy, save as).
#include "ui/widgets/ReportDialog.h"

namespace tcezq {

class ReconciliationReportDialog : public ReportDialog {
    Q_OBJECT
public:
    ReconciliationReportDialog(const QString& report, Dialogs& dialogs, QWidget* parent = nullptr);
};

} // namespace tcezq
