#pragma once
// The program's place in the world: its folder, the configuration it reads, the fiscal
// year and the two accounting-database connections (current year "Conexao", previous
// year "ConexaoAnt"). One Session per program run (and per test); it owns its
// connections and closes them when destroyed. Not thread-safe: use it from the thread
// that created it.
#include <QObject>
#include <QSqlDatabase>
#include <QString>

namespace tcezq {

class Dialogs;

class Session : public QObject {
    Q_OBJECT
public:
    // programFolder: where the program's QUBA.INI lives (the executable's folder,
    // or the folder given by TCEZQ_PROGRAMA / --programa).
    explicit Session(QString programFolder, QObject* parent = nullptr);
    ~Session() override;

    QString programFolder() const { return programFolder_; }
    // Folder of the QUBA.INI in use (per-user copy on terminal services) + "QUBA.INI".
    QString iniPath() const;
    // Fiscal year as read the last time a connection was about to open.
    QString fiscalYear() const { return fiscalYear_; }

    // Directory resolver for a code, as the configuration says (may throw AppError).
    QString resolve(const QString& code) const;
    // A resolver result turned into a path this machine can open ("\" becomes "/"
    // where the separator is "/"; a "host:path" is left alone).
    static QString localPath(const QString& resolved);

    // Before-connect steps and the connection itself. Throws AppError with the
    // database's own message when the connection fails. dialogs receives the
    // missing-driver message (and a quit request) when the client library is absent.
    void connectPrevious(Dialogs& dialogs);
    void connectCurrent(Dialogs& dialogs);

    QSqlDatabase accountingDb() const;
    QSqlDatabase previousAccountingDb() const;
    bool currentOpen() const;
    bool previousOpen() const;

    // Database name the current / previous connection uses (as given to the client).
    QString currentDatabaseName() const;
    QString previousDatabaseName() const;

signals:
    // "Exerc.: " + year, each time a connection is about to open.
    void exerciseChanged(const QString& text);

private:
    void beforeConnect(Dialogs& dialogs, bool previous);
    void open(const QString& connectionName, const QString& databaseName);

    QString programFolder_;
    QString fiscalYear_;
    QString currentName_;
    QString previousName_;
    QString conexaoId_;
    QString conexaoAntId_;
};

} // namespace tcezq
