// tcezq-bench-floor: the benchmark's floor. Opens an accounting database the way the
// generation run does (embedded, same driver, same reading of every value) and makes
// one plain pass over the rows of the statements in a file, fetching every column of
// every row. Prints the rows read and the seconds the statements took.
//
//   tcezq-bench-floor DATABASE STATEMENTS.sql BIMESTER YEAR
//
// The statements are separated by a line ending in ";" and may use the parameters
// :first and :last (first and last day of the bimester), :m1 and :m2 (its months) and
// :year, which are bound as values.
#include "app/AccountingConnection.h"
#include "platform/AppError.h"
#include "app/SqlQuery.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QSqlDatabase>

#include <cstdio>

namespace {

struct Statement {
    QString sql;
    QVariantList values;
};

Statement bind(const QString& text, const QHash<QString, QVariant>& parameters)
{
    Statement s;
    static const QRegularExpression name(QStringLiteral(":(first|last|m1|m2|year)\\b"));
    QRegularExpressionMatchIterator it = name.globalMatch(text);
    qsizetype at = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        s.sql += text.mid(at, m.capturedStart() - at) + QLatin1Char('?');
        s.values << parameters.value(m.captured(1));
        at = m.capturedEnd();
    }
    s.sql += text.mid(at);
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "uso: tcezq-bench-floor BANCO COMANDOS.sql BIMESTRE ANO\n");
        return 2;
    }
    QFile file(args[2]);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "tcezq-bench-floor: %s: %s\n", qPrintable(args[2]), qPrintable(file.errorString()));
        return 2;
    }
    const int bimester = args[3].toInt();
    const int year = args[4].toInt();
    const int m1 = 2 * bimester - 1;
    const int m2 = 2 * bimester;
    const QDate first(year, m1, 1);
    const QDate last = QDate(year, m2, 1).addMonths(1).addDays(-1);
    const QHash<QString, QVariant> parameters{{QStringLiteral("first"), first}, {QStringLiteral("last"), last},
                                              {QStringLiteral("m1"), m1},       {QStringLiteral("m2"), m2},
                                              {QStringLiteral("year"), year}};

    QStringList texts;
    QString current;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            texts << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        texts << current.trimmed();

    try {
        QElapsedTimer timer;
        timer.start();
        qint64 rows = 0;
        {
            QSqlDatabase db = tcezq::openAccountingDatabase(QStringLiteral("floor"), args[1], tcezq::ConnectionParams());
            for (const QString& text : texts) {
                const Statement s = bind(text, parameters);
                tcezq::SqlQuery q(db, s.sql);
                q.exec(s.values);
                // Asked once: the driver answers it with a catalogue query.
                const int columns = q.raw().record().count();
                while (q.next()) {
                    for (int i = 0; i < columns; ++i)
                        (void)q.value(i);
                    ++rows;
                }
            }
            db.close();
        }
        tcezq::closeConnection(QStringLiteral("floor"));
        std::printf("%lld %.3f\n", static_cast<long long>(rows), double(timer.nsecsElapsed()) / 1e9);
    } catch (const tcezq::AppError& e) {
        std::fprintf(stderr, "tcezq-bench-floor: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
