/*
 * Formats what gerar --todas prints. scopeHeading gives the banner printed before each scope runs,
 * and scopeTable gives the closing summary with one row per ScopeReport. Counts are shown only for
 * scopes that ran; for the others a dash is shown, and the state column carries the note saying
 * why.
 */
#include "cli/EveryScopeReport.h"

namespace tcezq::cli {
namespace {

constexpr int kScopeWidth = 40;

QString cut(const QString& text, int width)
{
    // Keeps the text within width: with width 40, a 45-character label becomes its first 37
    // characters plus "...", 40 in all.
    return text.size() <= width ? text : text.left(width - 3) + QStringLiteral("...");
}

QString outcomeWord(RunOutcome o)
{
    switch (o) {
    case RunOutcome::Success: return QStringLiteral("sucesso");
    case RunOutcome::WithErrors: return QStringLiteral("com erros");
    case RunOutcome::Stopped: return QStringLiteral("parado");
    case RunOutcome::Failed: return QStringLiteral("falhou");
    case RunOutcome::Ended: return QStringLiteral("encerrado");
    case RunOutcome::Interrupted: return QStringLiteral("interrompido");
    }
    return QString();
}

// A scope that ran shows its outcome word and, when there is one, its note with carriage returns
// turned into spaces. Other states show their label and the note as it is.
QString stateText(const ScopeReport& r)
{
    switch (r.state) {
    case ScopeState::Ran: {
        QString text = outcomeWord(r.outcome);
        if (!r.note.isEmpty())
            text += QStringLiteral(": ") + QString(r.note).replace(QLatin1Char('\r'), QLatin1Char(' '));
        return text;
    }
    case ScopeState::Skipped: return QStringLiteral("pulado: ") + r.note;
    case ScopeState::Refused: return QStringLiteral("recusado: ") + r.note;
    case ScopeState::NotRun: return QStringLiteral("não gerado: ") + r.note;
    }
    return QString();
}

} // namespace

QString scopeHeading(const ScopeReport& report)
{
    return QStringLiteral("\n=== %1 (pasta %2) ===\n").arg(report.scope.label, report.scope.folder);
}

QString scopeTable(const QList<ScopeReport>& reports)
{
    // No reports give an empty string, so nothing is printed, not even the header.
    if (reports.isEmpty())
        return QString();
    // A negative field width left-aligns and a positive one right-aligns, so labels and folders
    // sit flush left and counts flush right, in the header and in every row alike.
    const QString row = QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n");
    QString out = QLatin1Char('\n')
        + row.arg(QStringLiteral("Escopo"), -kScopeWidth)
              .arg(QStringLiteral("Pasta"), -6)
              .arg(QStringLiteral("Arquivos"), 8)
              .arg(QStringLiteral("Linhas"), 8)
              .arg(QStringLiteral("Log erro"), 8)
              .arg(QStringLiteral("Leiaute"), 7)
              .arg(QStringLiteral("Situação"));
    for (const ScopeReport& r : reports) {
        const bool ran = r.state == ScopeState::Ran;
        // Skipped, refused and not-run scopes have no real counts, so each count column shows "-".
        const auto figure = [ran](qint64 n) { return ran ? QString::number(n) : QStringLiteral("-"); };
        out += row.arg(cut(r.scope.label, kScopeWidth), -kScopeWidth)
                   .arg(r.scope.folder.isEmpty() ? QStringLiteral("-") : r.scope.folder, -6)
                   .arg(figure(r.files), 8)
                   .arg(figure(r.lines), 8)
                   .arg(figure(r.errorLogLines), 8)
                   .arg(figure(r.layoutProblems), 7)
                   .arg(stateText(r));
    }
    return out;
}

} // namespace tcezq::cli
