#include "app/AccountingConnection.h"

#include "platform/AppError.h"
#include "app/DatabaseError.h"
#include "app/IniFile.h"
#include "app/LocalPath.h"
#include "platform/RegularFile.h"

#include <QSqlError>

#include <algorithm>

namespace tcezq {

ConnectionParams ConnectionParams::fromIni(const IniFile& ini)
{
    ConnectionParams p;
    p.user = ini.value(QStringLiteral("QUBA"), QStringLiteral("Usuario_BD"), p.user);
    p.password = ini.value(QStringLiteral("QUBA"), QStringLiteral("Senha_BD"), p.password);
    // A number of pages; what is not one keeps the default, and too many are capped.
    bool ok = false;
    const int pages = ini.value(QStringLiteral("QUBA"), QStringLiteral("Cache_Paginas_BD")).trimmed().toInt(&ok);
    if (ok && pages >= 0)
        p.pageBuffers = std::min(pages, kMaxPageBuffers);
    return p;
}

QString notADatabaseFileMessage(const QString& databaseName)
{
    return QStringLiteral("O banco de dados %1 não é um arquivo de banco de dados: é %2.")
        .arg(databaseName, specialFileKind(databaseName));
}

bool firebirdDriverAvailable()
{
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE"));
}

QSqlDatabase openAccountingDatabase(const QString& connectionName, const QString& databaseName,
                                    const ConnectionParams& params)
{
    closeConnection(connectionName);
    // The engine opens a local name itself: a FIFO would hold it forever and a folder or
    // device is no database, so only an ordinary file goes to it. A name on a server
    // ("host:path") is the server's to check.
    if (!isServerPath(databaseName) && isSpecialFile(databaseName))
        throw AppError(notADatabaseFileMessage(databaseName));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    db.setDatabaseName(databaseName);
    db.setUserName(params.user);
    db.setPassword(params.password);
    // Dialect 3 is the driver's own; no character set is forced by the product, the
    // driver asks for UTF8 so that accented names arrive intact.
    db.setConnectOptions(QStringLiteral("ISC_DPB_SQL_ROLE_NAME=") + params.role);
    bool opened = false;
    {
        const PageCacheSizer sizer(databaseName, params.user, params.password,
                                   isServerPath(databaseName) ? 0 : params.pageBuffers);
        opened = db.open();
    }
    if (!opened) {
        const QSqlError error = db.lastError();
        const QString text = error.text();
        const QString message =
            isDatabaseInUse(text)
                ? QStringLiteral("O banco de dados %1 está em uso por outro programa que o abriu sem "
                                 "servidor (outra geração de arquivos ou o sistema de contabilidade). "
                                 "Feche-o e tente de novo.\r(")
                          .arg(databaseName)
                      + text + QLatin1Char(')')
                : text;
        const DatabaseError failure(message, error, QString(), db);
        db = QSqlDatabase();
        closeConnection(connectionName);
        throw failure;
    }
    return db;
}

void closeConnection(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace tcezq
