/*
 * Produces fresh accounting database files by copying one template per schema text. buildTemplate
 * names the template after a hash of the schema script and a recipe tag, and builds it under a
 * process-specific name before renaming it into place. templateDatabasePath caches that path for
 * the process and rebuilds the template if the file has vanished. copyTemplateDatabase puts a copy
 * at any target. FixtureDb keeps one copy in its own temporary folder with a named connection that
 * its destructor closes and unregisters.
 */
#include "FixtureDb.h"

#include "schema/AccountingDatabase.h"
#include "platform/AppError.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tcezq::test {

namespace {

// Raised whenever the way the template is made changes without the schema changing.
constexpr const char* kTemplateRecipe = "firebird3-page8192-win1252-v1";

QString buildTemplate()
{
    // The hash covers the schema script's UTF-8 bytes followed by the recipe tag, so a change to
    // either gives a new name. Only the first 16 hex digits are kept, giving a file name of the
    // form tcezq-template-<16 hex digits>.fdb in the system temporary folder.
    const QByteArray hash = QCryptographicHash::hash(accountingSchemaScript().toUtf8() + kTemplateRecipe,
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(16);
    const QString target = QDir(QDir::tempPath()).filePath(QStringLiteral("tcezq-template-%1.fdb")
                                                               .arg(QString::fromLatin1(hash)));
    // A file under the final name only ever appears through the rename below, so an existing one
    // is taken as complete.
    if (QFileInfo(target).isFile())
        return target;
    // Built under a name of this process, then renamed, so that a test program
    // running beside this one never copies a half-built template.
    const QString building = target + QStringLiteral(".%1.building").arg(QCoreApplication::applicationPid());
    // A leftover from an earlier process with the same pid is deleted so the build starts from no
    // file.
    QFile::remove(building);
    createAccountingDatabase(building);
    // A failed rename is accepted when another process has already put its template in place; only
    // a still-missing target is an error. This process's own file is deleted either way.
    if (!QFile::rename(building, target)) {
        QFile::remove(building);
        if (!QFileInfo(target).isFile())
            throw AppError(QStringLiteral("Não foi possível guardar o banco modelo %1").arg(target));
    }
    return target;
}

} // namespace

QString templateDatabasePath()
{
    // The path is checked on every call, so a template deleted from the temporary folder mid-run
    // is rebuilt instead of copied from a missing file.
    static QString path;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        path = buildTemplate();
    return path;
}

void copyTemplateDatabase(const QString& target)
{
    const QString source = templateDatabasePath();
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        throw AppError(QStringLiteral("Não foi possível criar a pasta %1").arg(info.absolutePath()));
    // QFile::copy refuses to overwrite, so an existing target is removed first.
    if (info.exists() && !QFile::remove(target))
        throw AppError(QStringLiteral("Não foi possível substituir o banco de dados %1").arg(target));
    if (!QFile::copy(source, target))
        throw AppError(QStringLiteral("Não foi possível copiar o banco modelo para %1").arg(target));
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::WriteGroup);
}

FixtureDb::FixtureDb(const QString& dataSql) : dir_(std::make_unique<QTemporaryDir>())
{
    if (!dir_->isValid())
        throw AppError(QStringLiteral("Não foi possível criar uma pasta temporária"));
    path_ = dir_->filePath(QStringLiteral("QUBA.FDB"));
    copyTemplateDatabase(path_);
    connectionName_ = uniqueConnectionName(QStringLiteral("fixture-db"));
    QSqlDatabase db = openDatabaseFile(path_, connectionName_);
    if (dataSql.isEmpty())
        return;
    try {
        runSqlScript(db, dataSql);
    } catch (...) {
        // A throwing constructor gets no destructor run, so the connection is closed and
        // unregistered here. The local handle is dropped before removeDatabase so no QSqlDatabase
        // still refers to the connection. The temporary folder goes with dir_.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw;
    }
}

FixtureDb::~FixtureDb()
{
    {
        // The inner scope releases this handle before removeDatabase. Passing false looks the
        // connection up without reopening it.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase FixtureDb::db() const
{
    // Returns the connection the constructor opened. An invalid handle comes back once the
    // connection has been removed.
    return QSqlDatabase::database(connectionName_, false);
}

void FixtureDb::run(const QString& sql)
{
    QSqlDatabase connection = db();
    runSqlScript(connection, sql);
}

} // namespace tcezq::test
