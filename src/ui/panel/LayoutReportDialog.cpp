/*
 * Sets up a ReportDialog for one file's layout report, with its object names, a title and caption
 * that carry the file name, and a default save name.
 */
#include "ui/panel/LayoutReportDialog.h"

#include <QFileInfo>

namespace tcezq {

// completeBaseName drops only the last suffix, so "REC0114S.TXT" gives the save name
// "leiaute_REC0114S.txt".
LayoutReportDialog::LayoutReportDialog(const QString& fileName, const QString& report, Dialogs& dialogs,
                                       QWidget* parent)
    : ReportDialog({QStringLiteral("FrmLeiaute"), QStringLiteral("LblLeiaute"), QStringLiteral("MemoLeiaute")},
                   QStringLiteral("Verificação do Leiaute - ") + fileName,
                   QStringLiteral("Linhas de %1 fora do leiaute do Tribunal (arquivo:linha: registro, campo e "
                                  "colunas):")
                       .arg(fileName),
                   report, QStringLiteral("leiaute_") + QFileInfo(fileName).completeBaseName() + QStringLiteral(".txt"),
                   dialogs, parent)
{
}

} // namespace tcezq
