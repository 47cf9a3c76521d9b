#pragma once
// What EntityCodesWindow and FundCodesWindow do without the window: the list of entities
// (TABEMPRESA) or funds (CADFUNDO) whose court code COD_TCE is typed in the grid,
// browse and change mode, and the save.
#include "registries/ChangeApplier.h"
#include "registries/EditMode.h"
#include "registries/RecordSet.h"

#include <QSqlDatabase>
#include <QString>

namespace tcezq {

class Dialogs;

struct CourtCodeTable {
    QString query;     // the list, in the order shown
    TableRules rules;  // COD_TCE updated on the row's key
    QString nameColumn;  // names a row in a message

    static CourtCodeTable entities();
    static CourtCodeTable funds();
};

class CourtCodeRegistry {
public:
    CourtCodeRegistry(QSqlDatabase db, Dialogs& dialogs, CourtCodeTable table);

    RecordSet& rows() { return rows_; }
    const RecordSet& rows() const { return rows_; }
    EditMode mode() const { return mode_; }

    void load();
    // "&Alterar" (or a double-click on the grid).
    void beginChange();
    // "Fecha&r" / "Cancela&r": fresh list (typed codes dropped), browse mode.
    void discardChanges();
    // "&Confirmar": a typed code that is not one to four digits is refused with its
    // message before anything is saved (invalidRow). On success browse mode over a
    // fresh list and the success message; on failure the error message with the
    // database's reason, change mode and the typed codes kept.
    SaveResult confirmChanges();

private:
    // The first changed row whose code is refused, after its message; -1 when none.
    int refuseInvalidCodes() const;

    QSqlDatabase db_;
    Dialogs& dialogs_;
    CourtCodeTable table_;
    RecordSet rows_;
    EditMode mode_ = EditMode::Browse;
};

} // namespace tcezq
