/*
 * Turns an ExerciseFigures into the CSV bytes. It writes a header of the fixed columns, one column
 * per series, and the file and run columns. Then come exactly six bimester rows, with each field
 * quoted by field() where needed and joined by row(). csvNumber formats amounts in cents and
 * counts.
 */
#include "dashboard/ExerciseCsv.h"

#include "dashboard/ExerciseSeries.h"

#include <QStringList>

namespace tcezq::dashboard {

namespace {

// A field as the CSV needs it: quoted when it holds the separator, a quote or a line end.
QString field(const QString& text)
{
    // Text without a separator, quote or line end goes out as it is. Otherwise its quotes are
    // doubled and the whole is wrapped in quotes, e.g. a"b becomes "a""b".
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString row(const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields)
        out << field(f);
    return out.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

} // namespace

QString csvNumber(qint64 value, bool cents)
{
    if (!cents)
        return QString::number(value);
    // The negation is done on the unsigned type, so the lowest qint64 still has a magnitude. For
    // example, -50 gives magnitude 50, printed "-0,50", and 123456789 gives "1234567,89".
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    return QStringLiteral("%1%2,%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QByteArray exerciseCsv(const ExerciseFigures& figures)
{
    const QList<Series> all = exerciseSeries(figures);
    QStringList header{QStringLiteral("Exercício"), QStringLiteral("Órgão"), QStringLiteral("Bimestre")};
    for (const Series& s : all)
        header << s.column;
    header << QStringLiteral("Arquivos") << QStringLiteral("Gerações");
    QString text = row(header);
    for (int i = 0; i < 6; ++i) {
        QStringList fields{figures.exercise, figures.scope.courtCode, QString::number(i + 1)};
        for (const Series& s : all)
            fields << (s.values[i] ? csvNumber(*s.values[i], s.unit == SeriesUnit::Cents) : QString());
        QStringList names;
        QStringList runs;
        // A bimester past the end of the list gets empty file and run fields. The runs field names
        // each run id once, even when several files came from that run.
        if (i < figures.bimesters.size())
            for (const ChosenFile& f : figures.bimesters.at(i).files) {
                names << f.file.name;
                if (!runs.contains(f.runId))
                    runs << f.runId;
            }
        fields << names.join(QLatin1Char(' ')) << runs.join(QLatin1Char(' '));
        text += row(fields);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace tcezq::dashboard
