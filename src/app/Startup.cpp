/*
 * Runs the program's start on a Session. It checks that CODRE_TCE_ZQ.XML exists in the tables
 * folder, then opens the previous year's database, reporting any failure only as information. It
 * then opens the current year's database, letting failures reach the caller, and lists the
 * entities. configurationProblems checks QUBA.INI on its own and returns its problems as text.
 * entityItems reads TABEMPRESA into "number - name" items after a fixed consolidated entry.
 */
#include "app/Startup.h"

#include "app/AccountingConnection.h"
#include "platform/AppError.h"
#include "app/DatabaseError.h"
#include "app/Dialogs.h"
#include "app/IniFile.h"
#include "app/Session.h"
#include "app/FixedText.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cmath>

namespace tcezq {

QStringList entityItems(const QSqlDatabase& db)
{
    // The consolidated entry comes first, so an empty TABEMPRESA still yields one item.
    QStringList items{QStringLiteral("0000 - CONSOLIDADO")};
    QSqlQuery q(db);
    // Each row is read once, so the driver need not keep earlier rows.
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    const QString sql = QStringLiteral("SELECT * FROM TABEMPRESA");
    if (!q.exec(sql))
        throw plainDatabaseError(q.lastError(), sql, db);
    const int entityColumn = q.record().indexOf(QStringLiteral("EMPRESA"));
    const int nome = q.record().indexOf(QStringLiteral("NOME"));
    while (q.next()) {
        // The entity number rounded to a whole number, at least four digits.
        const double number = q.value(entityColumn).toString().toDouble();
        // Rounded to the nearest whole number, then padded to four digits after any sign: 7.6
        // gives "0008", -12 gives "-0012", 12345 stays "12345".
        const qlonglong whole = std::llround(number);
        QString digits = QString::number(std::llabs(whole)).rightJustified(4, QLatin1Char('0'));
        if (whole < 0)
            digits.prepend(QLatin1Char('-'));
        items << digits + QStringLiteral(" - ") + sqlValue(q, nome).toString();
    }
    return items;
}

QStringList configurationProblems(const Session& session)
{
    const QString ini = session.iniPath();
    // A missing file is the only problem reported; nothing else is checked.
    if (!QFileInfo::exists(ini))
        return {QStringLiteral("Arquivo de configuração não encontrado: ") + ini};
    QStringList problems;
    // Each of these file checks ends the check with its one problem, before the file is read.
    if (isSpecialFile(ini))
        return {QStringLiteral("Arquivo de configuração não é um arquivo comum (é %1): %2").arg(specialFileKind(ini), ini)};
    if (isOversizedIni(ini))
        return {QStringLiteral("Arquivo de configuração com mais de 1 MB (tem %1 bytes), não é um QUBA.INI: %2")
                    .arg(QFileInfo(ini).size())
                    .arg(ini)};
    if (!QFileInfo(ini).isReadable())
        return {QStringLiteral("Arquivo de configuração sem permissão de leitura: ") + ini};
    const IniFile file(ini);
    const QString yearText = file.value(QStringLiteral("QUBA"), QStringLiteral("Ano")).trimmed();
    bool ok = false;
    // The year must be four characters and an integer from 1900 to 9999: "2024" passes, "0999"
    // fails on the range, "+2024" on its length.
    const int year = yearText.toInt(&ok);
    if (yearText.isEmpty())
        problems << QStringLiteral("A chave Ano da seção [QUBA] de %1 está vazia.").arg(ini);
    else if (!ok || year < 1900 || year > 9999 || yearText.size() != 4)
        problems << QStringLiteral("A chave Ano da seção [QUBA] de %1 não é um ano válido: '%2'.").arg(ini, yearText);
    // Checked independently of the year, so both problems can be reported together.
    if (file.value(QStringLiteral("QUBA"), QStringLiteral("Caminho_Base_Dados")).trimmed().isEmpty())
        problems << QStringLiteral("A chave Caminho_Base_Dados da seção [QUBA] de %1 está vazia.").arg(ini);
    return problems;
}

StartupResult runStartup(Session& session, Dialogs& dialogs)
{
    StartupResult result;

    // 1. The court revenue table must be in the tables directory.
    result.tablesDir = session.resolve(QStringLiteral("TD"));
    const QString document = result.tablesDir + QStringLiteral("CODRE_TCE_ZQ.XML");
    // Existence is tested on the local form of the path, while the message shows the resolved
    // text.
    if (!QFileInfo::exists(Session::localPath(document))) {
        dialogs.message(MsgIcon::Warning, QStringLiteral("Atenção"),
                        QStringLiteral("Arquivo ") + document + QStringLiteral(" não Encontrado!!!") + QLatin1Char('\r')
                            + QStringLiteral("O Sistema será Finalizado!!!"));
        dialogs.requestQuit();
        // The run goes on after the quit request; the caller sees quitRequested.
        result.quitRequested = true;
    }

    // 2. The previous year's database: its absence is only reported.
    try {
        // Any AppError from the previous year's connection is turned into an information message
        // below, and start-up continues.
        session.connectPrevious(dialogs);
        result.previousYearOpen = true;
    } catch (const AppError& e) {
        // A database that another program holds is there all the same: say so.
        if (e.message() == notADatabaseFileMessage(session.previousDatabaseName()))
            dialogs.message(MsgIcon::Information, QString(),
                            e.message() + QStringLiteral(" Algumas importações não poderão ser efetuadas!!!"));
        else if (isDatabaseInUse(e.message()))
            dialogs.message(MsgIcon::Information, QString(),
                            QStringLiteral("A base do Exercício Anterior está em uso por outro programa, algumas "
                                           "importações não poderão ser efetuadas!!!"));
        else
            dialogs.message(MsgIcon::Information, QString(),
                            QStringLiteral("Não existe base do Exercício Anterior, algumas importações não poderão "
                                           "ser efetuadas!!!"));
    }

    // 3. The current year's database: a failure goes up to the caller.
    session.connectCurrent(dialogs);

    // 5. The entity list.
    result.entities = entityItems(session.accountingDb());
    return result;
}

} // namespace tcezq
