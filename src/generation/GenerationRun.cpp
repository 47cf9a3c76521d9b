/*
 * Carries out one generation run from its checks to its summary message. run() prepares, writes
 * the ticked annexes in writer-table order, checks each written file's layout, reconciles the
 * files, archives a copy and releases the output folder, and only then runs the court-database
 * imports. The RunGuard built on run()'s stack is reached by writeFiles through guard_, and it
 * gives back what the run holds on every exit. unwritten_, the generated-file list and the archive
 * id carry what the writers did into the summary and into the error path.
 */
#include "generation/GenerationRun.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "archive/ArchiveFolder.h"
#include "archive/RunArchive.h"
#include "generation/GeneratedFiles.h"
#include "generation/RunChecks.h"
#include "generation/RunGuard.h"
#include "generation/RunReconciliation.h"
#include "generation/RunSummary.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/Writer.h"
#include "layout/LayoutCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace tcezq {
namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QChar CR = QLatin1Char('\r');

} // namespace

// Example: " 12 - X" gives " 12 ", then "12", then "12". A first part that is not a number, such
// as "AB -", gives "0".
QString entityNumber(const QString& entityItem)
{
    bool ok = false;
    const qlonglong n = entityItem.left(4).trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : QStringLiteral("0");
}

GenerationRun::GenerationRun(Session& session, Dialogs& dialogs, Progress& progress, GeneratedFiles& files,
                             SubmissionFile& file)
    : session_(session), dialogs_(dialogs), progress_(progress), files_(files), file_(file)
{
}

GenerationRun::~GenerationRun() = default;

RunResult GenerationRun::run(const RunChoices& choices)
{
    RunResult result;
    unwritten_.clear();
    started_ = QDateTime::currentDateTime();
    // However the run ends, what it holds (the read snapshot, the folder's lock, the
    // panel's lock, the court database) is given back.
    RunGuard guard(lock_, imports_);
    guard_ = &guard;
    // guard_ points into this stack frame, so it is reset on every exit and no later call finds a
    // dangling pointer.
    const QScopeGuard forgetGuard([this] { guard_ = nullptr; });
    // Both bars start empty: nothing of the previous run's progress stays on them
    // while this one validates and asks.
    progress_.setFileRange(0);
    progress_.setFileValue(0);
    progress_.setOverallRange(0);
    progress_.setOverallValue(0);
    // These two flags tell the catch block whether import outcomes exist and whether the files
    // were already archived.
    bool importsStarted = false;
    bool archiveTried = false;
    try {
        RunPreparation preparation{choices, session_, dialogs_, progress_, files_, file_,
                                   imports_,  guard,    context_, result,    courtRevenue_};
        // A stopped preparation returns here with what preparation put in result (outcome Stopped
        // unless set). errorLogLines is then not filled.
        if (!prepareRun(preparation))
            return result;

        guard.lockPanel();
        progress_.pump();

        // The writers.
        writeFiles(choices);
        // From here up to the imports, the steps read the files written in the output folder, not
        // the database.
        guard.endSnapshot();
        const QString layoutLine = checkLayouts(result);
        const QString reconciliationLine = reconcileRunFiles(files_, file_.outputFolder(), result);
        // The copy in the archive, right after the files are in place; its manifest's
        // ending is corrected should the imports end the run otherwise.
        archiveTried = true;
        const QString archiveLine = archiveFiles(choices, result, archive::RunEnding::Finished);
        // The files are checked and copied: another run may write into the folder.
        guard.releaseFolder();

        countFiles(result);

        // The court-database imports.
        bool summary = true;
        if (imports_ && !choices.imports.isEmpty()) {
            importsStarted = true;
            // The imports check this between their steps: it lets the window process its events
            // and reports the shared stop request.
            imports_->setStopCheck([this] {
                progress_.pump();
                return stop_ && stop_->load();
            });
            summary = imports_->run(choices, context_, dialogs_);
        }
        collectImports(choices, importsStarted, result);

        // An import step that ended the run early is its failure.
        if (!summary)
            recordArchivedEnding(result, archive::RunEnding::Failed);

        // The panel is given back before the summary message is shown.
        guard.restore();
        progress_.pump();

        // The summary.
        QString layoutText = layoutLine.isEmpty() ? QString() : CR + layoutLine;
        if (!archiveLine.isEmpty())
            layoutText += CR + archiveLine;
        layoutText += summaryLines(result, int(choices.annexes.size()), true);
        if (!reconciliationLine.isEmpty())
            layoutText += CR + reconciliationLine;
        // An import step that ended the run has already told the person, so no message is shown
        // here.
        if (!summary) {
            result.outcome = RunOutcome::Ended;
        } else if (file_.runHadErrors() == 1 || (imports_ && imports_->hadErrors())) {
            dialogs_.message(MsgIcon::Error, QStringLiteral("ERRO"),
                             QStringLiteral("Arquivos Gerados com Erro!") + layoutText);
            result.outcome = RunOutcome::WithErrors;
        } else {
            dialogs_.message(MsgIcon::Information, kAtencao,
                             QStringLiteral("Arquivos Gerados com Sucesso!") + layoutText);
            result.outcome = RunOutcome::Success;
        }
    } catch (const AppError& e) {
        // A database or file error, or the person's request to stop, ends the run
        // where it happened. The file being written is dropped and the folder keeps
        // the earlier run's file and log; the panel is given back so that the person
        // can correct and run again.
        file_.abandon();
        guard.endSnapshot();
        guard.restore();
        // Only the stop request arrives as RunInterrupted; any other AppError is a failure.
        const bool interrupted = dynamic_cast<const RunInterrupted*>(&e) != nullptr;
        QString text = e.message();
        // Example: with A, B and C ticked, A written and an error inside B, unwritten_ still holds
        // B and C, because an entry is removed only after its writer returns.
        if (!unwritten_.isEmpty())
            text += CR + QStringLiteral("Arquivos não gravados: ") + unwritten_.join(QStringLiteral(", "))
                + QLatin1Char('.');
        // An error among the imports: what became of each, those that ran, the one the
        // error ended and those not reached.
        result.notWritten = unwritten_;
        countFiles(result);
        collectImports(choices, importsStarted, result);
        // The summary lines are appended only when the imports had started, so that each import's
        // fate is told.
        if (importsStarted)
            text += summaryLines(result, 0, false);
        // The files this run put in place before it stopped are archived too: the
        // archive records what the folder holds, and how the run ended.
        const archive::RunEnding ending = interrupted ? archive::RunEnding::Interrupted : archive::RunEnding::Failed;
        // Once a copy exists, only its manifest's ending is rewritten. Otherwise the files in
        // place are archived now, and a failure to keep the copy joins the message.
        if (archiveTried) {
            recordArchivedEnding(result, ending);
        } else if (const QString archiveLine = archiveFiles(choices, result, ending); !archiveLine.isEmpty()) {
            text += CR + archiveLine;
        }
        // Released only after the copy, so that no other run writes into the folder while it is
        // being archived.
        guard.releaseFolder();
        dialogs_.message(interrupted ? MsgIcon::Warning : MsgIcon::Error,
                         interrupted ? kAtencao : QStringLiteral("Erro"), text);
        result.outcome = interrupted ? RunOutcome::Interrupted : RunOutcome::Failed;
        result.error = text;
    }
    // Reached after a finished run and after an error, but not after a preparation that stopped.
    result.errorLogLines = file_.errorLines();
    return result;
}

