#pragma once
// What BudgetUnitsWindow does without the window: the budget units (TABUNIDADE,
// power 99 left out) with the number and date of their law, browse and change mode,
// and the save.
#include "registries/ChangeApplier.h"
#include "registries/EditMode.h"
#include "registries/RecordSet.h"

#include <QSqlDatabase>
#include <QString>

namespace tcezq {

class Dialogs;

class BudgetUnits {
public:
    BudgetUnits(QSqlDatabase db, Dialogs& dialogs);

    static QString listQuery();
    static TableRules rules();

    RecordSet& rows() { return rows_; }
    const RecordSet& rows() const { return rows_; }
    EditMode mode() const { return mode_; }

    void load();
    // "&Alterar": false (after the message) when the list is empty.
    bool beginChange();
    // "Cancela&r": the typed law dropped, fresh list, browse mode.
    void discardChanges();
    // The law as typed: "Lei Nº" a whole number (or empty), "Data da Lei" a real date
    // (a QDate, invalid for none, or the text shown when it is not a date). False after
    // the message naming the field; field then names the column to correct.
    bool acceptEntry(const QString& leiNumero, const QVariant& dtLei, QString* field = nullptr);
    // The law typed for a row (LEI_NUMERO as typed, empty for none; DT_LEI a date or
    // none).
    void post(int row, const QString& leiNumero, const QDate& dtLei);
    // "&Confirmar": on success browse mode over a fresh list, silently; on failure
    // the error message with the database's reason, and change mode with the typed law still pending so it can
    // be corrected and confirmed again.
    SaveResult confirmChanges();

private:
    QSqlDatabase db_;
    Dialogs& dialogs_;
    RecordSet rows_;
    EditMode mode_ = EditMode::Browse;
};

} // namespace tcezq
