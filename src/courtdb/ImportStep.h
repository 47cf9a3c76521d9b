#pragma once
// One import step: fills one court annex table for the reference bimester. The
// standard step (connect, ask before replacing the bimester's rows, delete, read the
// field list, show the wait notice, load the documents, write one row per field)
// runs in one transaction of the court database: a failure anywhere rolls it back
// and leaves the court's rows as they were.
#include "generation/ImportStatus.h"
#include "platform/MemTable.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace tcezq {

class CourtDatabase;
class Dialogs;
class ReportDocuments;
class WaitNotice;
struct RunContext;

// What every step works with.
struct ImportEnv {
    CourtDatabase& court;
    QString courtPath;          // local path of the court database
    ReportDocuments& documents;
    Dialogs& dialogs;
    WaitNotice* wait = nullptr;
    const RunContext& context;  // period, scope, fiscal year, accounting connection
    QString importYear;         // CADCLI.MEXER
    // What the step did, for the run's summary: a step that returns normally has
    // imported unless it says otherwise here.
    ImportStatus status = ImportStatus::Imported;
    // True when the person asked to stop (none: never).
    std::function<bool()> stopRequested;

    // The bimester's key in the court database: the import year and the bimester's
    // two digits, "201401".
    QString reference() const;
};

// Where a step may stop: throws RunInterrupted when the person asked to stop. Called
// before a step's transaction is committed (the guard then undoes what it wrote) and
// between steps; never after a step has committed part of its work.
void stopPoint(const ImportEnv& env);

class ImportStep {
public:
    virtual ~ImportStep() = default;
    // The court annex: "03", "05", ...
    virtual QString annex() const = 0;
    // Runs the step. False when the step ended the run (no later step, no summary).
    // RowRefused when the court database refused a row (the step is undone);
    // AppError for any other failure (the step is undone, the run ends).
    virtual bool run(ImportEnv& env) = 0;
};

// The standard step; subclasses load their documents and write the rows.
class StandardStep : public ImportStep {
public:
    StandardStep(QString annex, QString table, QString fieldListSql, QString caption);
    QString annex() const override { return annex_; }
    bool run(ImportEnv& env) override;

protected:
    // Before the court database is opened (a document or accounting query the step
    // needs first).
    virtual void prepare(ImportEnv&) {}
    // Inside the step's transaction, with the wait notice shown.
    virtual void loadDocuments(ImportEnv&) {}
    // Writes the rows; fields is the field list (empty for steps without one).
    virtual void writeRows(ImportEnv& env, const QSqlDatabase& db, const QList<int>& fields) = 0;

    QString table() const { return table_; }

private:
    QString annex_;
    QString table_;
    QString fieldListSql_;
    QString caption_;
};

// "Existem valores informados no Anexo NN do Kelu para o Bimestre " + BB + "!!!" CR
// "Deseja substituir?"
QString replaceQuestion(const QString& annex, const QString& bb);

// The column of a document's field; AppError naming the document and the field when
// the document lacks it (a document of an older module version).
int documentColumn(const MemTable& doc, const QString& field);

// The row whose key field reads as key (compared as the field's type, a number key
// given as text); -1 when none.
int documentRow(const MemTable& doc, const QString& keyField, int key);

} // namespace tcezq
