#include "layout/LayoutCheck.h"

#include "layout/FieldCheck.h"
#include "layout/FileLayout.h"
#include "layout/RecordOrder.h"
#include "platform/RegularFile.h"
#include "platform/Win1252.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace tcezq::layout {

namespace {

// "1, 2 ou 9"
QString either(const QString& records)
{
    QStringList list;
    for (QChar c : records)
        list << QString(c);
    if (list.size() <= 1)
        return list.join(QString());
    const QString last = list.takeLast();
    return list.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + last;
}

class Checker {
public:
    Checker(const FileLayout& layout, const NamePeriod& period, LayoutCheck& out)
        : layout_(layout), period_(period), out_(out), order_(layout.order)
    {
    }

    // Reads the file from in and checks it; false when it could not be read through
    // (readError() says why).
    bool run(QIODevice& in);
    QString readError() const { return readError_; }

private:
    bool readLine(QIODevice& in, QByteArray& line);
    void add(qint64 line, QChar record, const QString& what)
    {
        LayoutProblem p;
        p.line = line;
        p.record = record;
        p.what = what;
        out_.problems.append(p);
    }
    void addField(qint64 line, const LayoutRecord& record, int first, int last, const QString& what)
    {
        LayoutProblem p;
        p.line = line;
        p.record = QLatin1Char(record.type);
        p.firstColumn = offset(record, first) + 1;
        p.lastColumn = offset(record, last) + record.fields.at(last).width;
        p.field = first == last ? record.fields.at(first).name
                                : record.fields.at(first).name + QStringLiteral(" a ") + record.fields.at(last).name;
        p.severalFields = first != last;
        p.what = what;
        out_.problems.append(p);
    }
    static int offset(const LayoutRecord& record, int field)
    {
        int at = 0;
        for (int i = 0; i < field; ++i)
            at += record.fields.at(i).width;
        return at;
    }
    QString problemOf(const LayoutField& field, const QByteArray& content) const
    {
        return fieldProblem(field, content, period_);
    }

    void checkLine(qint64 n, const QByteArray& line);
    void checkFields(qint64 n, const LayoutRecord& record, const QByteArray& line);
    void locateLengthFault(qint64 n, const LayoutRecord& record, const QByteArray& line);
    void checkNumbering(qint64 n, const LayoutRecord& record, const QByteArray& line);

