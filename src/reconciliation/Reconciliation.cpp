/*
 * Runs the reconciliation rules over each bimester of a folder and renders the outcome as
 * Portuguese report text. reconcileFolder reads each period's files with readBimester and applies
 * every rule only when reading succeeded; the query methods count holding rules and list failing
 * ones. reconciliationReport prints the detail of each bimester and ends with the line
 * reconciliationSummaryLine also gives alone.
 */
#include "reconciliation/Reconciliation.h"

#include "archive/ReaisText.h"

#include <QFileInfo>

namespace tcezq::reconciliation {

int BimesterReconciliation::holding() const
{
    int n = 0;
    // A rule is counted once per bimester, so a rule holding in two bimesters adds 2 to the
    // summary.
    for (const RuleResult& r : results)
        n += r.holds() ? 1 : 0;
    return n;
}

QStringList BimesterReconciliation::failing() const
{
    QStringList names;
    // Rules that do not apply are left out even when they do not hold.
    for (const RuleResult& r : results)
        if (r.applicable() && !r.holds())
            names << r.rule->name;
    return names;
}

bool FolderReconciliation::readable() const
{
    // An error for the folder itself, or for any one bimester, makes the whole folder unreadable.
    if (!error.isEmpty())
        return false;
    for (const BimesterReconciliation& b : bimesters)
        if (!b.error.isEmpty())
            return false;
    return true;
}

bool FolderReconciliation::holds() const
{
    // An unreadable folder never holds; otherwise every bimester must list no failing rule.
    if (!readable())
        return false;
    for (const BimesterReconciliation& b : bimesters)
        if (!b.failing().isEmpty())
            return false;
    return true;
}

FolderReconciliation reconcileFolder(const QString& folder, const QStringList& only)
{
    FolderReconciliation out;
    out.folder = folder;
    const QFileInfo info(folder);
    if (!info.isDir()) {
        // The message tells a missing path from one that exists but is not a folder.
        out.error = info.exists() ? QStringLiteral("%1 não é uma pasta").arg(folder)
                                  : QStringLiteral("a pasta %1 não existe").arg(folder);
        return out;
    }
    for (const BimesterFiles& files : bimesterFiles(folder, only)) {
        BimesterReconciliation b;
        b.files = files;
        const BimesterData data = readBimester(files, &b.error);
        // Without a header year, the two digits of the file names give one: aa "14" gives "2014".
        b.year = data.year.isEmpty() ? QStringLiteral("20") + files.aa : data.year;
        b.skippedLines = data.skippedLines;
        // A bimester whose files could not be read is still listed, with its error and no rule
        // results.
        if (b.error.isEmpty())
            for (const ReconciliationRule& rule : reconciliationRules())
                b.results << applyRule(rule, data);
        out.bimesters << b;
    }
    // No reconciled files, or none left after only, is a folder error.
    if (out.bimesters.isEmpty())
        out.error = QStringLiteral("nenhum arquivo de envio que as regras leem (REC, DES, DPF, EMP, SUP, A21) em %1")
                        .arg(folder);
    return out;
}

namespace {

QString plural(int n, const char* one, const char* many)
{
    // Count 1 takes the singular form and any other count the plural: plural(0, "regra", "regras")
    // gives "0 regras".
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

QString failureLine(const RuleFailure& f)
{
    QString line = QStringLiteral("    %1: %2").arg(f.record, f.amounts);
    if (f.hasDifference)
        line += QStringLiteral("; diferença %1").arg(archive::reaisText(f.difference));
    if (!f.explanation.isEmpty())
        line += QStringLiteral(" (explicada: %1)").arg(f.explanation);
    return line + QLatin1Char('\n');
}

QString ruleReport(const RuleResult& r)
{
    QString state;
    // A rule that does not apply names what it lacks; a rule that holds may still list failures,
    // then counted as ones the error log explains.
    if (!r.applicable()) {
        state = QStringLiteral("não se aplica (falta %1)").arg(r.missing.join(QStringLiteral(", ")));
    } else if (r.holds()) {
        state = QStringLiteral("em ordem");
        if (!r.failures.isEmpty())
            state += QStringLiteral(" (%1 pelo log de erros)")
                         .arg(plural(int(r.failures.size()), "diferença explicada", "diferenças explicadas"));
    } else {
        state = plural(r.unexplained(), "falha", "falhas");
    }
    QString out = QStringLiteral("%1: %2\n    %3.\n").arg(r.rule->name, state, r.rule->reason);
    // A note is printed only for a rule that applies.
    if (!r.note.isEmpty() && r.applicable())
        out += QStringLiteral("    (%1)\n").arg(r.note);
    for (const RuleFailure& f : r.failures)
        out += failureLine(f);
    return out;
}

} // namespace

QString reconciliationReport(const FolderReconciliation& c)
{
    if (!c.error.isEmpty())
        return QStringLiteral("Conferência entre arquivos: %1.\n").arg(c.error);
    QString out;
    for (const BimesterReconciliation& b : c.bimesters) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        // toInt drops the leading zero, so bimester "06" prints as 6º; the file names follow in
        // the map's order of kinds.
        out += QStringLiteral("Conferência entre arquivos, %1º bimestre de %2: %3\n")
                   .arg(b.files.bimester.toInt())
                   .arg(b.year, b.files.names.values().join(QStringLiteral(", ")));
        if (!b.error.isEmpty()) {
            out += QStringLiteral("  não conferido: %1\n").arg(b.error);
            continue;
        }
        if (!b.skippedLines.isEmpty())
            out += QStringLiteral("  linhas fora do leiaute, deixadas fora da conferência: %1\n")
                       .arg(b.skippedLines.join(QStringLiteral(", ")));
        for (const RuleResult& r : b.results)
            out += ruleReport(r);
    }
    return out + reconciliationSummaryLine(c) + QLatin1Char('\n');
}

QString reconciliationSummaryLine(const FolderReconciliation& c)
{
    if (!c.error.isEmpty())
        return QStringLiteral("Conferência entre arquivos: %1.").arg(c.error);
    // Failing rule names are listed once across all bimesters, in the order first met; errors of
    // unread bimesters are joined with "; ".
    int holding = 0;
    QStringList failing;
    QStringList unread;
    for (const BimesterReconciliation& b : c.bimesters) {
        if (!b.error.isEmpty())
            unread << b.error;
        holding += b.holding();
        for (const QString& name : b.failing())
            if (!failing.contains(name))
                failing << name;
    }
    QString line = QStringLiteral("Conferência entre arquivos: %1 em ordem")
                       .arg(plural(holding, "regra", "regras"));
    if (!failing.isEmpty())
        line += QStringLiteral("; com falhas: %1").arg(failing.join(QStringLiteral(", ")));
    if (!unread.isEmpty())
        line += QStringLiteral("; não conferidos: %1").arg(unread.join(QStringLiteral("; ")));
    return line + QLatin1Char('.');
}

} // namespace tcezq::reconciliation