void GenerationRun::writeFiles(const RunChoices& choices)
{
    const QString folder = file_.outputFolder();
    const QFileInfo folderInfo(QDir::cleanPath(folder)); // "file/" would not even exist
    if (!folderInfo.exists())
        throw AppError(QStringLiteral("A pasta %1 não existe.").arg(QDir::toNativeSeparators(folder)));
    if (!folderInfo.isDir())
        throw AppError(QStringLiteral("%1 não é uma pasta.").arg(QDir::toNativeSeparators(QDir::cleanPath(folder))));

    // Called only from run(), where guard_ is set.
    guard_->lockFolder(folder);

    QList<const WriterInfo*> ticked;
    for (const WriterInfo& w : writerTable())
        if (choices.annexes.contains(w.code))
            ticked.append(&w);
    unwritten_.clear();
    // unwritten_ follows the order of ticked, so its first entry is always the file of the next
    // writer to run.
    for (const WriterInfo* w : ticked)
        unwritten_.append(fileKey(*w, context_.period.code, context_.year) + QStringLiteral(".TXT"));

    file_.setStopRequest(stop_);
    int done = 0;
    for (const WriterInfo* w : ticked) {
        // A stop request is checked between files here; within a file, SubmissionFile sees the
        // same request.
        if (stop_ && stop_->load())
            throw RunInterrupted();
        std::unique_ptr<Writer> writer = w->make();
        writer->write(context_, fileKey(*w, context_.period.code, context_.year));
        unwritten_.removeFirst();
        progress_.setOverallValue(++done);
        progress_.pump();
    }
}

// A Filling row is a file left unfinished, and a Problems row is a file that was not written;
// neither counts.
void GenerationRun::countFiles(RunResult& result) const
{
    result.filesWritten = 0;
    for (const GeneratedFileRow& row : files_.rows())
        if (row.state != GeneratedFileState::Filling && row.state != GeneratedFileState::Problems)
            ++result.filesWritten;
    result.filesWithErrors = file_.filesWithErrors();
}