    const FileLayout& layout_;
    NamePeriod period_;
    LayoutCheck& out_;
    RecordOrder order_;
    qint64 total_ = 0;
    qint64 expectedSeq_ = 1;
    QString readError_;
};

// Two passes over the file, a line at a time, so that no file is held whole however
// long it is: the first counts the lines (the trailer's count is checked against the
// whole file) and finds the line ends that are not CR LF; the second checks each line.
bool Checker::run(QIODevice& in)
{
    qint64 n = 0;
    QByteArray line;
    while (readLine(in, line)) {
        ++n;
        if (!line.endsWith('\n'))
            add(n, QChar(), QStringLiteral("a última linha não termina com CR LF"));
        else if (!line.endsWith("\r\n"))
            add(n, QChar(), QStringLiteral("a linha termina com LF sem CR"));
    }
    if (!readError_.isEmpty())
        return false;
    total_ = n;
    out_.lines = total_;
    if (total_ == 0) {
        add(0, QChar(), QStringLiteral("o arquivo está vazio"));
        return true;
    }
    if (!in.seek(0)) {
        readError_ = in.errorString();
        return false;
    }
    for (n = 1; n <= total_ && readLine(in, line); ++n) {
        // The line without its end: LF, and the CR before it; a last line without LF keeps
        // what it has.
        if (line.endsWith('\n')) {
            line.chop(1);
            if (line.endsWith('\r'))
                line.chop(1);
        }
        checkLine(n, line);
    }
    if (!readError_.isEmpty())
        return false;
    if (!order_.complete()) {
        const QString next = order_.expected();
        add(total_, QChar(),
            next.contains(QLatin1Char('9')) ? QStringLiteral("o arquivo termina sem o rodapé (registro 9)")
                                            : QStringLiteral("o arquivo termina onde o leiaute pede o registro %1")
                                                  .arg(either(next)));
    }
    return true;
}

// The next line with its end, into line; false at the end of the file or when it
// cannot be read (readError_ then says why).
bool Checker::readLine(QIODevice& in, QByteArray& line)
{
    line.clear();
    if (in.atEnd())
        return false;
    // readLine stops at LF or after the size asked for: a long line comes in pieces.
    char buffer[4096];
    for (;;) {
        const qint64 got = in.readLine(buffer, sizeof buffer);
        if (got < 0) {
            readError_ = in.errorString();
            return false;
        }
        line.append(buffer, got);
        if (got == 0 || buffer[got - 1] == '\n' || in.atEnd())
            return true;
    }
}

void Checker::checkLine(qint64 n, const QByteArray& line)
{
    if (line.isEmpty()) {
        add(n, QChar(), QStringLiteral("linha vazia"));
        ++expectedSeq_;
        return;
    }
    const char type = line.at(0);
    const LayoutRecord* record = layout_.record(type);
    if (!record) {
        QString known;
        for (const LayoutRecord& r : layout_.records)
            known += QLatin1Char(r.type);
        add(n, QChar(), QStringLiteral("registro %1 desconhecido neste arquivo (os registros são %2)")
                            .arg(quoted(line.left(1)), either(known)));
        ++expectedSeq_;
        return;
    }
    const QChar rec = QLatin1Char(type);
    if (!order_.take(type)) {
        const QString next = order_.expected();
        add(n, rec, next.isEmpty() ? QStringLiteral("vem depois do rodapé")
                                   : QStringLiteral("fora de ordem: aqui o leiaute pede o registro %1").arg(either(next)));
    }
    if (const int cr = line.indexOf('\r'); cr >= 0)
        add(n, rec, QStringLiteral("CR sem LF na coluna %1").arg(cr + 1));
    if (line.size() == record->length)
        checkFields(n, *record, line);
    else
        locateLengthFault(n, *record, line);
    checkNumbering(n, *record, line);
}

void Checker::checkFields(qint64 n, const LayoutRecord& record, const QByteArray& line)
{
    int at = 0;
    for (int i = 0; i < record.fields.size(); ++i) {
        const LayoutField& f = record.fields.at(i);
        // Numbering is checked on its own (checkNumbering).
        if (f.kind != FieldKind::Sequence && f.kind != FieldKind::Count) {
            const QString what = problemOf(f, line.mid(at, f.width));
            if (!what.isEmpty())
                addField(n, record, i, i, what);
        }
        at += f.width;
    }
}

// A line of the wrong length: some field took or lost characters. The fields before
// it still sit at their columns, those after it at their distance from the line end;
// the field that can be the one is named (or the range of those that can).
void Checker::locateLengthFault(qint64 n, const LayoutRecord& record, const QByteArray& line)
{
    const int k = int(record.fields.size());
    const int delta = int(line.size()) - record.length;
    // leftOk[i]: fields 0..i-1 are right at their columns.
    std::vector<bool> leftOk(k + 1, false);
    leftOk[0] = true;
    for (int i = 0; i < k; ++i) {
        const LayoutField& f = record.fields.at(i);
        const int at = offset(record, i);
        leftOk[i + 1] = leftOk[i] && at + f.width <= line.size() && problemOf(f, line.mid(at, f.width)).isEmpty();
    }
    // rightOk[i]: fields i..k-1 are right at their distance from the end.
    std::vector<bool> rightOk(k + 1, false);
    rightOk[k] = true;
    for (int i = k - 1; i >= 0; --i) {
        const LayoutField& f = record.fields.at(i);
        const int at = offset(record, i) + delta;
        rightOk[i] = rightOk[i + 1] && at >= 0 && problemOf(f, line.mid(at, f.width)).isEmpty();
    }
    int first = -1, last = -1;
    for (int i = 0; i < k; ++i) {
        const LayoutField& f = record.fields.at(i);
        const int width = f.width + delta;
        if (!leftOk[i] || !rightOk[i + 1] || width < 0)
            continue;
        // A field may have lost all its characters (an empty value not padded).
        const bool emptied = width == 0 && f.kind != FieldKind::Literal;
        if (!emptied && !problemOf(f, line.mid(offset(record, i), width)).isEmpty())
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    if (first < 0) {
        // More than one field is wrong: name where the line stops keeping its layout.
        int i = 0;
        while (i < k - 1 && leftOk[i + 1])
            ++i;
        first = last = i;
    }
    const qsizetype size = line.size();
    addField(n, record, first, last,
             QStringLiteral("a linha tem %1 %2, o leiaute do registro %3 pede %4")
                 .arg(size)
                 .arg(size == 1 ? QStringLiteral("caractere") : QStringLiteral("caracteres"))
                 .arg(QLatin1Char(record.type))
                 .arg(record.length));
}

// The sequence number of numbered lines and the trailer's count, read at the end of
// the line whatever its length.
void Checker::checkNumbering(qint64 n, const LayoutRecord& record, const QByteArray& line)
{
    const qint64 expected = expectedSeq_;
    ++expectedSeq_;
    if (record.fields.isEmpty())
        return;
    const int last = int(record.fields.size()) - 1;
    const LayoutField& f = record.fields.at(last);
    if (f.kind != FieldKind::Sequence && f.kind != FieldKind::Count)
        return;
    if (line.size() < f.width)
        return;
    const QByteArray value = line.right(f.width);
    const int at = int(line.size()) - f.width;
    LayoutProblem p;
    p.line = n;
    p.record = QLatin1Char(record.type);
    p.field = f.name;
    p.firstColumn = at + 1;
    p.lastColumn = int(line.size());
    const QString bad = fieldProblem(f, value, period_);
    if (!bad.isEmpty()) {
        p.what = bad;
        out_.problems.append(p);
        return;
    }
    const qint64 number = value.toLongLong();
    if (f.kind == FieldKind::Count) {
        if (number != total_) {
            p.what = QStringLiteral("o rodapé conta %1 linhas, o arquivo tem %2").arg(number).arg(total_);
            out_.problems.append(p);
        }
        return;
    }
    if (number != expected) {
        p.what = number > expected
            ? QStringLiteral("a sequência salta de %1 para %2").arg(expected - 1).arg(number)
            : QStringLiteral("sequência %1 onde se espera %2").arg(number).arg(expected);
        out_.problems.append(p);
        // Numbering goes on from the number found: a gap is told once.
        expectedSeq_ = number + 1;
    }
}

} // namespace

int LayoutCheck::unexplained() const
{
    int n = 0;
    for (const LayoutProblem& p : problems)
        if (!p.explained)
            ++n;
    return n;
}

namespace {

// What a check holds when its file cannot be read.
QString cannotRead(const QString& path, const QString& why)
{
    return QStringLiteral("não foi possível ler %1: %2").arg(path, why);
}

// The layout fields a problem is about: those of its record that overlap its columns.
QStringList problemFields(const FileLayout& layout, const LayoutProblem& p)
{
    QStringList names;
    if (p.field.isEmpty())
        return names;
    for (const LayoutRecord& record : layout.records) {
        if (QChar(QLatin1Char(record.type)) != p.record)
            continue;
        int column = 1;
        for (const LayoutField& f : record.fields) {
            const int last = column + f.width - 1;
            if (column <= p.lastColumn && last >= p.firstColumn)
                names << f.name;
            column = last + 1;
        }
    }
    if (names.isEmpty())
        names << p.field;
    return names;
}

// Checks what in holds as the file fileName. When in cannot be read through, the check
// holds that in readError, as "não foi possível ler <path>: <why>".
LayoutCheck checkDevice(const QString& file, const QString& fileName, QIODevice& in, const QString& path,
                        const LogEntries& logged)
{
    LayoutCheck check;
    check.file = file;
    const FileLayout* layout = layoutForFileName(fileName);
    if (!layout) {
        check.readError = QStringLiteral("%1 não tem o nome de um arquivo de envio").arg(fileName);
        return check;
    }
    check.kind = layout->kind;
    NamePeriod period;
    const QRegularExpression name(QLatin1Char('^') + layout->namePattern + QLatin1Char('$'),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = name.match(fileName);
    period.bim = m.captured(QStringLiteral("bim"));
    period.aa = m.captured(QStringLiteral("aa"));

    Checker checker(*layout, period, check);
    if (!checker.run(in)) {
        LayoutCheck failed;
        failed.file = file;
        failed.kind = check.kind;
        failed.readError = cannotRead(path, checker.readError());
        return failed;
    }
    // The log speaks of the content of records: a line end or an unknown record is
    // never its business.
    for (LayoutProblem& p : check.problems) {
        if (p.record.isNull())
            continue;
        const QStringList fields = problemFields(*layout, p);
        const QList<LogEntry> entries = logged.value(p.line);
        for (auto e = entries.cbegin(); e != entries.cend() && !p.explained; ++e) {
            bool concerns = e->field.isEmpty() || fields.isEmpty();
            for (const QString& field : fields)
                concerns = concerns || logFieldConcerns(layout->kind, e->field, field);
            if (concerns) {
                p.explained = true;
                p.explainedBy = e->text;
            }
        }
    }
    return check;
}

} // namespace

LayoutCheck checkLayout(const QString& file, const QString& fileName, const QByteArray& bytes,
                        const LogEntries& logged)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return checkDevice(file, fileName, buffer, file, logged);
}

LayoutCheck checkLayoutFile(const QString& path, const QString& file)
{
    const QFileInfo info(path);
    const QString shown = file.isEmpty() ? path : file;
    const QString key = info.fileName().section(QLatin1Char('.'), 0, 0);
    const QString logName = QStringLiteral("log_erro_") + key + QStringLiteral(".dat");
    QFile f(path);
    if (!layoutForFileName(info.fileName())) {
        LayoutCheck check = checkLayout(shown, info.fileName(), {});
        check.logName = logName;
        return check;
    }
    // A FIFO or a device would block the reader or never end: not opened.
    if (isSpecialFile(path)) {
        LayoutCheck check;
        check.file = shown;
        check.readError = QStringLiteral("%1 é %2, não um arquivo; não foi aberto").arg(path, specialFileKind(path));
        return check;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        LayoutCheck check;
        check.file = shown;
        check.readError = cannotRead(path, f.errorString());
        return check;
    }
    LogEntries logged;
    QFile log(info.dir().filePath(logName));
    const bool logFound = !isSpecialFile(log.fileName()) && log.open(QIODevice::ReadOnly);
    if (logFound)
        logged = logEntries(log.readAll());
    // The file is read a line at a time, never held whole.
    LayoutCheck check = checkDevice(shown, info.fileName(), f, path, logged);
    check.logName = logName;
    check.logFound = logFound;
    return check;
}

QStringList submissionFilesIn(const QString& folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (layoutForFileName(name))
            paths << dir.filePath(name);
    return paths;
}

QString problemLine(const QString& file, const LayoutProblem& p)
{
    QString where = file + QLatin1Char(':') + QString::number(p.line) + QStringLiteral(": ");
    if (!p.record.isNull()) {
        where += QStringLiteral("registro ") + p.record;
        if (!p.field.isEmpty())
            where += (p.severalFields ? QStringLiteral(", campos ") : QStringLiteral(", campo ")) + p.field
                + QStringLiteral(" (colunas %1-%2)").arg(p.firstColumn).arg(p.lastColumn);
        where += QStringLiteral(": ");
    }
    return where + p.what;
}

QString layoutVerdict(const LayoutCheck& check)
{
    if (!check.readError.isEmpty())
        return check.file + QStringLiteral(": ") + check.readError;
    QString text = check.file + QStringLiteral(": %1 %2, ").arg(check.lines).arg(
                                    check.lines == 1 ? QStringLiteral("linha") : QStringLiteral("linhas"));
    const int bad = check.unexplained();
    const int explained = check.explained();
    if (bad == 0)
        text += QStringLiteral("leiaute em ordem");
    else
        text += QStringLiteral("fora do leiaute (%1 %2)")
                    .arg(bad)
                    .arg(bad == 1 ? QStringLiteral("problema") : QStringLiteral("problemas"));
    if (explained > 0)
        text += QStringLiteral("; %1 explicado%2 pelo log de erros").arg(explained).arg(
            explained == 1 ? QString() : QStringLiteral("s"));
    return text + QLatin1Char('.');
}

QString layoutReport(const LayoutCheck& check)
{
    QString text;
    for (const LayoutProblem& p : check.problems)
        if (!p.explained)
            text += problemLine(check.file, p) + QLatin1Char('\n');
    if (check.explained() > 0) {
        text += QStringLiteral("Explicados pelo log de erros %1:\n").arg(check.logName);
        for (const LayoutProblem& p : check.problems)
            if (p.explained)
                text += QStringLiteral("  ") + problemLine(check.file, p) + QStringLiteral("\n    log: ")
                        + p.explainedBy + QLatin1Char('\n');
    }
    return text + layoutVerdict(check) + QLatin1Char('\n');
}

} // namespace tcezq::layout
