/*
 * Runs the court-database part of a generation run in two calls. checkPreconditions reads the
 * setup (CNPJ, import year and court path) into setup_, and run uses that path to drive one
 * ImportStep per ticked annex through a shared ImportEnv. outcomes_ records each ticked annex in
 * run order as imported, failed, interrupted or never reached, and errors_ records that a row was
 * refused. Every step shares the one CourtDatabase member, and close closes it.
 */
#include "courtdb/CourtImport.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/LocalPath.h"
#include "app/Session.h"
#include "courtdb/CourtRows.h"
#include "courtdb/ReportDocuments.h"
#include "courtdb/ImportTable.h"
#include "generation/RunContext.h"

namespace tcezq {

CourtImport::CourtImport(Session& session, WaitNotice* wait) : session_(session), wait_(wait) {}

QStringList CourtImport::order()
{
    return importRunOrder();
}

bool CourtImport::checkPreconditions(const RunChoices& choices, Dialogs& dialogs)
{
    // An earlier run's results are cleared first, so a failed check leaves no stale outcomes
    // behind.
    errors_ = false;
    outcomes_.clear();
    setup_ = ImportSetup{};
    ReportDocuments documents(session_.accountingDb(), Session::localPath(session_.resolve(QStringLiteral("D"))));
    ImportPreconditions preconditions(session_, dialogs);
    const bool ok = preconditions.check(choices.imports, choices.bimester, documents);
    // The setup is kept even when the check fails, so courtPath() still shows what QUBA.INI held.
    setup_ = preconditions.setup();
    return ok;
}

bool CourtImport::run(const RunChoices& choices, RunContext& context, Dialogs& dialogs)
{
    errors_ = false;
    ReportDocuments documents(context.db, context.dataDir);
    ImportEnv env{court_,
                  toLocalPath(setup_.courtPath.trimmed()),
                  documents,
                  dialogs,
                  wait_,
                  context,
                  setup_.importYear};
    env.stopRequested = stopCheck_;
    outcomes_.clear();
    // Outcomes follow the import order, not the order of ticking; an annex no step reaches stays
    // NotRun in the summary.
    for (const QString& annex : order())
        if (choices.imports.contains(annex))
            outcomes_ << ImportResult{annex, ImportStatus::NotRun};
    for (ImportResult& outcome : outcomes_) {
        const QString& annex = outcome.annex;
        std::unique_ptr<ImportStep> step = findImport(annex)->make();
        // Reset before each step, because a step writes status only when it did something other
        // than import.
        env.status = ImportStatus::Imported;
        // A request to stop that came during the previous step: this one and those
        // after it are not run.
        stopPoint(env);
        // stopPoint sits outside the try, so a stop raised there leaves this outcome NotRun, not
        // Interrupted.
        try {
            const bool goOn = step->run(env);
            outcome.status = env.status;
            // A step that returns false ends the run at once, and every later annex stays NotRun.
            if (!goOn)
                return false;
        } catch (const RowRefused& refused) {
            // A refused row is reported and the loop goes on to the next annex; hadErrors then
            // tells the caller.
            outcome.status = ImportStatus::Failed;
            errors_ = true;
            dialogs.message(MsgIcon::Error, QStringLiteral("Erro"),
                            QStringLiteral("O banco do Kelu recusou a gravação (%1) do Anexo %2:")
                                    .arg(refused.row, annex)
                                + QLatin1Char('\r') + refused.reason + QLatin1Char('\r')
                                + (refused.undone.isEmpty()
                                       ? QStringLiteral("A importação do Anexo %1 foi desfeita; os dados do Kelu para "
                                                        "ele ficaram como estavam.")
                                             .arg(annex)
                                       : refused.undone));
        } catch (const RunInterrupted&) {
            // The step's transaction was undone as the request unwound it.
            outcome.status = ImportStatus::Interrupted;
            throw;
        } catch (...) {
            // The error ends the run; the summary of what was imported goes with it.
            outcome.status = ImportStatus::Failed;
            throw;
        }
    }
    return true;
}

void CourtImport::close()
{
    court_.close();
}

} // namespace tcezq
