// tcezq-bench-statements: the seconds and rows of every statement a writer sends, for
// finding where a writer's time goes. Opens an accounting database as the generation run
// does (embedded, same driver, consolidated scope) and runs each statement of the
// writer's catalogue once, fetching every column of every row; prints the seconds,
// rows, page fetches and page reads of each.
//
//   tcezq-bench-statements [--planos] DATABASE ANNEX BIMESTER YEAR [ENTITY]
//
// --planos also prints the engine's plan of each statement.
#include "app/AccountingConnection.h"
#include "platform/AppError.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/Writer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlResult>

#include <ibase.h>

#include <cstdio>

namespace {

// The engine's plan of a prepared statement, as isql shows it.
QByteArray planOf(tcezq::SqlQuery& q)
{
    const QVariant handle = q.raw().result()->handle();
    // The driver hands its statement handle over as a plain value of the handle's type.
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_stmt_handle)))
        return QByteArray();
    isc_stmt_handle stmt = *static_cast<const isc_stmt_handle*>(handle.constData());
    ISC_STATUS_ARRAY status;
    const char items[] = {isc_info_sql_get_plan};
    QByteArray buffer(65536, '\0');
    if (isc_dsql_sql_info(status, &stmt, sizeof items, items, short(buffer.size() - 1), buffer.data()) != 0
        || buffer[0] != isc_info_sql_get_plan)
        return QByteArray();
    const int length = isc_vax_integer(buffer.constData() + 1, 2);
    return buffer.mid(3, length).trimmed();
}

// The page fetches and reads of this attachment so far: fetches do not depend on
// what else the machine is doing, so they compare forms of a statement on a busy one.
QPair<qint64, qint64> pageWork(const QSqlDatabase& db)
{
    tcezq::SqlQuery q(db, QStringLiteral("SELECT I.MON$PAGE_FETCHES, I.MON$PAGE_READS FROM MON$ATTACHMENTS A "
                                         "INNER JOIN MON$IO_STATS I ON I.MON$STAT_ID = A.MON$STAT_ID "
                                         "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
    q.exec();
    return q.next() ? qMakePair(q.value(0).toLongLong(), q.value(1).toLongLong()) : qMakePair(0LL, 0LL);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool plans = args.contains(QStringLiteral("--planos"));
    args.removeAll(QStringLiteral("--planos"));
    if (args.size() != 5 && args.size() != 6) {
        std::fprintf(stderr, "uso: tcezq-bench-statements [--planos] BANCO ANEXO BIMESTRE ANO [ENTIDADE]\n");
        return 2;
    }
    const tcezq::WriterInfo* writer = tcezq::findWriter(args[2]);
    if (!writer || !writer->statements) {
        std::fprintf(stderr, "tcezq-bench-statements: anexo desconhecido: %s\n", qPrintable(args[2]));
        return 2;
    }
    try {
        {
            tcezq::RunContext c;
            c.db = tcezq::openAccountingDatabase(QStringLiteral("statements"), args[1], tcezq::ConnectionParams());
            c.year = args[4];
            c.period = tcezq::Period::of(args[3].toInt(), args[4].toInt());
            c.entity = args.size() == 6 ? args[5] : QStringLiteral("0");
            for (const tcezq::NamedSql& s : writer->statements(c)) {
                const QPair<qint64, qint64> before = pageWork(c.db);
                QElapsedTimer timer;
                timer.start();
                tcezq::SqlQuery q(c.db, s.sql.text);
                q.streamRows();
                q.exec(s.sql.values);
                const int columns = q.raw().record().count();
                qint64 rows = 0;
                while (q.next()) {
                    for (int i = 0; i < columns; ++i)
                        (void)q.value(i);
                    ++rows;
                }
                const double seconds = double(timer.nsecsElapsed()) / 1e9;
                const QPair<qint64, qint64> after = pageWork(c.db);
                std::printf("%8.3f s %9lld rows %9lld fetches %7lld reads  %s\n", seconds,
                            static_cast<long long>(rows), static_cast<long long>(after.first - before.first),
                            static_cast<long long>(after.second - before.second), qPrintable(s.name));
                if (plans)
                    std::printf("          %s\n", planOf(q).replace('\n', "\n          ").constData());
            }
            c.db.close();
        }
        tcezq::closeConnection(QStringLiteral("statements"));
    } catch (const tcezq::AppError& e) {
        std::fprintf(stderr, "tcezq-bench-statements: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
