/*
 * Moves report documents from loose files in the data directory into the XMLFORFILES table and
 * reads them back from there. Each public lookup first calls storeWaitingFile, which copies a
 * waiting file into the table inside one transaction and renames the file only after the commit.
 * The lookup then queries the table by the upper-case file name. require falls back to reading the
 * file itself and throws when neither source has the document.
 */
#include "courtdb/ReportDocuments.h"

#include "platform/AppError.h"
#include "app/DatabaseError.h"
#include "app/TransactionGuard.h"
#include "platform/DataPacket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace tcezq {
namespace {

// Prepares the statement, binds the values by position and executes it; a failed prepare or exec
// is thrown as a database error carrying the statement text, so callers get back only an executed
// query.
QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw plainDatabaseError(q.lastError(), sql, db);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw plainDatabaseError(q.lastError(), sql, db);
    return q;
}

} // namespace

ReportDocuments::ReportDocuments(QSqlDatabase db, QString dataDir) : db_(std::move(db)), dataDir_(std::move(dataDir))
{
    // Adds a trailing slash so filePath can simply append the name, so "C:/dados" becomes
    // "C:/dados/"; an empty directory stays empty, and names then resolve against the working
    // directory.
    if (!dataDir_.isEmpty() && !dataDir_.endsWith(QLatin1Char('/')))
        dataDir_ += QLatin1Char('/');
}

QString ReportDocuments::filePath(const QString& name) const
{
    return dataDir_ + name;
}

void ReportDocuments::storeWaitingFile(const QString& name)
{
    const QString path = filePath(name);
    const QFileInfo info(path);
    // With no file waiting there is nothing to store, and the lookup goes to the table alone.
    if (!info.isFile())
        return;
    // The table key is the bare file name in upper case, so "rreo_anexo05.xml" is stored as
    // "RREO_ANEXO05.XML"; exists and load build the same key.
    const QString key = info.fileName().toUpper();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível ler o documento %1:\n%2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    file.close();

    try {
        TransactionGuard guard(db_);
        const bool stored = run(db_, QStringLiteral("select NOMEARQUIVO from XMLFORFILES where NOMEARQUIVO = ?"), {key})
                                .next();
        if (stored)
            run(db_, QStringLiteral("update XMLFORFILES set ARQUIVO = ? where NOMEARQUIVO = ?"), {bytes, key});
        else
            run(db_, QStringLiteral("insert into XMLFORFILES (NOMEARQUIVO, ARQUIVO) values (?, ?)"), {key, bytes});
        guard.commit();
    } catch (const AppError& e) {
        // Nothing was stored: the file keeps its name, so that the figures it holds
        // are not taken for imported.
        throw AppError(QStringLiteral("Não foi possível guardar o documento %1 no banco de dados:\n%2")
                           .arg(QDir::toNativeSeparators(path), e.message()));
    }

    // Only now that the table holds it does the file take its "imported" name.
    const QString moved = info.absolutePath() + QStringLiteral("/_IMPORTADO_") + info.fileName();
    // QFile::rename does not overwrite an existing file, so an earlier imported copy is removed
    // first.
    if (QFile::exists(moved))
        QFile::remove(moved);
    if (!QFile::rename(path, moved))
        throw AppError(QStringLiteral("O documento %1 foi guardado no banco de dados, mas não foi possível renomeá-lo "
                                      "para %2.")
                           .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(moved)));
}

bool ReportDocuments::exists(const QString& name)
{
    storeWaitingFile(name);
    QSqlQuery q = run(db_, QStringLiteral("select NOMEARQUIVO from XMLFORFILES where NOMEARQUIVO = ?"),
                      {QFileInfo(name).fileName().toUpper()});
    // A row whose stored name is blank after trimming does not count as stored.
    return q.next() && !q.value(0).toString().trimmed().isEmpty();
}

std::optional<MemTable> ReportDocuments::load(const QString& name)
{
    storeWaitingFile(name);
    const QString key = QFileInfo(name).fileName().toUpper();
    QSqlQuery q = run(db_, QStringLiteral("select ARQUIVO from XMLFORFILES where NOMEARQUIVO = ?"), {key});
    if (!q.next())
        return std::nullopt;
    return DataPacket::read(q.value(0).toByteArray(), key);
}

MemTable ReportDocuments::require(const QString& name)
{
    if (exists(name)) {
        if (std::optional<MemTable> table = load(name))
            return std::move(*table);
    }
    const QString path = filePath(name);
    if (!QFileInfo::exists(path))
        throw AppError(QStringLiteral("O documento %1 não foi encontrado: não está guardado no banco de dados nem na "
                                      "pasta de dados (%2). Gere-o no módulo de origem e tente novamente.")
                           .arg(name, QDir::toNativeSeparators(path)));
    // Reached only when the table did not yield the document but the file is present; the file is
    // then read directly without being stored.
    return DataPacket::readFile(path);
}

} // namespace tcezq
