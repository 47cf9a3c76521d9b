#pragma once
// The court-database imports of a generation run: the preconditions before any file
// is written, then one step per ticked annex in the order 03, 05, 06, 07, 15, 12, 16,
// 11, 26. Each step (each month of Annex 03) runs in one transaction of the court
// database. A row the court database refuses undoes its step, is reported, and the
// run ends with "Arquivos Gerados com Erro!"; any other failure undoes its step and
// ends the run.
#include "courtdb/CourtDatabase.h"
#include "courtdb/ImportPreconditions.h"
#include "generation/GenerationRun.h"

#include <QStringList>

namespace tcezq {

class Session;
class WaitNotice;

class CourtImport : public ImportSteps {
public:
    explicit CourtImport(Session& session, WaitNotice* wait = nullptr);

    bool checkPreconditions(const RunChoices& choices, Dialogs& dialogs) override;
    bool run(const RunChoices& choices, RunContext& context, Dialogs& dialogs) override;
    void close() override;
    bool hadErrors() const override { return errors_; }
    QList<ImportResult> outcomes() const override { return outcomes_; }

    // The order in which ticked annexes are imported.
    static QStringList order();
    // The court database path the preconditions read (as QUBA.INI has it).
    QString courtPath() const { return setup_.courtPath; }

private:
    Session& session_;
    WaitNotice* wait_;
    CourtDatabase court_;
    ImportSetup setup_;
    bool errors_ = false;
    QList<ImportResult> outcomes_;
};

} // namespace tcezq
