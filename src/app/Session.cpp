/*
 * Holds the program folder and a pair of named connections per Session. A shared counter names
 * them, so each Session gets its own pair. Each connect call closes its old connection, then runs
 * beforeConnect: driver check, fiscal year read, status signal, database file name. It then opens
 * the connection with parameters read from QUBA.INI. The accessors look connections up by name
 * without opening them, and the destructor closes both.
 */
#include "app/Session.h"

#include "app/AccountingConnection.h"
#include "platform/AppError.h"
#include "app/ConfigLocator.h"
#include "app/Dialogs.h"
#include "app/DirectoryResolver.h"
#include "app/IniFile.h"
#include "app/LocalPath.h"

#include <QAtomicInt>

namespace tcezq {
namespace {

QAtomicInt sessionCounter;

// The client library is linked into the program; what can go missing is the SQL
// driver that talks to it.
QString missingDriverMessage()
{
    // Line breaks in this message are "\r" characters.
    const QChar CR = QLatin1Char('\r');
    return QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado "
                          "(DBEXPIDA30.dll) !!! ")
        + CR + CR + QStringLiteral("SOLUÇÃO:") + CR
        + QStringLiteral("Faça atualização do sistema utilizando o atualizador automático e marque a opção "
                         "\"Biblioteca para Conexão (III)\" .")
        + CR + CR + QStringLiteral("O Sistema será finalizado.");
}

} // namespace

Session::Session(QString programFolder, QObject* parent)
    : QObject(parent), programFolder_(std::move(programFolder))
{
    // One counter value serves both names: the first Session gets "Conexao#0" and "ConexaoAnt#0",
    // the next "#1".
    const int id = sessionCounter.fetchAndAddRelaxed(1);
    conexaoId_ = QStringLiteral("Conexao#%1").arg(id);
    conexaoAntId_ = QStringLiteral("ConexaoAnt#%1").arg(id);
}

Session::~Session()
{
    closeConnection(conexaoAntId_);
    closeConnection(conexaoId_);
}

QString Session::iniPath() const
{
    // The path is looked up again on every call, so a change in the environment's choice takes
    // effect at once.
    return configFilePath(programFolder_, QProcessEnvironment::systemEnvironment());
}

QString Session::resolve(const QString& code) const
{
    // A new resolver is built for each call from the program folder.
    return DirectoryResolver(programFolder_).resolve(code);
}

QString Session::localPath(const QString& resolved)
{
    return toLocalPath(resolved);
}

void Session::beforeConnect(Dialogs& dialogs, bool previous)
{
    // 1. The driver library.
    if (!firebirdDriverAvailable()) {
        dialogs.message(MsgIcon::Error, QStringLiteral("Erro na Base de Dados"), missingDriverMessage());
        dialogs.requestQuit();
    }
    // 2. The fiscal year.
    fiscalYear_ = IniFile(iniPath()).value(QStringLiteral("QUBA"), QStringLiteral("Ano"));
    // 4. The status pane (told before the folder is resolved, which may fail).
    emit exerciseChanged(QStringLiteral("Exerc.: ") + fiscalYear_);
    // 3. The database file.
    if (previous) {
        // The previous year's file lives in the "BA" folder rather than "B".
        const QString folder = resolve(QStringLiteral("BA"));
        bool ok = false;
        // The year must parse as an integer: Ano "2024" yields QUBA2023.FDB, while "abc" throws
        // AppError before any connection is attempted.
        const int year = fiscalYear_.trimmed().toInt(&ok);
        if (!ok)
            throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(fiscalYear_));
        previousName_ = toLocalPath(folder + QStringLiteral("QUBA") + QString::number(year - 1) + QStringLiteral(".FDB"));
    } else {
        const QString folder = resolve(QStringLiteral("B"));
        // The Ano text is used as written, not parsed: "2024" yields the "B" folder plus
        // "QUBA2024.FDB".
        currentName_ = toLocalPath(folder + QStringLiteral("QUBA") + fiscalYear_ + QStringLiteral(".FDB"));
    }
}

void Session::connectPrevious(Dialogs& dialogs)
{
    // The old connection is closed first, so when beforeConnect or the open throws, no stale
    // previous-year connection remains.
    closeConnection(conexaoAntId_);
    beforeConnect(dialogs, true);
    openAccountingDatabase(conexaoAntId_, previousName_, ConnectionParams::fromIni(IniFile(iniPath())));
}

void Session::connectCurrent(Dialogs& dialogs)
{
    closeConnection(conexaoId_);
    beforeConnect(dialogs, false);
    openAccountingDatabase(conexaoId_, currentName_, ConnectionParams::fromIni(IniFile(iniPath())));
}

QSqlDatabase Session::accountingDb() const
{
    // false: the connection is only looked up, never opened here.
    return QSqlDatabase::database(conexaoId_, false);
}

QSqlDatabase Session::previousAccountingDb() const
{
    return QSqlDatabase::database(conexaoAntId_, false);
}

bool Session::currentOpen() const
{
    // contains is checked first, so a connection not yet added is reported closed without asking
    // QSqlDatabase for an unknown name.
    return QSqlDatabase::contains(conexaoId_) && accountingDb().isOpen();
}

bool Session::previousOpen() const
{
    return QSqlDatabase::contains(conexaoAntId_) && previousAccountingDb().isOpen();
}

QString Session::currentDatabaseName() const
{
    return currentName_;
}

QString Session::previousDatabaseName() const
{
    return previousName_;
}

} // namespace tcezq
