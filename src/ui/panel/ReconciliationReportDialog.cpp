/*
 * Shows the reconciliation report through ReportDialog, supplying only fixed object names,
 * captions and a default file name.
 */
#include "ui/panel/ReconciliationReportDialog.h"

namespace tcezq {

// It keeps no state of its own: every argument, and these fixed strings, go to the ReportDialog
// constructor.
ReconciliationReportDialog::ReconciliationReportDialog(const QString& report, Dialogs& dialogs, QWidget* parent)
    : ReportDialog({QStringLiteral("FrmConferencia"), QStringLiteral("LblConferenciaRegras"),
                    QStringLiteral("MemoConferencia")},
                   QStringLiteral("Conferência entre Arquivos"),
                   QStringLiteral("Cada regra em ordem, ou os registros que a quebram, com os valores e a diferença "
                                  "em reais:"),
                   report, QStringLiteral("conferencia.txt"), dialogs, parent)
{
}

} // namespace tcezq
