/*
 * Builds the closing lines of a run's message from its RunResult: one files line counting written,
 * erroneous, out-of-layout and unwritten files, then one line per import worded from its
 * ImportStatus.
 */
#include "generation/RunSummary.h"

namespace tcezq {
namespace {

QString statusWords(ImportStatus status)
{
    switch (status) {
    case ImportStatus::Imported: return QStringLiteral("importado");
    case ImportStatus::Declined: return QStringLiteral("não importado, por escolha do usuário");
    case ImportStatus::NothingToImport: return QStringLiteral("nada a importar");
    case ImportStatus::Failed: return QStringLiteral("falhou");
    case ImportStatus::Interrupted: return QStringLiteral("interrompido, nada foi gravado");
    // NotRun breaks out to the default wording below, which also covers any value outside the
    // listed cases.
    case ImportStatus::NotRun: break;
    }
    return QStringLiteral("não realizado");
}

} // namespace

QString filesSummaryLine(const RunResult& result, bool layoutChecked)
{
    const QString detail = layoutChecked
        ? QStringLiteral("%1 com erros no log, %2 fora do leiaute")
              .arg(result.filesWithErrors)
              .arg(result.outOfLayout.size())
        : QStringLiteral("%1 com erros no log").arg(result.filesWithErrors);
    return QStringLiteral("Arquivos gravados: %1 (%2); não gravados: %3.")
        .arg(result.filesWritten)
        .arg(detail)
        .arg(result.notWritten.size());
}

QString importSummaryLine(const ImportResult& import)
{
    return QStringLiteral("Importação do Anexo %1: %2.").arg(import.annex, statusWords(import.status));
}

QString summaryLines(const RunResult& result, int ticked, bool layoutChecked)
{
    QString out;
    // Each line is preceded, not followed, by CR, so the text appends straight after the message's
    // own text; with no ticked files the files line is skipped.
    if (ticked > 0)
        out += QLatin1Char('\r') + filesSummaryLine(result, layoutChecked);
    for (const ImportResult& import : result.imports)
        out += QLatin1Char('\r') + importSummaryLine(import);
    return out;
}

} // namespace tcezq
