#pragma once
// Every scope a body generates its court files for, in one list: the consolidated
// body, each entity and each fund, with the court code each one's files carry and the
// folder (named by that code) each one writes into when all are generated together.
// A scope whose code is not set, cannot name a folder, or is the code of a scope
// earlier in the list is kept with the reason it is not generated.
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace tcezq {

enum class ScopeKind { Consolidated, Entity, Fund };

struct GenerationScope {
    ScopeKind kind = ScopeKind::Consolidated;
    QString entityItem;  // the entity item the run is given: "0000 - CONSOLIDADO", "0002 - CÂMARA ..."
    QString fundCode;    // the fund number (fund scope)
    QString label;       // how a person knows it: the entity item, or "Fundo 10 - FMS"
    QString courtCode;   // COD_TCE as stored (the consolidated body's is the main entity's)
    QString folder;      // the subfolder: the court code without the blanks around it;
                         // empty when the scope is not generated
    QString skipReason;  // why the scope is not generated; empty when it is
    bool refused = false; // not generated because its court code cannot name a folder:
                          // a data fault, where the other reasons are not
};

// The scopes of the body in the current data: the consolidated body, the entities by
// number, the funds by number. The first scope with a court code takes its folder; a
// later scope with the same code (the main entity, whose code the consolidated body
// carries) is skipped, naming the scope that has it, so that no two scopes write
// into one folder. An entity numbered 0 is skipped: a run takes that number for the
// consolidated body.
QList<GenerationScope> generationScopes(const QSqlDatabase& db);

// Why a court code cannot name a folder inside the output folder (empty when it can):
// only letters, digits, ".", "-" and "_", and not starting with "." - a code such as
// "../x" or "a/b" would write elsewhere.
QString folderNameProblem(const QString& code);

} // namespace tcezq
