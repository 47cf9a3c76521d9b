/*
 * Creates, configures and opens the Firebird database files that hold the accounting schema.
 * createAccountingDatabase refuses a path that already exists and issues CREATE DATABASE through
 * the client API. It then turns forced writes off, runs the schema script over a Qt QIBASE
 * connection and turns them back on, removing the file if an AppError comes out of those steps.
 * setForcedWrites attaches directly with a parameter block built by hand. openDatabaseFile and
 * runSqlScriptOnFile use named Qt connections, which dropConnection closes and unregisters when an
 * open fails or a script run ends.
 */
#include "AccountingDatabase.h"

#include "platform/AppError.h"

#include <ibase.h>

#include <QAtomicInteger>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStringList>

// The resource file of this library must be registered explicitly: the library is
// static and nothing else refers to its resource object.
static void initDbResources()
{
    Q_INIT_RESOURCE(db);
}

namespace tcezq {

namespace {

// fb_interpret gives one message per call and moves cursor to the next entry of the status vector,
// until it returns 0.
QString firebirdMessage(const ISC_STATUS* status)
{
    QStringList parts;
    char buffer[1024];
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        parts << QString::fromLocal8Bit(buffer);
    return parts.join(QLatin1Char('\n'));
}

// Closes the connection (if any) and forgets its name.
void dropConnection(QSqlDatabase& db)
{
    // The name is read first because the handle is then replaced by an empty one, so this copy no
    // longer holds the connection when it is removed.
    const QString name = db.connectionName();
    if (db.isOpen())
        db.close();
    db = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

} // namespace

QString accountingSchemaScript()
{
    initDbResources();
    QFile file(QStringLiteral(":/db/accounting.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Script do banco de dados não encontrado: :/db/accounting.sql"));
    return QString::fromUtf8(file.readAll());
}

QString uniqueConnectionName(const QString& prefix)
{
    // Atomic and static, so names run prefix-1, prefix-2 and so on across every thread of the
    // process.
    static QAtomicInteger<quint64> counter;
    return prefix + QLatin1Char('-') + QString::number(++counter);
}

void setForcedWrites(const QString& path, bool on)
{
    QByteArray fileName = QFile::encodeName(path);
    QByteArray dpb;
    // The block is a version byte followed by a tag, a one-byte length and the value for each
    // entry, so each value must stay under 256 bytes.
    dpb.append(char(isc_dpb_version1));
    const auto add = [&dpb](char tag, const QByteArray& value) {
        dpb.append(tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    add(char(isc_dpb_user_name), QByteArray(kAccountingUser));
    add(char(isc_dpb_password), QByteArray(kAccountingPassword));
    add(char(isc_dpb_force_write), QByteArray(1, on ? 1 : 0));
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    // The option goes in with the attach parameters; the attachment is dropped straight away and
    // any detach errors are ignored.
    if (isc_attach_database(status, 0, fileName.constData(), &database, short(dpb.size()), dpb.constData()))
        throw AppError(QStringLiteral("Não foi possível abrir o banco de dados %1:\n%2").arg(path, firebirdMessage(status)));
    ISC_STATUS_ARRAY ignored = {};
    isc_detach_database(ignored, &database);
}

void createAccountingDatabase(const QString& path)
{
    if (QFileInfo::exists(path))
        throw AppError(QStringLiteral("Não foi possível criar o banco de dados %1: o arquivo já existe.")
                           .arg(path));

    // A file name cannot be a parameter of CREATE DATABASE; it is written as an SQL
    // string literal, its quotes doubled.
    QByteArray fileName = QFile::encodeName(path);
    // A path containing a quote, such as my'db.fdb, is written as 'my''db.fdb'.
    fileName.replace("'", "''");
    const QByteArray sql = QByteArray("CREATE DATABASE '") + fileName + "' USER '" + kAccountingUser
                           + "' PASSWORD '" + kAccountingPassword
                           + "' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252";

    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    // CREATE DATABASE leaves the new file attached and may open a transaction; both handles are
    // closed below and their errors are ignored.
    if (isc_dsql_execute_immediate(status, &database, &transaction, 0, sql.constData(),
                                   SQL_DIALECT_V6, nullptr)) {
        const QString message = firebirdMessage(status);
        throw AppError(QStringLiteral("Não foi possível criar o banco de dados %1:\n%2").arg(path, message));
    }
    ISC_STATUS_ARRAY ignored = {};
    if (transaction)
        isc_commit_transaction(ignored, &transaction);
    if (database)
        isc_detach_database(ignored, &database);

    try {
        // The schema goes in without waiting for the disk after every statement; the
        // finished file then writes through again.
        setForcedWrites(path, false);
        runSqlScriptOnFile(path, accountingSchemaScript());
        setForcedWrites(path, true);
    } catch (const AppError& error) {
        QFile::remove(path);
        throw AppError(QStringLiteral("Não foi possível criar o banco de dados %1:\n%2").arg(path, error.message()));
    }
}

QSqlDatabase openDatabaseFile(const QString& path, const QString& connectionName)
{
    // Checked before addDatabase, so a missing file registers no connection.
    if (!QFileInfo(path).isFile())
        throw AppError(QStringLiteral("Banco de dados não encontrado: %1").arg(path));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    if (!db.isValid()) {
        dropConnection(db);
        throw AppError(QStringLiteral("Não foi possível abrir o banco de dados %1: o driver QIBASE não está disponível.")
                           .arg(path));
    }
    db.setDatabaseName(path);
    db.setUserName(QString::fromLatin1(kAccountingUser));
    db.setPassword(QString::fromLatin1(kAccountingPassword));
    db.setConnectOptions(QStringLiteral("ISC_DPB_SQL_ROLE_NAME=") + QLatin1String(kAccountingRole));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        // The database's own text is preferred; the driver's general text is used when it is
        // empty.
        QString message = error.databaseText().trimmed();
        if (message.isEmpty())
            message = error.text().trimmed();
        dropConnection(db);
        throw AppError(QStringLiteral("Não foi possível abrir o banco de dados %1:\n%2").arg(path, message));
    }
    return db;
}

void runSqlScriptOnFile(const QString& path, const QString& script)
{
    // Each call gets a fresh name; the connection is dropped whether the script succeeds or
    // throws, and the exception passes on unchanged.
    QSqlDatabase db = openDatabaseFile(path, uniqueConnectionName(QStringLiteral("tcezq-script")));
    try {
        runSqlScript(db, script);
    } catch (...) {
        dropConnection(db);
        throw;
    }
    dropConnection(db);
}

} // namespace tcezq
