#pragma once
// The generation run: checks the choices and the accounting data the court files
// depend on (RunChecks), fixes the period and the scope, calls the ticked writers in order, runs
// the ticked court-database imports and ends with one summary message. It shows
// nothing itself: it asks and tells through Dialogs and reports through Progress,
// so the window, the command line and the tests drive the same run.
#include "generation/ImportStatus.h"
#include "generation/RunChoices.h"
#include "generation/RunContext.h"

#include <QDateTime>
#include <QString>

#include <QList>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace tcezq::archive {
enum class RunEnding;
}

namespace tcezq {

class Dialogs;
class GeneratedFiles;
class Progress;
class Session;
class SubmissionFile;
class RunGuard;

// The seam for the court-database imports: their preconditions (checked before any
// file is written) and the import steps (after the writers).
class ImportSteps {
public:
    virtual ~ImportSteps() = default;
    // False stops the run (the steps have told the person why).
    virtual bool checkPreconditions(const RunChoices& choices, Dialogs& dialogs) = 0;
    // False when a step ended the run early (no summary message follows).
    virtual bool run(const RunChoices& choices, RunContext& context, Dialogs& dialogs) = 0;
    // Closes the court database, whatever happened.
    virtual void close() = 0;
    // True when a step of the last run met an error it reported and undid (the
    // summary then says the run ended with errors).
    virtual bool hadErrors() const { return false; }
    // After run(): the outcome of each ticked import, in the order of the steps (those
    // the run did not reach NotRun).
    virtual QList<ImportResult> outcomes() const { return {}; }
    // Asked by the steps between their pieces of work and before they commit: true
    // when the person asked to stop (it also lets the window take its events). A step
    // that sees it undoes what it wrote and throws RunInterrupted; no later step runs.
    void setStopCheck(std::function<bool()> check) { stopCheck_ = std::move(check); }

protected:
    std::function<bool()> stopCheck_;
};

// Locks and unlocks the panel's choices while the run works (the window greys its
// controls; elsewhere nothing to do).
class PanelLock {
public:
    virtual ~PanelLock() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

enum class RunOutcome {
    Stopped,    // a validation stopped the run before any file was written
    Success,    // "Arquivos Gerados com Sucesso!"
    WithErrors, // "Arquivos Gerados com Erro!"
    Failed,     // a database or file error ended the run (already shown)
    Ended,      // an import step ended the run early (no summary)
    Interrupted,// the person asked the run to stop; the file being written was dropped
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Stopped;
    QString focus;   // the control to focus after a validation message: "edfundo", "edtLocal"
    QString error;   // the error text of a failed or interrupted run
    QStringList notWritten; // files of the run not written (failed or interrupted run)
    QStringList outOfLayout; // files written whose lines break the court's layout
    int layoutProblems = 0;  // problems of the files written that their error logs do not explain
                             // (a file the check could not read counts one)
    int errorLogLines = 0;   // error-log lines of the files written
    int filesWritten = 0;    // files of the run put in place
    int filesWithErrors = 0; // of those, the files with error-log lines
    QList<ImportResult> imports; // every ticked import, in the order of the steps
    bool scopeStop = false;  // the run stopped on its scope (the fund, the court code), not on
                             // the checks every scope shares
    QString archivedRun;     // the id of the archive's copy of the files written; empty when none
    QString archiveError;    // why the copy could not be kept (the files themselves are fine)
    QString reconciliationLine;   // the summary's line about it; empty when no file was written
    QString reconciliationReport; // the files written checked against one another (rule by rule)
    bool reconciliationFails = false; // some rule fails, or a file could not be read for it
};

class GenerationRun {
public:
    GenerationRun(Session& session, Dialogs& dialogs, Progress& progress, GeneratedFiles& files,
                  SubmissionFile& file);
    ~GenerationRun();

    void setImportSteps(ImportSteps* steps) { imports_ = steps; }
    void setPanelLock(PanelLock* lock) { lock_ = lock; }
    // Once set, the run stops before its next line (must outlive the run).
    void setStopRequest(const std::atomic<bool>* stop) { stop_ = stop; }

    RunResult run(const RunChoices& choices);

    // The values the last run set (they stay after the run, as the window's fields).
    const RunContext& context() const { return context_; }

private:
    void writeFiles(const RunChoices& choices);
    // Checks every file written against the court's layout, marks those that break it
    // in the list, and gives the summary's line about it (empty when no file was
    // written).
    QString checkLayouts(RunResult& result);
    // Keeps a copy of the files the run put in place, with their logs and a manifest
    // saying how the run ended, in the local archive (nothing when no file was put in
    // place). A failure is told in the summary's line it returns (empty when the copy
    // was kept) and never fails the run: the submission files are already in place.
    QString archiveFiles(const RunChoices& choices, RunResult& result, archive::RunEnding ending);
    // Rewrites the ending (and end time) in the manifest of the run's archived copy, when
    // the run ends otherwise after its files were archived.
    void recordArchivedEnding(const RunResult& result, archive::RunEnding ending);
    // The files written so far (and, after the layout check, those with error-log
    // lines), and what became of each ticked import.
    void countFiles(RunResult& result) const;
    void collectImports(const RunChoices& choices, bool started, RunResult& result) const;

    Session& session_;
    Dialogs& dialogs_;
    Progress& progress_;
    GeneratedFiles& files_;
    SubmissionFile& file_;
    ImportSteps* imports_ = nullptr;
    PanelLock* lock_ = nullptr;
    const std::atomic<bool>* stop_ = nullptr;
    QStringList unwritten_; // the ticked files not yet complete
    MemTable courtRevenue_;
    RunGuard* guard_ = nullptr; // what the run in progress holds
    RunContext context_;
    QDateTime started_;
};

// The entity number of an entity item: its first four characters as a number,
// without leading zeros ("0007 - X" gives "7", "0000 - CONSOLIDADO" gives "0").
QString entityNumber(const QString& entityItem);

} // namespace tcezq
