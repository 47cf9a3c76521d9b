#pragma once
// Reading and writing rows of the court database by column name: the check for a
// period's rows, the delete, the field lists and the one-row-at-a-time insert whose
// refusal is reported rather than passed over.
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace tcezq {

// A row the court database refused to take. The step that was writing it is undone.
class RowRefused {
public:
    RowRefused(QString row, QString reason, QString undone = QString())
        : row(std::move(row)), reason(std::move(reason)), undone(std::move(undone))
    {
    }
    QString row;      // which row: "campo 12", "SEQ 3"
    QString reason;   // the database's text
    QString undone;   // what was undone, when it is not the whole step
};

// A statement on the court database; AppError with the statement's table and the
// database's text when it fails.
QSqlQuery courtExec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// The court database at path may not be written: what to do about it.
QString readOnlyCourtDatabaseMessage(const QString& path);

// True when the select returns a row.
bool courtHasRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// The field numbers of a field-list query, in the order it gives them (column
// "campo", found without regard to case).
QList<int> courtFieldList(const QSqlDatabase& db, const QString& sql);

// A prepared insert of the named columns into table, executed once per row.
class CourtInsert {
public:
    CourtInsert(const QSqlDatabase& db, const QString& table, const QStringList& columns);
    // Throws RowRefused when the database does not take the row, AppError when the
    // database may not be written at all.
    void insert(const QVariantList& values, const QString& rowLabel);
    int written() const { return written_; }

private:
    QSqlDatabase db_;
    QSqlQuery query_;
    int columns_;
    int written_ = 0;
};

// A document value as the court database should store it: NULL stays NULL, exact
// decimal text stays text, every other number becomes a double.
QVariant courtValue(const QVariant& value);

// A document value as a number: NULL and empty text are 0.
double courtNumber(const QVariant& value);

// A document value as exact decimal text, for the steps that add or copy amounts
// without rounding: NULL and empty text are "0", decimal text keeps its digits, a
// floating value gives its shortest decimal form (0.125 stays "0.125"). AppError for
// text that is not a number.
QString courtDecimal(const QVariant& value);

} // namespace tcezq
