/*
 * Runs one generation per scope the accounting database lists, each into its own subfolder of the
 * chosen output folder, and returns one report per scope. run first checks that nothing is to be
 * imported, that the parent folder exists and that the scopes can be read. It then walks the
 * scopes in order: skipped or refused ones are reported without running, and after an interruption
 * or a stop common to every scope, the scopes left are reported as not run. Each scope that runs
 * clears the shared GeneratedFiles and counts its rows. worst_ keeps the most severe outcome, and
 * started_ and done_, when set, hear of each scope.
 */
#include "generation/EveryScopeRun.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/Session.h"
#include "generation/GeneratedFiles.h"
#include "generation/OutputFolder.h"

#include <QDir>
#include <QFileInfo>

namespace tcezq {
namespace {

int severity(RunOutcome o)
{
    // Ranks Success 0, WithErrors 1, Stopped, Failed and Ended 2, and Interrupted 3. The return
    // after the switch covers values outside these enumerators.
    switch (o) {
    case RunOutcome::Success: return 0;
    case RunOutcome::WithErrors: return 1;
    case RunOutcome::Stopped:
    case RunOutcome::Failed:
    case RunOutcome::Ended: return 2;
    case RunOutcome::Interrupted: return 3;
    }
    return 2;
}

const QString kInterrupted = QStringLiteral("geração interrompida");

} // namespace

RunOutcome worseOutcome(RunOutcome a, RunOutcome b)
{
    // A tie keeps a: worseOutcome(Stopped, Failed) gives Stopped, since both rank 2.
    return severity(b) > severity(a) ? b : a;
}

EveryScopeRun::EveryScopeRun(Session& session, GenerationRun& run, GeneratedFiles& files, Dialogs& dialogs)
    : session_(session), run_(run), files_(files), dialogs_(dialogs)
{
}

void EveryScopeRun::raise(RunOutcome outcome)
{
    worst_ = worseOutcome(worst_, outcome);
}

void EveryScopeRun::finish(ScopeReport& report)
{
    // The report passed is the list's own last element, not the local copy it was made from.
    if (done_)
        done_(report);
}

QList<ScopeReport> EveryScopeRun::run(const RunChoices& choices)
{
    // Reset so that a second call does not start from an earlier run's worst outcome.
    worst_ = RunOutcome::Success;
    QList<ScopeReport> reports;
    // A run with imports is refused before anything else: nothing is generated, and the list comes
    // back empty.
    if (!choices.imports.isEmpty()) {
        dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"),
                         QStringLiteral("A importação para o banco do Kelu não é feita na geração de todos os "
                                        "escopos: ela preenche o bimestre do órgão uma vez, não uma vez por "
                                        "escopo.\rImporte numa geração à parte."));
        worst_ = RunOutcome::Stopped;
        return reports;
    }

    // The subfolders go into a folder that is there: it is not made here, as a single
    // run does not make its folder either.
    const QString parent = outputFolderPath(choices.outputFolder);
    // An empty parent means no folder was chosen; each scope then keeps the output folder from
    // choices unchanged.
    if (!parent.isEmpty() && !QFileInfo(parent).isDir()) {
        // cleanPath drops the trailing slash, so a file given as "x/" is found and reported as not
        // being a folder.
        const bool taken = QFileInfo::exists(QDir::cleanPath(parent)); // "file/" would not even exist
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"),
                         (taken ? QStringLiteral("%1 não é uma pasta.") : QStringLiteral("A pasta %1 não existe."))
                             .arg(QDir::toNativeSeparators(taken ? QDir::cleanPath(parent)
                                                                 : Session::localPath(choices.outputFolder))));
        worst_ = RunOutcome::Failed;
        return reports;
    }

    QList<GenerationScope> scopes;
    try {
        scopes = generationScopes(session_.accountingDb());
    } catch (const AppError& e) {
        dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), e.message());
        worst_ = RunOutcome::Failed;
        return reports;
    }

    bool anyFolder = false;
    QString endNote; // once set, the scopes left are not run, for this reason
    for (const GenerationScope& scope : scopes) {
        ScopeReport r;
        r.scope = scope;
        // Skipped and refused scopes are reported before the stop check, so they keep their own
        // reason even after a stop. Only a refusal raises the outcome, to Stopped.
        if (!scope.skipReason.isEmpty()) {
            r.state = scope.refused ? ScopeState::Refused : ScopeState::Skipped;
            r.note = scope.skipReason;
            if (scope.refused)
                raise(RunOutcome::Stopped);
            reports << r;
            finish(reports.last());
            continue;
        }
        // Set by any scope without a skip reason, even one that is later not run.
        anyFolder = true;
        // The stop request is checked once per scope, before that scope starts. Once endNote is
        // set, it never clears.
        if (endNote.isEmpty() && stop_ && stop_->load()) {
            endNote = kInterrupted;
            raise(RunOutcome::Interrupted);
        }
        if (!endNote.isEmpty()) {
            r.state = ScopeState::NotRun;
            r.note = endNote;
            reports << r;
            finish(reports.last());
            continue;
        }

        r.state = ScopeState::Ran;
        if (started_)
            started_(r);
        // Each scope gets its own copy of choices, so one scope's fund and entity fields never
        // reach the next.
        RunChoices c = choices;
        c.fundScope = scope.kind == ScopeKind::Fund;
        c.fundCode = scope.fundCode;
        c.entityItem = scope.entityItem;
        if (!parent.isEmpty()) {
            const QString path = QDir(parent).filePath(scope.folder);
            // An existing subfolder is reused; mkdir creates only this one level inside the
            // parent.
            if (!QFileInfo(path).isDir() && !QDir(parent).mkdir(scope.folder)) {
                r.outcome = RunOutcome::Failed;
                r.note = QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(path));
                dialogs_.message(MsgIcon::Error, QStringLiteral("Erro"), r.note);
                raise(r.outcome);
                reports << r;
                finish(reports.last());
                continue;
            }
            c.outputFolder = path + QLatin1Char('/');
        }

        // Cleared before each run, so the rows counted belong to this scope alone.
        files_.clear();
        const RunResult result = run_.run(c);
        r.outcome = result.outcome;
        r.note = result.error;
        for (const GeneratedFileRow& row : files_.rows()) {
            // Rows still filling or with problems are not counted. lines is text, and one that
            // does not parse as a number adds 0.
            if (row.state == GeneratedFileState::Filling || row.state == GeneratedFileState::Problems)
                continue;
            ++r.files;
            r.lines += row.lines.toLongLong();
        }
        r.errorLogLines = result.errorLogLines;
        r.layoutProblems = result.layoutProblems;
        raise(result.outcome);
        // Without scopeStop, the stop does not belong to this scope, so every later scope is
        // reported as not run with one shared note.
        if (result.outcome == RunOutcome::Interrupted) {
            endNote = kInterrupted;
        } else if (result.outcome == RunOutcome::Stopped && !result.scopeStop) {
            // What stopped it stops every scope alike: said once.
            r.note = QStringLiteral("parou numa verificação comum a todos os escopos");
            endNote = QStringLiteral("a geração parou numa verificação comum a todos os escopos");
        }
        reports << r;
        finish(reports.last());
    }

    // When no scope could get a folder, the run warns and raises Stopped, but it still returns the
    // reports of the skipped scopes.
    if (!anyFolder) {
        dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"),
                         QStringLiteral("Nenhum escopo pode ser gerado: nenhum tem um código do Orgão TCE/ZQ que "
                                        "sirva de pasta. Nenhum arquivo foi gerado."));
        raise(RunOutcome::Stopped);
    }
    return reports;
}

} // namespace tcezq
