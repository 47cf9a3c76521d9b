#include "courtdb/CourtDatabase.h"

#include "app/DatabaseError.h"

#include "platform/AppError.h"
#include "platform/RegularFile.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QSqlError>

namespace tcezq {
namespace {

QAtomicInt connectionCounter;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The ODBC drivers that read Access files, the Microsoft one first.
const QStringList kAccessDrivers = {
    QStringLiteral("Microsoft Access Driver (*.mdb, *.accdb)"),
    QStringLiteral("Microsoft Access Driver (*.mdb)"),
    QStringLiteral("MDBTools"),
};

// The ODBC driver named by TCEZQ_KELU_ODBC, when set: the court database is then
// opened through ODBC with it, whatever the file is.
QString chosenOdbcDriver()
{
    return qEnvironmentVariable("TCEZQ_KELU_ODBC").trimmed();
}

// A connection string without a data source name: the driver and the file. Access
// drivers take the file as "Dbq", the SQLite one as "Database" (with a busy timeout in
// milliseconds, as the QSQLITE connection has).
QString odbcConnectionString(const QString& driver, CourtFileKind kind, const QString& path)
{
    if (kind == CourtFileKind::SQLite)
        return QStringLiteral("Driver={%1};Database=%2;Timeout=5000;").arg(driver, path);
    return QStringLiteral("Driver={%1};Dbq=%2;").arg(driver, path);
}

} // namespace

bool CourtDatabase::openThroughOdbc(const QString& path, CourtFileKind kind, const QStringList& drivers,
                                    QString* lastError)
{
    for (const QString& driver : drivers) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
            db.setDatabaseName(odbcConnectionString(driver, kind, path));
            if (db.open()) {
                path_ = path;
                return true;
            }
            *lastError = db.lastError().text();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    return false;
}

CourtDatabase::CourtDatabase()
    : name_(QStringLiteral("tcezq-kelu-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

CourtDatabase::~CourtDatabase()
{
    close();
}

CourtFileKind CourtDatabase::kindOf(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        return CourtFileKind::Missing;
    // A folder, a FIFO (opening it would wait for a writer) or a device is no database.
    if (isSpecialFile(path) || !f.open(QIODevice::ReadOnly))
        return CourtFileKind::Unknown;
    const QByteArray head = f.read(32);
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return CourtFileKind::SQLite;
    // Jet (.mdb) and ACE (.accdb) files name their engine at byte 4.
    const QByteArray engine = head.mid(4, 15);
    if (engine == "Standard Jet DB" || engine == "Standard ACE DB")
        return CourtFileKind::Access;
    return CourtFileKind::Unknown;
}

void CourtDatabase::open(const QString& path)
{
    close();
    const CourtFileKind kind = kindOf(path);
    const QString chosenDriver = chosenOdbcDriver();
    if (!chosenDriver.isEmpty() && (kind == CourtFileKind::SQLite || kind == CourtFileKind::Access)) {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            throw AppError(QStringLiteral("O banco do Kelu %1 deve ser aberto por ODBC (TCEZQ_KELU_ODBC) e este "
                                          "computador não tem o driver ODBC do Qt.")
                               .arg(shown(path)));
        QString lastError;
        if (openThroughOdbc(path, kind, {chosenDriver}, &lastError))
            return;
        throw AppError(QStringLiteral("O driver ODBC \"%1\" (TCEZQ_KELU_ODBC) não conseguiu abrir o banco do Kelu "
                                      "%2:\n%3")
                           .arg(chosenDriver, shown(path), lastError));
    }
    switch (kind) {
    case CourtFileKind::Missing:
        throw AppError(QStringLiteral("O banco do Kelu %1 não foi encontrado.").arg(shown(path)));
    case CourtFileKind::Unknown:
        throw AppError(QStringLiteral("O arquivo %1 não é um banco de dados do Kelu que este programa saiba abrir "
                                      "(nem SQLite nem Access).")
                           .arg(shown(path)));
    case CourtFileKind::SQLite: {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        // Others may use the file at the same time: wait for their locks a while.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            const DatabaseError failure(
                QStringLiteral("Não foi possível abrir o banco do Kelu %1:\n%2").arg(shown(path), db.lastError().text()),
                db.lastError(), QString(), db);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw failure;
        }
        path_ = path;
        return;
    }
    case CourtFileKind::Access: {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            throw AppError(QStringLiteral("O banco do Kelu %1 é um arquivo do Access e este computador não tem o driver "
                                          "ODBC para abri-lo.")
                               .arg(shown(path)));
        QString lastError;
        if (openThroughOdbc(path, kind, kAccessDrivers, &lastError))
            return;
        throw AppError(QStringLiteral("O banco do Kelu %1 é um arquivo do Access e nenhum driver ODBC do Access deste "
                                      "computador conseguiu abri-lo:\n%2")
                           .arg(shown(path), lastError));
    }
    }
}

void CourtDatabase::close()
{
    if (!QSqlDatabase::contains(name_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    path_.clear();
}

bool CourtDatabase::isOpen() const
{
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase CourtDatabase::db() const
{
    if (!QSqlDatabase::contains(name_))
        throw AppError(QStringLiteral("O banco do Kelu não está aberto."));
    return QSqlDatabase::database(name_, false);
}

} // namespace tcezq