void GenerationRun::collectImports(const RunChoices& choices, bool started, RunResult& result) const
{
    result.imports.clear();
    if (!imports_ || choices.imports.isEmpty())
        return;
    if (started) {
        result.imports = imports_->outcomes();
        return;
    }
    for (const QString& annex : choices.imports)
        result.imports << ImportResult{annex, ImportStatus::NotRun};
}

// Example: one file that passes and X.TXT with 3 unexplained problems give layoutProblems 3 and
// "Verificação do leiaute: 1 arquivo em ordem, 1 fora do leiaute (X.TXT)."
QString GenerationRun::checkLayouts(RunResult& result)
{
    const QString folder = file_.outputFolder();
    int inOrder = 0;
    for (int i = 0; i < files_.count(); ++i) {
        const GeneratedFileRow& row = files_.row(i);
        if (row.state == GeneratedFileState::Filling || row.state == GeneratedFileState::Problems)
            continue;
        const layout::LayoutCheck check = layout::checkLayoutFile(folder + row.name, row.name);
        files_.setLayoutCheck(i, check.ok(), layout::layoutReport(check));
        result.layoutProblems += check.unexplained() + (check.readError.isEmpty() ? 0 : 1);
        if (check.ok())
            ++inOrder;
        else
            result.outOfLayout << row.name;
        progress_.pump();
    }
    if (inOrder == 0 && result.outOfLayout.isEmpty())
        return QString();
    QString line = QStringLiteral("Verificação do leiaute: %1 %2 em ordem")
                       .arg(inOrder)
                       .arg(inOrder == 1 ? QStringLiteral("arquivo") : QStringLiteral("arquivos"));
    if (!result.outOfLayout.isEmpty())
        line += QStringLiteral(", %1 fora do leiaute (%2)")
                    .arg(result.outOfLayout.size())
                    .arg(result.outOfLayout.join(QStringLiteral(", ")));
    return line + QLatin1Char('.');
}

// Files are gathered in writer-table order, each matched by name without regard to case against
// the first completed row. Their log is named "log_erro_" plus the file key plus ".dat".
QString GenerationRun::archiveFiles(const RunChoices& choices, RunResult& result, archive::RunEnding ending)
{
    archive::ArchivedRun run;
    for (const WriterInfo& w : writerTable()) {
        if (!choices.annexes.contains(w.code))
            continue;
        const QString key = fileKey(w, context_.period.code, context_.year);
        const QString name = key + QStringLiteral(".TXT");
        for (const GeneratedFileRow& row : files_.rows()) {
            if (row.name.compare(name, Qt::CaseInsensitive) != 0 || row.state == GeneratedFileState::Filling
                || row.state == GeneratedFileState::Problems)
                continue;
            archive::ArchivedFile file;
            file.annex = w.code;
            file.name = row.name;
            file.logName = QStringLiteral("log_erro_") + key + QStringLiteral(".dat");
            run.files << file;
            break;
        }
    }
    // When no file was put in place, nothing is archived and no line is added.
    if (run.files.isEmpty())
        return QString();
    run.exercise = context_.year;
    run.bimester = choices.bimester;
    run.regeneration = choices.regeneration;
    run.scope = choices.fundScope ? QStringLiteral("Fundo ") + choices.fundCode.trimmed() : choices.entityItem;
    run.courtCode = context_.courtCode.trimmed();
    run.bodyName = context_.bodyName.trimmed();
    run.annexes = choices.annexes;
    run.imports = choices.imports;
    run.started = started_;
    run.finished = QDateTime::currentDateTime();
    run.version = QStringLiteral(TCEZQ_VERSION);
    run.ending = ending;
    QString error;
    try {
        const archive::RunArchive store(archive::archiveFolder(session_));
        // A failure can come back through error or as a thrown AppError; both leave archivedRun
        // empty.
        result.archivedRun = store.store(run, file_.outputFolder(), &error).id;
    } catch (const AppError& e) {
        error = e.message();
    }
    progress_.pump();
    if (!result.archivedRun.isEmpty())
        return QString();
    result.archiveError = error;
    return QStringLiteral("Os arquivos foram gravados, mas não foi possível guardar a cópia no histórico: %1.")
        .arg(error);
}

void GenerationRun::recordArchivedEnding(const RunResult& result, archive::RunEnding ending)
{
    // When there is no copy, there is no manifest to rewrite.
    if (result.archivedRun.isEmpty())
        return;
    try {
        // A manifest that cannot be rewritten keeps "finished": the copy itself is whole.
        archive::RunArchive(archive::archiveFolder(session_))
            .recordEnding(result.archivedRun, ending, QDateTime::currentDateTime());
    } catch (const AppError&) {
    }
}

} // namespace tcezq
