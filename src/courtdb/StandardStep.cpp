/*
 * Shared helpers for import steps, plus the common run of a StandardStep: checking a document's
 * columns, finding a keyed row, honouring stop requests, and replacing one bimester's rows in a
 * court table. Subclasses plug in through prepare, loadDocuments and writeRows, which run at fixed
 * points in run.
 */
#include "courtdb/ImportStep.h"

#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/TransactionGuard.h"
#include "app/WaitNotice.h"
#include "courtdb/CourtDatabase.h"
#include "courtdb/CourtRows.h"
#include "generation/RunContext.h"

namespace tcezq {

QString replaceQuestion(const QString& annex, const QString& bb)
{
    return QStringLiteral("Existem valores informados no Anexo ") + annex + QStringLiteral(" do Kelu para o Bimestre ")
        + bb + QStringLiteral("!!!") + QLatin1Char('\r') + QStringLiteral("Deseja substituir?");
}

// The bimester key of court rows is the import year followed by the period code, so "2014" and
// "03" give "201403".
QString ImportEnv::reference() const
{
    return importYear + context.period.code;
}

void stopPoint(const ImportEnv& env)
{
    if (env.stopRequested && env.stopRequested())
        throw RunInterrupted();
}

int documentColumn(const MemTable& doc, const QString& field)
{
    const int column = doc.fieldIndex(field);
    if (column < 0)
        throw AppError(QStringLiteral("O documento %1 não tem o campo \"%2\". Atualize o módulo que o gera e gere-o "
                                      "novamente.")
                           .arg(doc.name(), field));
    return column;
}

int documentRow(const MemTable& doc, const QString& keyField, int key)
{
    // Called only for its check: a document without the key column raises an AppError instead of
    // every lookup quietly finding no row.
    documentColumn(doc, keyField);
    return doc.locate(keyField, QString::number(key));
}

StandardStep::StandardStep(QString annex, QString table, QString fieldListSql, QString caption)
    : annex_(std::move(annex)), table_(std::move(table)), fieldListSql_(std::move(fieldListSql)),
      caption_(std::move(caption))
{
}

bool StandardStep::run(ImportEnv& env)
{
    // prepare runs before the court database is opened and before the user is asked, so a subclass
    // that reads its documents here fails before any question.
    prepare(env);
    stopPoint(env);
    env.court.open(env.courtPath);
    const QSqlDatabase db = env.court.db();
    const QString where = QStringLiteral(" WHERE BimReferencia = ?");
    if (courtHasRows(db, QStringLiteral("SELECT * FROM ") + table_ + where, {env.reference()})) {
        if (!env.dialogs.askYesNo(QStringLiteral("Atenção"), replaceQuestion(annex_, env.context.period.code), false)) {
            env.status = ImportStatus::Declined;
            return true;
        }
    }
    // The old rows are deleted and the new ones written in one transaction; declining above leaves
    // the existing rows untouched.
    TransactionGuard guard(db);
    courtExec(db, QStringLiteral("DELETE FROM ") + table_ + where, {env.reference()});
    const QList<int> fields = fieldListSql_.isEmpty() ? QList<int>() : courtFieldList(db, fieldListSql_);
    WaitScope wait(env.wait, caption_);
    loadDocuments(env);
    writeRows(env, db, fields);
    stopPoint(env);
    guard.commit();
    // This check runs after the commit: a document that produced no rows for this bimester reports
    // NothingToImport, yet the step still returns true.
    if (!courtHasRows(db, QStringLiteral("SELECT * FROM ") + table_ + where, {env.reference()}))
        env.status = ImportStatus::NothingToImport;
    return true;
}

} // namespace tcezq
