/*
 * Recognises kinds of database failure from the text of the error and builds DatabaseError, the
 * exception that carries both the text shown to a person and the engine's details. Each
 * DatabaseError built through its constructor writes its detail lines to the detail log at that
 * moment. databaseError chooses the text shown: an overflow or a lost connection gets an
 * explanation followed by the engine's own text in parentheses after a CR. Any other error keeps
 * the engine's text unchanged, as plainDatabaseError always does.
 */
#include "app/DatabaseError.h"

#include "platform/DetailLog.h"

#include <QStringList>

namespace tcezq {

// Each phrase is searched case-insensitively anywhere in the error's whole text. One match is
// enough.
bool isConnectionLost(const QSqlError& error)
{
    // The texts the Firebird client gives when it loses its server.
    static const QStringList lost = {
        QStringLiteral("connection shutdown"),
        QStringLiteral("connection lost"),
        QStringLiteral("Error reading data from the connection"),
        QStringLiteral("Error writing data to the connection"),
        QStringLiteral("Unable to complete network request"),
        QStringLiteral("Connection reset by peer"),
        QStringLiteral("Broken pipe"),
    };
    const QString text = error.text();
    for (const QString& t : lost)
        if (text.contains(t, Qt::CaseInsensitive))
            return true;
    return false;
}

// Works on plain text, so a caller holding only the message of a failed open can ask it. Either
// phrase, in any case, marks the file as held by another engine.
bool isDatabaseInUse(const QString& text)
{
    return text.contains(QStringLiteral("already opened with engine instance"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("being used by another process"), Qt::CaseInsensitive);
}

bool isArithmeticOverflow(const QSqlError& error)
{
    // Not the engine's "numeric overflow, or string truncation": that one also stands
    // for a text too long for its column.
    const QString text = error.text();
    return text.contains(QStringLiteral("Integer overflow"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("numeric value is out of range"), Qt::CaseInsensitive);
}

// The engine message prefers the database's text and falls back to the driver's when that is
// blank. For an invalid connection the connection text is left empty, and detail() then omits that
// line.
DatabaseError::DatabaseError(QString message, const QSqlError& error, QString statement, const QSqlDatabase& db)
    : AppError(std::move(message)), statement_(std::move(statement)), engineCode_(error.nativeErrorCode()),
      engineMessage_(error.databaseText().trimmed().isEmpty() ? error.driverText().trimmed()
                                                               : error.databaseText().trimmed()),
      connection_(db.isValid() ? QStringLiteral("%1 (%2) %3").arg(db.connectionName(), db.driverName(), db.databaseName())
                               : QString())
{
    DetailLog::record(QStringLiteral("Erro de banco de dados"), detail());
}

QStringList DatabaseError::detail() const
{
    // The message always comes first and the engine code line is always present ("(nenhum)" when
    // the code is empty). The statement, engine text and connection lines appear only when they
    // have content.
    QStringList lines{QStringLiteral("Mensagem: ") + message()};
    if (!statement_.isEmpty())
        lines << QStringLiteral("Comando: ") + statement_;
    lines << QStringLiteral("Código do banco: ") + (engineCode_.isEmpty() ? QStringLiteral("(nenhum)") : engineCode_);
    if (!engineMessage_.isEmpty())
        lines << QStringLiteral("Texto do banco: ") + engineMessage_;
    if (!connection_.isEmpty())
        lines << QStringLiteral("Conexão: ") + connection_;
    return lines;
}

DatabaseError databaseError(const QSqlError& error, const QString& statement, const QSqlDatabase& db)
{
    // Overflow is tested before a lost connection, so a text matching both gets the overflow
    // message.
    if (isArithmeticOverflow(error))
        return DatabaseError(
            QStringLiteral("Uma soma de valores passa do maior valor que o banco de dados da contabilidade "
                           "comporta (92.233.720.368.547.758,07). Verifique os lançamentos de valor "
                           "muito alto.\r(")
                + error.text().trimmed() + QLatin1Char(')'),
            error, statement, db);
    if (isConnectionLost(error))
        return DatabaseError(QStringLiteral("A conexão com o banco de dados da contabilidade foi perdida. "
                                            "Verifique o servidor e a rede e gere os arquivos de novo.\r(")
                                 + error.text().trimmed() + QLatin1Char(')'),
                             error, statement, db);
    // Neither kind matched: the text shown is the engine's own, the same as plainDatabaseError
    // gives.
    return DatabaseError(error.text(), error, statement, db);
}

DatabaseError plainDatabaseError(const QSqlError& error, const QString& statement, const QSqlDatabase& db)
{
    return DatabaseError(error.text(), error, statement, db);
}

} // namespace tcezq
