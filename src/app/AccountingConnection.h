#pragma once
// Opening an accounting database (Firebird, through Qt's QIBASE driver). A local
// file path opens the database embedded, with no server; "host:path" or
// "host/port:path" reaches a Firebird server.
#include "app/PageCache.h"

#include <QSqlDatabase>
#include <QString>

namespace tcezq {

class IniFile;

// The parameters every accounting connection uses. User and password are settings
// of [QUBA] in QUBA.INI ("Usuario_BD", "Senha_BD"); the defaults are the product's.
struct ConnectionParams {
    QString user = QStringLiteral("TVLQUBA8");
    QString password = QStringLiteral("kuzo");
    QString role = QStringLiteral("RoleName");
    // Pages of the cache of a database file opened without a server ("Cache_Paginas_BD";
    // 0: the engine's default). A server keeps its own.
    int pageBuffers = kDefaultPageBuffers;

    static ConnectionParams fromIni(const IniFile& ini);
};

// "O banco de dados <name> não é um arquivo de banco de dados: é uma pasta." and kin.
QString notADatabaseFileMessage(const QString& databaseName);

// True when the Firebird driver of the SQL module can be loaded here.
bool firebirdDriverAvailable();

// Adds (or replaces) the named connection and opens databaseName with params.
// Throws AppError carrying the database's own message when it cannot be opened, and
// notADatabaseFileMessage, without asking the engine, when a local name is a folder,
// a FIFO or a device.
QSqlDatabase openAccountingDatabase(const QString& connectionName, const QString& databaseName,
                                    const ConnectionParams& params);

// Closes and removes a named connection; harmless when it does not exist.
void closeConnection(const QString& connectionName);

} // namespace tcezq
