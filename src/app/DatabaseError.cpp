#include "app/DatabaseError.h"

#include <QStringList>

namespace tcezq {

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

AppError databaseError(const QSqlError& error)
{
    if (isArithmeticOverflow(error))
        return AppError(QStringLiteral("Uma soma de valores passa do maior valor que o banco de dados da contabilidade "
                                       "comporta (92.233.720.368.547.758,07). Verifique os lançamentos de valor "
                                       "muito alto.\r(")
                        + error.text().trimmed() + QLatin1Char(')'));
    if (isConnectionLost(error))
        return AppError(QStringLiteral("A conexão com o banco de dados da contabilidade foi perdida. "
                                       "Verifique o servidor e a rede e gere os arquivos de novo.\r(")
                        + error.text().trimmed() + QLatin1Char(')'));
    return AppError(error.text());
}

} // namespace tcezq
