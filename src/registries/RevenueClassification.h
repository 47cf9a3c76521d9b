#pragma once
// What RevenueClassificationWindow does with the local revenues (RECTAB) and their court revenue
// code COD_TCE, without the window: the list, browse and change mode, the search,
// the assignment of a code chosen in the court revenue lookup (to one revenue or to
// every revenue sharing the old code), the save, and the automatic classification
// by the court's classification document.
#include "registries/ChangeApplier.h"
#include "registries/EditMode.h"
#include "registries/RecordSet.h"

#include <QSqlDatabase>
#include <QString>

namespace tcezq {

class Dialogs;

class RevenueClassification {
public:
    RevenueClassification(QSqlDatabase db, Dialogs& dialogs, QString tablesDir);

    // Budget revenues (RECDIS.EXTRA 'N'), deductions of group 95 left out, by code.
    static QString listQuery();
    static TableRules rules();

    RecordSet& rows() { return rows_; }
    const RecordSet& rows() const { return rows_; }
    EditMode mode() const { return mode_; }
    const QString& tablesDir() const { return tablesDir_; }

    // (Re)reads the list; pending changes are dropped. AppError on a database error.
    void load();
    // "&Alterar": change mode.
    void beginChange();
    // "Fecha&r" / "Cancela&r": reloads the list and returns to browse mode.
    void discardChanges();

    // The first row whose column (CODRE, COD_TCE or NOMRE) begins with text, without
    // regard to case; -1 when none.
    int search(const QString& column, const QString& text) const;

    // The court code chosen in the lookup for the revenue at row (change mode only).
    // A heading code (mov "0") is refused with its message; otherwise the person is
    // asked whether every revenue with the same old code should get it. Returns the
    // rows changed.
    QList<int> assign(int row, const QString& courtCode, const QString& mov);

    // "&Confirmar": a typed court code that the court revenue table does not list (or
    // a heading) is refused with its message and nothing is saved (invalidRow tells
    // the row). Otherwise saves the pending changes in one transaction. On success the
    // window returns to browse mode over a fresh list and the success message is
    // shown; on failure the changes stay pending in change mode.
    SaveResult confirmChanges();

    // "C&lassificar": after the question, derives every revenue's court code from the
    // classification document and saves each revenue on its own. Returns the number
    // of revenues that could not be saved, or -1 when the person said No.
    // AppError when the document can't be read (nothing changed then).
    int reclassify();

    // The court code the classification gives a local code: its digits (dots
    // removed, the first eight, a shorter code filled with zeros on the right) cut
    // back level by level until a code of the document begins with it.
    static QString classify(const QString& localCode, const class CourtClassification& document);

private:
    QSqlDatabase db_;
    Dialogs& dialogs_;
    QString tablesDir_;
    RecordSet rows_;
    EditMode mode_ = EditMode::Browse;
};

} // namespace tcezq
