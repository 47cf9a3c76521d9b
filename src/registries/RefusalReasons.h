#pragma once
// Why the database refused the changes of a save, in the words of the error
// translation, so a window's own failure message ("Erro ao Alterar a Entidade!")
// can say why: its text stays the first line and the reasons follow it.
#include "app/ErrorTranslator.h"
#include "registries/ChangeApplier.h"

#include <QString>
#include <QStringList>

namespace tcezq {

class Dialogs;

class RefusalReasons {
public:
    // dialogs receives what is not a text (a deadlock's request to end the program).
    explicit RefusalReasons(Dialogs& dialogs, LockCheck lockCheck = {});

    // Collects the translated text of every message it is called with.
    ApplyErrorHandler collector();
    void clear() { reasons_.clear(); }
    const QStringList& reasons() const { return reasons_; }

    // message, then the reasons, one a line (CR).
    QString after(const QString& message) const;

    // The translated text of one database message (the boxes the translation would
    // show, one after the other). The text of a row that another user changed or
    // removed is not a database message and is kept as it is.
    QString translated(const QString& databaseMessage);

private:
    Dialogs& dialogs_;
    LockCheck lockCheck_;
    QStringList reasons_;
};

} // namespace tcezq
