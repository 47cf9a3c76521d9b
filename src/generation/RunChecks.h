#pragma once
// What a generation run checks and prepares before it writes its first file: a table
// of named checks run in order. Each is a small function; the first that fails has
// told the person why (its message, the control to focus) and the run stops there,
// before any file is touched. Between them the checks fix the run's period and scope
// in the context and open the run's read snapshot.
#include "platform/MemTable.h"

#include <QList>

namespace tcezq {

class Dialogs;
class GeneratedFiles;
class ImportSteps;
class Progress;
class RunGuard;
class Session;
class SubmissionFile;
struct RunChoices;
struct RunContext;
struct RunResult;

// What the checks read and what they fill.
struct RunPreparation {
    const RunChoices& choices;
    Session& session;
    Dialogs& dialogs;
    Progress& progress;
    GeneratedFiles& files;
    SubmissionFile& file;
    ImportSteps* imports;  // none: the run has no imports
    RunGuard& guard;       // the read snapshot is opened through it
    RunContext& context;
    RunResult& result;
    MemTable& courtRevenue;
};

struct RunCheck {
    const char* name;                   // what it makes sure of
    bool (*passes)(RunPreparation& run); // false: the run stops (the person was told)
};

// The checks, in the order the run makes them.
const QList<RunCheck>& runChecks();

// Runs the checks in order up to the first that fails; true when all pass (the
// context is then ready for the writers). The name of the check that stopped the run
// is given through stoppedAt.
bool prepareRun(RunPreparation& run, const char** stoppedAt = nullptr);

} // namespace tcezq
