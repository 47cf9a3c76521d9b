#pragma once
// The court's desktop database (Kelu.mdb) as this program reaches it: an SQLite file
// through Qt's SQLite driver, or a Microsoft Access file through ODBC when this
// computer has an Access ODBC driver. The kind is told by the file's first bytes, not
// by its name. Columns are always addressed by name: the court's tables may hold
// their columns in any order, and more of them than this program writes.
//
// The environment variable TCEZQ_KELU_ODBC names an ODBC driver through which the file
// is opened instead, SQLite or Access alike ("SQLite3" for the SQLite ODBC driver of
// unixODBC; on Windows one Access driver in particular). The statements the imports
// send are written in the SQL common to SQLite and the Access driver (docs/court-database.md).
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace tcezq {

enum class CourtFileKind { Missing, SQLite, Access, Unknown };

class CourtDatabase {
public:
    CourtDatabase();
    ~CourtDatabase();
    CourtDatabase(const CourtDatabase&) = delete;
    CourtDatabase& operator=(const CourtDatabase&) = delete;

    // What the file at path is, by its first bytes.
    static CourtFileKind kindOf(const QString& path);

    // Closes the connection and opens the file at path (a local path). AppError
    // naming the file when it is missing, is neither an SQLite nor an Access
    // database, or can't be opened.
    void open(const QString& path);
    void close();
    bool isOpen() const;
    QSqlDatabase db() const;
    QString path() const { return path_; }

private:
    // Tries each driver in turn; lastError keeps the last refusal.
    bool openThroughOdbc(const QString& path, CourtFileKind kind, const QStringList& drivers, QString* lastError);

    QString name_;
    QString path_;
};

} // namespace tcezq
