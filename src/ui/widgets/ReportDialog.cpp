/*
 * Builds the bytes saved for a report and hands them to TextFileWindow, while keeping the text
 * itself for report().
 */
#include "ui/widgets/ReportDialog.h"

#include "platform/Win1252.h"

namespace tcezq {

QByteArray ReportDialog::savedBytes(const QString& report)
{
    QString text = report;
    // CR LF is reduced to LF first so that the next step cannot produce CR CR LF: "a\r\nb\nc" ends
    // as "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toWin1252(text);
}

ReportDialog::ReportDialog(const ReportDialogNames& names, const QString& title, const QString& caption,
                           const QString& report, const QString& saveName, Dialogs& dialogs, QWidget* parent)
    : TextFileWindow(names, title, caption, savedBytes(report), saveName, dialogs, parent), report_(report)
{
}

} // namespace tcezq
