#pragma once
// What DeductionRevenuesWindow does without the window: the deduction group of the budget
// (95: RECORC_DEDUCOES, 97: the RECDIS lines of group 97), its list with each
// revenue's description, the court code chosen in the lookup, and the save, whose
// refused rows are told through the error translation.
#include "registries/ChangeApplier.h"
#include "registries/EditMode.h"
#include "registries/RecordSet.h"

#include <QSqlDatabase>
#include <QString>

namespace tcezq {

class Dialogs;
class ErrorTranslator;

class DeductionRevenues {
public:
    // tablesDir holds the court revenue table the typed codes are checked against.
    DeductionRevenues(QSqlDatabase db, Dialogs& dialogs, ErrorTranslator& translator, QString tablesDir);

    static QString groupQuery();
    static QString list95Query();
    static QString list97Query();
    static TableRules rules95();
    static TableRules rules97();

    // "95", "97", or what the first row of the group query gives (empty when
    // RECORC_DEDUCOES is empty).
    QString readGroup() const;

    // On show: reads the group and its list. False (after the message) when the
    // budget has no deduction group; the window then closes.
    bool open();

    const QString& group() const { return group_; }
    // "Configurando Receitas 95xx" / "Configurando Receitas 97xx".
    QString label() const;
    RecordSet& rows() { return rows_; }
    const RecordSet& rows() const { return rows_; }
    EditMode mode() const { return mode_; }

    void load();
    void beginChange();
    // "Fecha&r" / "Cancela&r": fresh list, browse mode.
    void discardChanges();

    // The court code chosen in the lookup for the current row: a heading (mov "0") is
    // refused with its message. True when the row changed.
    bool assign(int row, const QString& courtCode, const QString& mov);

    // "&Confirmar": a typed court code the court revenue table does not list (or a
    // heading) is refused with its message and nothing is saved; otherwise saves in
    // one transaction; each refused row goes through the error
    // translation; on failure the changes stay pending in change mode.
    SaveResult confirmChanges();

private:
    QSqlDatabase db_;
    Dialogs& dialogs_;
    ErrorTranslator& translator_;
    QString tablesDir_;
    QString group_;
    RecordSet rows_;
    EditMode mode_ = EditMode::Browse;
};

} // namespace tcezq
