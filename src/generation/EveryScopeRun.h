#pragma once
// The generation of every scope in one go: the consolidated body, each entity and each
// fund that has a court code, each a full, ordinary generation run into its own
// subfolder of the output folder (named by its court code), with a report per scope.
// A scope that fails does not keep the others from running; a stop of the checks that
// every scope shares (a blank output folder, carried-over commitments without their
// classification, unapportioned payments ...) is told once and ends the whole
// generation, as it would stop every scope alike; a request to stop ends it too.
#include "generation/GenerationRun.h"
#include "generation/GenerationScopes.h"

#include <QList>

#include <atomic>
#include <functional>

namespace tcezq {

enum class ScopeState {
    Ran,     // its run was started (outcome tells how it ended)
    Skipped, // not generated for a reason of the data that is no fault (no court code,
             // the folder of an earlier scope)
    Refused, // not generated because its court code cannot name a folder
    NotRun,  // not reached: the generation ended before it (note tells why)
};

struct ScopeReport {
    GenerationScope scope;
    ScopeState state = ScopeState::NotRun;
    RunOutcome outcome = RunOutcome::Stopped; // of its run (Ran); Stopped for Refused
    QString note;            // the reason it was not generated, or the error of its run
    // What its run wrote (Ran): files completed, their lines, their error-log lines and
    // the layout problems their error logs do not explain.
    int files = 0;
    qint64 lines = 0;
    int errorLogLines = 0;
    int layoutProblems = 0;
};

class EveryScopeRun {
public:
    // run is the generation run each scope goes through; files is its list of
    // generated files (read after each scope for the report).
    EveryScopeRun(Session& session, GenerationRun& run, GeneratedFiles& files, Dialogs& dialogs);

    // Once set, no further scope starts (the run of the current one stops on its own
    // through the same request, given to the GenerationRun).
    void setStopRequest(const std::atomic<bool>* stop) { stop_ = stop; }
    // Told before each scope's run starts and after each scope is done (or skipped).
    void setScopeStarted(std::function<void(const ScopeReport&)> f) { started_ = std::move(f); }
    void setScopeDone(std::function<void(const ScopeReport&)> f) { done_ = std::move(f); }

    // choices: the annexes, bimester and file kind for every scope; its output folder
    // is the folder the scopes' subfolders go into (it must exist). Its scope and
    // imports are not used: a choice of imports is refused (they fill the court
    // database once per bimester, not once per scope).
    QList<ScopeReport> run(const RunChoices& choices);

    // The worst outcome of the last run(): Interrupted above the stops and failures,
    // these above WithErrors, WithErrors above Success. Skipped scopes do not count,
    // a refused one counts as Stopped; Stopped when no scope could be generated.
    RunOutcome worstOutcome() const { return worst_; }

private:
    void finish(ScopeReport& report);
    void raise(RunOutcome outcome);

    Session& session_;
    GenerationRun& run_;
    GeneratedFiles& files_;
    Dialogs& dialogs_;
    const std::atomic<bool>* stop_ = nullptr;
    std::function<void(const ScopeReport&)> started_;
    std::function<void(const ScopeReport&)> done_;
    RunOutcome worst_ = RunOutcome::Success;
};

// The outcome of several runs taken together: the more severe of the two.
RunOutcome worseOutcome(RunOutcome a, RunOutcome b);

} // namespace tcezq
