/*
 * Opens the current year's database under a connection name of its own, reads the three lock
 * columns of the first CADCLI row into a LockState, and closes that connection again. The file is
 * the resolver's "B" folder plus "QUBA", the [QUBA] Ano value and ".FDB". An AppError resets the
 * state, so ok stays false.
 */
#include "app/LockCheck.h"

#include "app/AccountingConnection.h"
#include "platform/AppError.h"
#include "app/DirectoryResolver.h"
#include "app/IniFile.h"
#include "app/LocalPath.h"
#include "app/FixedText.h"

#include <QAtomicInt>
#include <QSqlQuery>
#include <QVariant>

namespace tcezq {

namespace {
QAtomicInt lockCheckCounter;
}

LockState readLockState(const QString& programFolder)
{
    LockState state;
    // Each call takes the next counter value, so repeated or simultaneous calls never share a
    // name: "LockCheck#0", then "LockCheck#1".
    const QString name = QStringLiteral("LockCheck#%1").arg(lockCheckCounter.fetchAndAddRelaxed(1));
    try {
        const DirectoryResolver resolver(programFolder);
        const IniFile ini(resolver.iniPath());
        const QString yearText = ini.value(QStringLiteral("QUBA"), QStringLiteral("Ano"));
        const QString database = toLocalPath(resolver.resolve(QStringLiteral("B")) + QStringLiteral("QUBA") + yearText
                                             + QStringLiteral(".FDB"));
        QSqlDatabase db = openAccountingDatabase(name, database, ConnectionParams::fromIni(ini));
        {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI")) && q.next()) {
                state.ok = true;
                state.bloqBanco = sqlValue(q, 0).toString();
                state.bloqNome = sqlValue(q, 1).toString();
                state.bloqMsg = sqlValue(q, 2).toString();
            }
        }
        // Drops this handle so no copy of the connection is held when closeConnection runs.
        db = QSqlDatabase();
    } catch (const AppError&) {
        state = LockState{};
    }
    // Outside the try, so it runs after an AppError as well.
    closeConnection(name);
    return state;
}

} // namespace tcezq
