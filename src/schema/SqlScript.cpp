/*
 * Splits isql-style scripts into statements and runs them on a Qt SQL connection. splitSqlScript
 * walks the text one character at a time. It copies quoted text whole, drops comments and cuts at
 * the current terminator, which a SET TERM statement replaces. runSqlScript runs the pieces inside
 * a transaction, which it commits and reopens after each COMMIT and each metadata change. It skips
 * isql settings, and on the first failure it rolls back and throws AppError.
 */
#include "SqlScript.h"

#include "platform/AppError.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace tcezq {

namespace {

// "SET TERM x" (the terminator in force already cut off): the new terminator.
bool isSetTerm(const QString& statement, QString* newTerminator)
{
    // The whole statement must be SET TERM plus one token. For example, "SET TERM ^ ;" arrives
    // here as "SET TERM ^" because ";" was already cut off, and this yields "^". Because \s+ also
    // matches newlines, "SET\nTERM ^" matches too.
    static const QRegularExpression re(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(statement);
    if (!m.hasMatch())
        return false;
    *newTerminator = m.captured(1);
    return true;
}

QString firstWords(const QString& statement, int count)
{
    // simplified collapses every whitespace run, so "set\n  names utf8" gives "SET NAMES" for
    // count 2. A statement with fewer words than count returns what it has.
    const QStringList words =
        statement.simplified().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.mid(0, count).join(QLatin1Char(' '));
}

// Settings that only isql understands; the engine would refuse them.
bool isIsqlSetting(const QString& statement)
{
    const QString two = firstWords(statement, 2);
    static const QStringList settings = {
        QStringLiteral("SET SQL"),   QStringLiteral("SET NAMES"), QStringLiteral("SET AUTODDL"),
        QStringLiteral("SET ECHO"),  QStringLiteral("SET BAIL"),  QStringLiteral("SET LIST"),
        QStringLiteral("SET STATS"), QStringLiteral("SET COUNT"), QStringLiteral("SET PLAN"),
        QStringLiteral("SET WARNINGS"), QStringLiteral("SET HEADING"), QStringLiteral("SET TERM")};
    // Only the first two words are compared, so "SET SQL DIALECT 3" matches "SET SQL". A SET TERM
    // that failed the isSetTerm pattern (for example "SET TERM ^ x") reaches the statement list
    // and is skipped here.
    return settings.contains(two);
}

bool isCommit(const QString& statement)
{
    const QString s = statement.simplified().toUpper();
    // Only a bare COMMIT or COMMIT WORK counts. Something like "COMMIT RETAIN" runs as an ordinary
    // statement.
    return s == QLatin1String("COMMIT") || s == QLatin1String("COMMIT WORK");
}

bool changesMetadata(const QString& statement)
{
    const QString first = firstWords(statement, 1);
    static const QStringList ddl = {
        QStringLiteral("CREATE"), QStringLiteral("ALTER"),   QStringLiteral("DROP"),
        QStringLiteral("RECREATE"), QStringLiteral("GRANT"), QStringLiteral("REVOKE"),
        QStringLiteral("COMMENT"), QStringLiteral("DECLARE")};
    if (ddl.contains(first))
        return true;
    const QString two = firstWords(statement, 2);
    // These two start with SET, which is not in the one-word list, so they need the two-word
    // check.
    return two == QLatin1String("SET GENERATOR") || two == QLatin1String("SET STATISTICS");
}

QString firstLine(const QString& statement)
{
    return statement.section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

QStringList splitSqlScript(const QString& script)
{
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    qsizetype i = 0;

    // Runs at each terminator and once at the end. A SET TERM statement changes the terminator
    // instead of being kept, and empty pieces such as the gap in ";;" are dropped.
    auto finishStatement = [&]() {
        const QString statement = current.trimmed();
        current.clear();
        QString newTerminator;
        if (isSetTerm(statement, &newTerminator))
            terminator = newTerminator;
        else if (!statement.isEmpty())
            statements.append(statement);
    };

    while (i < n) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        // Quotes are handled before comments and terminators, so a ";" or "--" inside quotes stays
        // part of the statement. An unclosed quote takes the rest of the script.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted string or identifier; a doubled quote stands for itself.
            current += c;
            ++i;
            while (i < n) {
                const QChar q = script.at(i);
                current += q;
                ++i;
                if (q == c) {
                    // Example: in 'it''s' the second quote is followed by a third, so both are
                    // kept and scanning goes on to the closing quote.
                    if (i < n && script.at(i) == c) {
                        current += c;
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            continue;
        }
        if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // The newline itself is not consumed, so the main loop still copies it and it keeps
            // the words on both sides apart.
            while (i < n && script.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = script.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            current += QLatin1Char(' ');  // keeps the words on both sides apart
            continue;
        }
        // The terminator can be several characters long, such as "^" after SET TERM ^. It is
        // matched case-sensitively at any position, not only after whitespace.
        if (QStringView(script).mid(i).startsWith(terminator)) {
            i += terminator.size();
            finishStatement();
            continue;
        }
        current += c;
        ++i;
    }
    // Text after the last terminator still becomes a statement here.
    finishStatement();
    return statements;
}

void runSqlScript(QSqlDatabase& db, const QString& script)
{
    const QStringList statements = splitSqlScript(script);
    if (!db.isOpen())
        throw AppError(QStringLiteral("Banco de dados não está aberto: %1").arg(db.databaseName()));
    if (!db.transaction())
        throw AppError(QStringLiteral("Não foi possível iniciar uma transação em %1: %2")
                           .arg(db.databaseName(), db.lastError().text()));

    // After each commit a new transaction starts, so the statements that follow stay inside one.
    // If either step fails, AppError carries db's message. Work committed earlier stays committed.
    auto commitAndRestart = [&db](const QString& statement) {
        if (!db.commit() || !db.transaction())
            throw AppError(QStringLiteral("Erro ao confirmar o comando SQL \"%1\": %2")
                               .arg(firstLine(statement), db.lastError().text()));
    };

    for (const QString& statement : statements) {
        if (isCommit(statement)) {
            commitAndRestart(statement);
            continue;
        }
        if (isIsqlSetting(statement))
            continue;
        bool failed = false;
        QString failure;
        {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                failed = true;
                const QSqlError error = query.lastError();
                // The driver's own text is preferred; Qt's combined text is the fallback when the
                // driver gives none.
                failure = error.databaseText().trimmed();
                if (failure.isEmpty())
                    failure = error.text().trimmed();
            }
        }
        if (failed) {
            // Only work since the last commit is rolled back.
            db.rollback();
            throw AppError(QStringLiteral("Erro no comando SQL \"%1\": %2")
                               .arg(firstLine(statement), failure));
        }
        if (changesMetadata(statement))
            commitAndRestart(statement);
    }
    if (!db.commit())
        throw AppError(QStringLiteral("Erro ao confirmar o script SQL em %1: %2")
                           .arg(db.databaseName(), db.lastError().text()));
}

} // namespace tcezq
