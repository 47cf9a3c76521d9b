#include "app/SqlQuery.h"

#include "platform/AppError.h"
#include "app/DatabaseError.h"
#include "app/FixedText.h"
#include "app/StatementRecorder.h"

#include <QSqlError>
#include <QSqlRecord>

namespace tcezq {

SqlQuery::SqlQuery(const QSqlDatabase& db, const QString& sql) : sql_(sql), db_(db), q_(db)
{
    q_.setNumericalPrecisionPolicy(QSql::HighPrecision);
    StatementRecorder::prepared(sql);
    if (!q_.prepare(sql))
        throw databaseError(q_.lastError(), sql_, db_);
}

SqlQuery& SqlQuery::exec(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        q_.bindValue(i, values[i]);
    if (!q_.exec())
        throw databaseError(q_.lastError(), sql_, db_);
    // The columns of a prepared statement do not change between executions; asking
    // the driver for them costs a catalogue query, so it is done once.
    if (!lengthsKnown_) {
        record_ = q_.record();
        fixedLengths_ = fixedTextLengths(record_);
        lengthsKnown_ = true;
    }
    return *this;
}

QVariant SqlQuery::value(int column) const
{
    return fixedTextValue(q_.value(column), column < fixedLengths_.size() ? fixedLengths_[column] : -1);
}

QVariant SqlQuery::value(const QString& name) const
{
    const int i = lengthsKnown_ ? record_.indexOf(name) : q_.record().indexOf(name);
    if (i < 0)
        throw AppError(QStringLiteral("Campo \"%1\" não encontrado.").arg(name));
    return value(i);
}

bool SqlQuery::next()
{
    if (q_.next())
        return true;
    // The end of the rows, or a fetch that failed: a lost connection must not look
    // like the end of a file.
    if (q_.lastError().isValid())
        throw databaseError(q_.lastError(), sql_, db_);
    return false;
}

int SqlQuery::size()
{
    int n = 0;
    if (q_.first()) {
        n = 1;
        while (q_.next())
            ++n;
    }
    if (q_.lastError().isValid())
        throw databaseError(q_.lastError(), sql_, db_);
    q_.seek(QSql::BeforeFirstRow);
    return n;
}

} // namespace tcezq
