#include "layout/ErrorLogEntries.h"

#include "platform/Win1252.h"

#include <QRegularExpression>
#include <QStringList>

namespace tcezq::layout {
namespace {

// Capitals without accents, the words of three or more letters and digits joined.
QString comparable(const QString& name)
{
    const QString plain = name.normalized(QString::NormalizationForm_D).toUpper();
    QString joined;
    QString word;
    const auto flush = [&] {
        if (word.size() >= 3)
            joined += word;
        word.clear();
    };
    for (const QChar c : plain) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            word += c;
        else
            flush();
    }
    flush();
    return joined;
}

// Writer names for a field that do not begin with the layout's name: file kind, the
// log field as comparable() gives it, the layout field.
struct WriterName {
    const char* kind;
    const char* logField;
    const char* layoutField;
};

const WriterName kWriterNames[] = {
    {"A42", "DATALEI", "DTNORMA"},   // the date of the budget law or of the unit's law
    {"DES", "CODIGODESPESA", "CATEC"},
    {"LIC", "INICIOVIGENCIA", "data_inicio"},
    {"LIC", "FINALVIGENCIA", "data_fim"},
    // An amendment's start, signing and publication dates are all its own date.
    {"LIC", "DATAINICIAL", "inicio"},
    {"LIC", "DATAINICIAL", "assinatura"},
    {"LIC", "DATAINICIAL", "publ"},
    {"LIC", "DATAFINAL", "fim"},
    // A return's delivery date is the first date of its process, found by the process.
    {"SUP", "PROCESSO", "dataentrega"},
};

} // namespace

LogEntries logEntries(const QByteArray& logBytes)
{
    static const QRegularExpression entry(QStringLiteral("^Registro:.*? Sequ\\S*ncia:(\\d+).*$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression field(QStringLiteral("\\(Campo:(.*)\\)\\s*$"));
    LogEntries entries;
    auto it = entry.globalMatch(fromWin1252(logBytes));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        LogEntry e;
        e.text = m.captured(0).trimmed();
        const QRegularExpressionMatch f = field.match(e.text);
        if (f.hasMatch())
            e.field = f.captured(1).trimmed();
        entries[m.captured(1).toLongLong()].append(e);
    }
    return entries;
}

bool logFieldConcerns(const QString& kind, const QString& logField, const QString& layoutField)
{
    const QString logName = comparable(logField);
    const QString layoutName = comparable(layoutField);
    if (!layoutName.isEmpty() && logName.startsWith(layoutName))
        return true;
    for (const WriterName& w : kWriterNames)
        if (kind == QLatin1String(w.kind) && layoutField.compare(QLatin1String(w.layoutField), Qt::CaseInsensitive) == 0
            && logName.startsWith(QLatin1String(w.logField)))
            return true;
    return false;
}

} // namespace tcezq::layout
