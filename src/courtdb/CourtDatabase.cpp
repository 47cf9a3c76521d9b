#include "courtdb/CourtDatabase.h"

#include "app/AppError.h"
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
const char* const kAccessDrivers[] = {
    "Microsoft Access Driver (*.mdb, *.accdb)",
    "Microsoft Access Driver (*.mdb)",
    "MDBTools",
};

} // namespace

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
    switch (kindOf(path)) {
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
            const QString text = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw AppError(QStringLiteral("Não foi possível abrir o banco do Kelu %1:\n%2").arg(shown(path), text));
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
        for (const char* driver : kAccessDrivers) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
                db.setDatabaseName(QStringLiteral("Driver={%1};Dbq=%2;").arg(QLatin1String(driver), path));
                if (db.open()) {
                    path_ = path;
                    return;
                }
                lastError = db.lastError().text();
            }
            QSqlDatabase::removeDatabase(name_);
        }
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
