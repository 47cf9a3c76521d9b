#pragma once
// What the four works windows do without a window: their table (newest first),
// browse and change mode, a new row, the delete, the required fields, the save and
// the check of the code typed in the first field.
#include "registries/ChangeApplier.h"
#include "registries/EditMode.h"
#include "registries/RecordSet.h"
#include "registries/WorksTables.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tcezq {

class Dialogs;

class WorksRegistry {
public:
    WorksRegistry(QSqlDatabase db, Dialogs& dialogs, const WorksTable& table);

    const WorksTable& table() const { return table_; }
    TableRules rules() const;
    RecordSet& rows() { return rows_; }
    const RecordSet& rows() const { return rows_; }
    EditMode mode() const { return mode_; }

    void load();
    // "Incluir": a new row with the table's defaults, change mode; returns its row.
    int addEntry();
    // "Alterar": false (after the message) when the table shows no row.
    bool beginChange();
    // "Excluir" of row: asks, deletes and saves. True when the row was deleted; a
    // delete the database refuses puts the row back.
    bool deleteEntry(int row);
    // "Cancela&r": pending changes dropped, fresh table, browse mode.
    void discardChanges();

    // The first required field whose shown value is empty after trimming blanks, in
    // the table's order, after its message; nullopt when every one is filled.
    std::optional<QString> missingField(const QVariantMap& shown) const;

    // Every entry field checked as its kind and rule require (amounts in the Brazilian
    // form, whole numbers, month 1 to 12, a four-digit year, real dates, CNPJ/CPF
    // digits with their check digits). The first refused one gets its message and
    // its column is returned; a wrong check digit is a question ("Confirma assim
    // mesmo?") and refuses only when answered No. On success values holds what is
    // stored for each field.
    std::optional<QString> refusedField(const QVariantMap& shown, QVariantMap* values = nullptr) const;

    // "Confirmar" of row with the values of the entry fields (text as shown; a date, an
    // invalid QDate for none, or the text of a date edit that holds no real date): the
    // required fields, the checks, then the save. True when saved (the window is then
    // back in browse mode over a fresh table); false with the row still pending in
    // change mode and, when a field is to blame, its column in missing.
    bool confirmChanges(int row, const QVariantMap& values, QString* missing = nullptr);

    // Whether a row with the typed code exists (the code bound as a value). A code
    // the database can't compare (not a number) exists nowhere.
    bool codeExists(const QString& typed) const;
    // On leaving the first field: nothing for an empty text or a code that exists;
    // otherwise openLookup runs and its choice, if any, is returned.
    std::optional<QString> checkCode(const QString& typed,
                                     const std::function<std::optional<QString>()>& openLookup) const;

private:
    void post(int row, const QVariantMap& stored);

    QSqlDatabase db_;
    Dialogs& dialogs_;
    const WorksTable& table_;
    RecordSet rows_;
    EditMode mode_ = EditMode::Browse;
};

// The value an accepted entry goes to the database as: NULL for an empty entry, an
// amount as "1234.56", a month as two digits, a date as it is.
QVariant storedValue(const WorksField& field, const QVariant& shown);

} // namespace tcezq
