#pragma once
// Fresh accounting databases for tests, copied from a template that is built once
// from db/accounting.sql and kept under the system's temporary folder, named after a
// hash of the schema text (so a changed schema builds a new template, and parallel
// test programs share one).
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tcezq::test {

// The template database file (built on first use). Throws AppError when it can't.
QString templateDatabasePath();

// Copies the template to target (folders created, an existing file replaced).
// Throws AppError naming target when it can't.
void copyTemplateDatabase(const QString& target);

// A fresh database file in a folder of its own plus an open QIBASE connection to it
// under a connection name no one else uses; both are removed in the destructor.
class FixtureDb {
public:
    // dataSql, when given, is run (runSqlScript) before the connection is returned.
    explicit FixtureDb(const QString& dataSql = QString());
    ~FixtureDb();
    FixtureDb(const FixtureDb&) = delete;
    FixtureDb& operator=(const FixtureDb&) = delete;

    QString path() const { return path_; }
    QString connectionName() const { return connectionName_; }
    QSqlDatabase db() const;

    // Runs a script on the open connection and commits.
    void run(const QString& sql);

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
    QString connectionName_;
};

} // namespace tcezq::test
