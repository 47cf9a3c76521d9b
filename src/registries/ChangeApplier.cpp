/*
 * Turns each entry of a RecordSet's change log into one parameterised UPDATE, INSERT or DELETE
 * built from the table's TableRules, and runs them. applyChanges keeps going after a failure and
 * counts it. saveChanges wraps that run in a TransactionGuard and merges the log into the
 * RecordSet only after the commit.
 */
#include "registries/ChangeApplier.h"

#include "platform/AppError.h"
#include "app/TransactionGuard.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tcezq {

namespace {

// The values are bound by position, in the order their ? marks appear in sql.
struct Statement {
    QString sql;
    QVariantList values;
};

bool changed(const QVariant& a, const QVariant& b)
{
    // Values are compared as text, so a change of type that keeps the same text, such as 5 and
    // "5", is not sent.
    if (a.isNull() != b.isNull())
        return true;
    return !a.isNull() && a.toString() != b.toString();
}

QString whereKeys(const RecordSet& rows, const RecordSet::Record& r, const TableRules& rules, QVariantList& values)
{
    QStringList parts;
    for (const QString& key : rules.keyColumns) {
        // The key values come from the row as it was read, so a row someone else has changed since
        // then is not found.
        parts << key + QStringLiteral(" IS NOT DISTINCT FROM ?");
        values << r.original.value(rows.column(key));
    }
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

// The statement of one change; an empty sql when an update has nothing to send.
Statement statementFor(const RecordSet& rows, const RecordSet::Record& r, const TableRules& rules)
{
    Statement s;
    switch (r.state) {
    case RecordSet::RowState::Modified: {
        QStringList sets;
        for (const QString& col : rules.writableColumns) {
            const int c = rows.column(col);
            if (c >= 0 && changed(r.original.value(c), r.current.value(c))) {
                sets << col + QStringLiteral(" = ?");
                s.values << r.current.value(c);
            }
        }
        // Every writable column is unchanged, so the empty statement is returned and applyChanges
        // skips it.
        if (sets.isEmpty())
            return {};
        // The SET values are added first and whereKeys appends the key values after them, which
        // matches the order of the marks.
        s.sql = QStringLiteral("UPDATE ") + rules.table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
            + whereKeys(rows, r, rules, s.values);
        return s;
    }
    case RecordSet::RowState::Inserted: {
        if (rules.insertColumns.isEmpty())
            throw AppError(QStringLiteral("Não é possível incluir registros em %1.").arg(rules.table));
        QStringList marks;
        for (const QString& col : rules.insertColumns) {
            marks << QStringLiteral("?");
            s.values << r.current.value(rows.column(col));
        }
        s.sql = QStringLiteral("INSERT INTO ") + rules.table + QStringLiteral(" (")
            + rules.insertColumns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
            + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
        return s;
    }
    case RecordSet::RowState::Deleted:
        s.sql = QStringLiteral("DELETE FROM ") + rules.table + whereKeys(rows, r, rules, s.values);
        return s;
    case RecordSet::RowState::Unchanged:
        break;
    }
    return {};
}

} // namespace

QString rowNotFoundMessage()
{
    return QStringLiteral("Registro não encontrado ou alterado por outro usuário.");
}

int applyChanges(const QSqlDatabase& db, const RecordSet& rows, const TableRules& rules,
                 const ApplyErrorHandler& onError)
{
    int failed = 0;
    const auto fail = [&](const QString& message) {
        ++failed;
        if (onError)
            onError(message);
    };
    for (const RecordSet::Record& r : rows.changes()) {
        Statement s;
        try {
            s = statementFor(rows, r, rules);
        } catch (const AppError& e) {
            fail(e.message());
            continue;
        }
        if (s.sql.isEmpty())
            continue;
        QSqlQuery q(db);
        if (!q.prepare(s.sql)) {
            fail(q.lastError().text());
            continue;
        }
        for (int i = 0; i < s.values.size(); ++i)
            q.bindValue(i, s.values[i]);
        if (!q.exec()) {
            fail(q.lastError().text());
            continue;
        }
        // An update or delete that touches no row means the key values no longer match, and it
        // counts as a failure.
        if (r.state != RecordSet::RowState::Inserted && q.numRowsAffected() == 0)
            fail(rowNotFoundMessage());
    }
    return failed;
}

SaveResult saveChanges(const QSqlDatabase& db, RecordSet& rows, const TableRules& rules,
                       const ApplyErrorHandler& onError)
{
    SaveResult result;
    // When there is nothing to change, no transaction is opened.
    if (!rows.hasChanges()) {
        result.nothingToApply = true;
        return result;
    }
    try {
        TransactionGuard guard(db);
        result.failed = applyChanges(db, rows, rules, onError);
        if (result.failed != 0)
            return result;   // the guard rolls back; the log stays as it is
        guard.commit();
    } catch (const AppError& e) {
        // A transaction that could not begin or commit sets error rather than failed.
        result.error = e.message();
        if (onError)
            onError(e.message());
        return result;
    }
    // The log is merged only after a commit, so after any failure the changes stay pending for
    // another try.
    rows.mergeChanges();
    return result;
}

} // namespace tcezq
