/*
 * Builds the dashboard figures for one exercise and court code. latestFiles picks the newest
 * archived file per bimester and annex, and leaveOutAltered drops those the manifest no longer
 * confirms. readChosen reads what remains with the reconciliation reader, and sumFigures totals it
 * into a BimesterFigures. Problems from the check and from the reading gather in one list, and a
 * dropped or unreadable file counts in no total. The annex list follows the writers' table, with
 * unknown annexes after it.
 */
#include "dashboard/ExerciseFigures.h"

#include "archive/ArchiveCheck.h"
#include "generation/Writer.h"
#include "reconciliation/BimesterData.h"
#include "reconciliation/ReconciliationRules.h"

#include <QDir>
#include <QHash>

namespace tcezq::dashboard {

namespace {

using reconciliation::BimesterData;

// Adds the figures read from one file to those of the bimester's other files.
void mergeInto(BimesterData& all, const BimesterData& one)
{
    // Names and logs are maps, so a key already present is overwritten. Lines, commitments and
    // payments are appended, and the year is the first non-empty one.
    for (auto it = one.files.names.cbegin(); it != one.files.names.cend(); ++it)
        all.files.names.insert(it.key(), it.value());
    if (all.year.isEmpty())
        all.year = one.year;
    all.expenseLines += one.expenseLines;
    all.functionLines += one.functionLines;
    all.commitments += one.commitments;
    all.payments += one.payments;
    all.advances += one.advances;
    // Identifier sets under the same key are united, not replaced.
    for (auto it = one.agreementIdentifiers.cbegin(); it != one.agreementIdentifiers.cend(); ++it)
        all.agreementIdentifiers[it.key()].unite(it.value());
    all.agreementReferences += one.agreementReferences;
    all.revenueSources.unite(one.revenueSources);
    all.revenueLines += one.revenueLines;
    for (auto it = one.logs.cbegin(); it != one.logs.cend(); ++it)
        all.logs.insert(it.key(), it.value());
    all.skippedLines += one.skippedLines;
}

// The files the reconciliation reads, each from its own run's folder, as one bimester.
BimesterData readChosen(const QMap<QString, ChosenFile>& files, int bimester, const QString& exercise,
                        QStringList& problems)
{
    BimesterData all;
    // For example, bimester 3 and exercise "2024" give "03" and "24".
    all.files.bimester = QString::number(bimester).rightJustified(2, QLatin1Char('0'));
    all.files.aa = exercise.right(2);
    // Each kind is read alone from its own run's folder, since a bimester's chosen files can come
    // from different runs. Kinds outside reconciledKinds are never read.
    for (const QString& kind : reconciliation::reconciledKinds()) {
        const auto chosen = files.constFind(kind);
        if (chosen == files.cend())
            continue;
        reconciliation::BimesterFiles one;
        one.bimester = all.files.bimester;
        one.aa = all.files.aa;
        one.folder = QDir(chosen->folder).path() + QLatin1Char('/');
        one.names.insert(kind, chosen->file.name);
        QString error;
        const BimesterData data = reconciliation::readBimester(one, &error);
        // A file that fails to read is named in problems and left out of the totals; the other
        // files still merge.
        if (!error.isEmpty()) {
            problems << QStringLiteral("%1 (geração %2): %3").arg(chosen->file.name, chosen->runId, error);
            continue;
        }
        mergeInto(all, data);
    }
    return all;
}

void sumFigures(const BimesterData& data, BimesterFigures& b)
{
    b.hasRevenue = data.files.has(QStringLiteral("REC"));
    for (const reconciliation::RevenueFigures& r : data.revenueLines) {
        b.initialForecast += r.initialForecast;
        b.updatedForecast += r.updatedForecast;
        b.realizedInBimester += r.bimester;
        b.realizedToDate += r.year;
    }
    b.hasExpense = data.files.has(QStringLiteral("DES"));
    for (const reconciliation::AmountLine& l : data.expenseLines) {
        // A line with fewer than seven amounts counts 0 for each one it lacks.
        const auto at = [&](int i) { return i < l.amounts.size() ? l.amounts.at(i) : 0; };
        b.initialAppropriation += at(0);
        b.updatedAppropriation += at(1);
        b.committedInBimester += at(2);
        b.committedToDate += at(3);
        b.liquidatedInBimester += at(4);
        b.liquidatedToDate += at(5);
        b.carriedOver += at(6);
    }
    b.hasCommitments = data.files.has(QStringLiteral("EMP"));
    b.commitmentCount = data.commitments.size();
    for (const reconciliation::CommitmentFigures& c : data.commitments)
        b.commitmentAmount += c.committed;
    b.paymentCount = data.payments.size();
    for (const reconciliation::PaymentFigures& p : data.payments)
        b.paymentAmount += p.amount;
    // reconciled turns true as soon as any rule applies; each applicable rule that doesn't hold
    // adds its name to failingRules.
    for (const reconciliation::ReconciliationRule& rule : reconciliation::reconciliationRules()) {
        const reconciliation::RuleResult result = reconciliation::applyRule(rule, data);
        b.reconciled = b.reconciled || result.applicable();
        if (result.applicable() && !result.holds())
            b.failingRules << rule.name;
    }
}

// The chosen files whose copy (or its log's) no longer agrees with the run's manifest:
// the archive no longer proves what was sent, so they are left out, each named in
// problems. Each run is checked once.
void leaveOutAltered(const QList<archive::ArchivedRun>& runs, LatestFiles& latest, QStringList& problems)
{
    // Maps each run id to its mismatches, so checkRun runs once per run however many files come
    // from it.
    QHash<QString, QList<archive::Mismatch>> checked;
    for (auto bimester = latest.begin(); bimester != latest.end(); ++bimester) {
        for (auto f = bimester->begin(); f != bimester->end();) {
            // A run id not found in runs gets no entry; its files then have no mismatch and are
            // kept.
            if (!checked.contains(f->runId))
                for (const archive::ArchivedRun& r : runs)
                    if (r.id == f->runId)
                        checked.insert(r.id, archive::checkRun(r));
            QStringList what;
            // A mismatch on the file itself or on its error log leaves the file out.
            for (const archive::Mismatch& m : checked.value(f->runId))
                if (m.file == f->file.name || (!f->file.logName.isEmpty() && m.file == f->file.logName))
                    what << m.text();
            if (what.isEmpty()) {
                ++f;
                continue;
            }
            problems << QStringLiteral("%1 (geração %2) não confere com o manifesto: %3")
                            .arg(f->file.name, f->runId, what.join(QStringLiteral("; ")));
            // erase returns the next file, so the loop advances with ++f only when nothing was
            // erased.
            f = bimester->erase(f);
        }
    }
}

} // namespace

// True when no bimester kept any file, including after leaveOutAltered removed them all.
bool ExerciseFigures::empty() const
{
    for (const BimesterFigures& b : bimesters)
        if (!b.files.isEmpty())
            return false;
    return true;
}

ExerciseFigures exerciseFigures(const QList<archive::ArchivedRun>& runs, const QString& exercise,
                                const QString& courtCode)
{
    ExerciseFigures out;
    out.exercise = exercise;
    // Takes the scope of this court code when scopeChoices has one. Without one, the scope stays
    // default, but courtCode is still set just below.
    for (const ScopeChoice& s : scopeChoices(runs, exercise))
        if (s.courtCode == courtCode)
            out.scope = s;
    out.scope.courtCode = courtCode;
    LatestFiles latest = latestFiles(runs, exercise, courtCode);
    // Done before reading, so an altered file is neither read nor counted.
    leaveOutAltered(runs, latest, out.problems);
    QStringList present;
    for (int bimester = 1; bimester <= 6; ++bimester) {
        BimesterFigures b;
        b.bimester = bimester;
        b.files = latest.value(bimester);
        for (const ChosenFile& f : std::as_const(b.files)) {
            // A file without an error log counts 0 lines.
            b.errorLogLines.insert(f.file.annex.toUpper(), f.file.logName.isEmpty() ? 0 : f.file.logLines);
            present << f.file.annex.toUpper();
        }
        sumFigures(readChosen(b.files, bimester, exercise, out.problems), b);
        out.bimesters << b;
    }
    // Annexes known to writerTable come in its order. Any other annex present follows in the order
    // first seen, each only once.
    for (const WriterInfo& w : writerTable())
        if (present.contains(w.code.toUpper()))
            out.annexes << w.code.toUpper();
    for (const QString& annex : std::as_const(present))
        if (!out.annexes.contains(annex))
            out.annexes << annex;
    return out;
}

QString nothingToShow(const QList<archive::ArchivedRun>& runs, const QString& exercise, const QString& courtCode,
                      const QString& archiveFolder)
{
    // Checked in order: an empty archive, then no run of the exercise, then no file of the court
    // code. An empty string means there is something to show.
    const QString where = QDir::toNativeSeparators(archiveFolder);
    if (runs.isEmpty())
        return QStringLiteral("Nenhuma geração guardada no histórico (%1): o painel mostra os arquivos que as "
                              "gerações guardam. Gere os arquivos de um bimestre e abra o painel de novo.")
            .arg(where);
    if (!archivedExercises(runs).contains(exercise))
        return QStringLiteral("Nenhuma geração do exercício %1 no histórico (%2).").arg(exercise, where);
    if (latestFiles(runs, exercise, courtCode).isEmpty())
        return QStringLiteral("Nenhuma geração do órgão %1 no exercício %2 no histórico (%3).")
            .arg(courtCode, exercise, where);
    return QString();
}

} // namespace tcezq::dashboard
