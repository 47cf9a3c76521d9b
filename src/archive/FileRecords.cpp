/*
 * Splits a version's bytes into lines and reads each line against the layout. A line of a known
 * type with exactly the record's length is cut into fields at consecutive offsets, its amount
 * fields are parsed into cents, and its key and match text are built from the key fields; any
 * other line is kept whole. The match text starts with the record type and then 'F' for a cut
 * record or 'L' for a whole line, so the two kinds never pair with each other. readRecords stops
 * at the first amount that cannot be read.
 */
#include "archive/FileRecords.h"

#include "archive/ComparedFields.h"
#include "layout/FieldCheck.h"
#include "platform/Win1252.h"

#include <QStringView>

namespace tcezq::archive {

using layout::FieldKind;
using layout::FileLayout;
using layout::LayoutRecord;

namespace {

// Joins the key texts for pairing; no field holds it.
const QChar kKeySeparator(0x1f);

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    // A last line without a line feed is kept, and a trailing line feed adds no empty line:
    // "A\r\nB\r\n" gives "A" and "B", while "A\n\nB" gives "A", "" and "B".
    while (start < bytes.size()) {
        qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0)
            lf = bytes.size();
        QByteArray line = bytes.mid(start, lf - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = lf + 1;
    }
    return lines;
}

// An amount in cents: digits, an optional "-" first.
bool readCents(QStringView text, qint64& cents)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringView digits = negative ? text.mid(1) : text;
    // A lone "-" or an empty text fails, and so does anything over 18 digits, which keeps the
    // value below 2^63 - 1. The field text arrives untrimmed, so a space fails too.
    if (digits.isEmpty() || digits.size() > 18)
        return false;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    cents = digits.toLongLong();
    if (negative)
        cents = -cents;
    return true;
}

const LayoutRecord* recordOf(const FileLayout& layout, const QByteArray& line)
{
    // An empty line has no type character and gets no record.
    return line.isEmpty() ? nullptr : layout.record(line.at(0));
}

// A line the layout cannot cut: its key is the line itself, but for the sequence number
// that ends a line of a known type, which a line added or removed before it changes.
FileRecord wholeLine(const LayoutRecord* known, qint64 n, const QString& text)
{
    FileRecord r;
    r.line = n;
    QString kept = text;
    if (text.isEmpty()) {
        r.name = QStringLiteral("linha vazia");
    } else if (known) {
        r.type = text.at(0);
        r.name = known->name + QStringLiteral(" fora do leiaute");
        if (!known->fields.isEmpty()) {
            const layout::LayoutField& last = known->fields.constLast();
            // Example: a last Sequence field of width 6 on a 120-character line leaves the first
            // 114 characters as the key. Two equal records at different positions then still
            // match. A line no longer than the field's width keeps every character.
            if (last.kind == FieldKind::Sequence && kept.size() > last.width)
                kept.chop(last.width);
        }
    } else {
        r.type = text.at(0);
        r.name = QStringLiteral("registro %1 desconhecido").arg(r.type);
    }
    r.key = kept.trimmed();
    r.match = QString(r.type) + QLatin1Char('L') + kept;
    return r;
}

} // namespace

QString FileRecord::text(int field) const
{
    // Gives an empty text for a whole line or a field index out of range; otherwise it decodes the
    // field's bytes again from raw.
    if (!layout || field < 0 || field >= offsets.size())
        return QString();
    return fromWin1252(raw.mid(offsets.at(field), layout->fields.at(field).width)).trimmed();
}

FileRecord readRecord(const FileLayout& layout, const QByteArray& line, qint64 n, const QString& fileName,
                      const QString& version, QString* error)
{
    const QString text = fromWin1252(line);
    const LayoutRecord* record = recordOf(layout, line);
    // Only a line of exactly the record's length is cut. A longer or shorter line, or a type with
    // no fields, is kept whole.
    if (!record || record->fields.isEmpty() || line.size() != record->length)
        return wholeLine(record, n, text);
    FileRecord r;
    r.line = n;
    r.type = text.at(0);
    r.name = record->name;
    r.layout = record;
    r.raw = line;
    QStringList texts;
    int at = 0;
    for (const layout::LayoutField& f : record->fields) {
        const QString content = text.mid(at, f.width);
        qint64 cents = 0;
        // On a bad amount the error is set and an empty record is given back; readRecords then
        // drops everything read so far.
        if (f.kind == FieldKind::Money && !readCents(content, cents)) {
            *error = QStringLiteral("%1:%2 (%3): o campo %4 não é um valor: %5")
                         .arg(fileName)
                         .arg(n)
                         .arg(version, f.name, layout::quoted(line.mid(at, f.width)));
            return FileRecord();
        }
        texts << content.trimmed();
        r.offsets << at;
        r.cents << cents;
        at += f.width;
    }
    QStringList shown;
    for (int i : keyFields(*record))
        shown << texts.at(i);
    r.key = shown.join(QStringLiteral(" / "));
    // Joining with kKeySeparator instead of " / " keeps different keys apart. The fields "A / B"
    // and "C" and the fields "A" and "B / C" both show as "A / B / C", but their match texts
    // differ.
    r.match = QString(r.type) + QLatin1Char('F') + shown.join(kKeySeparator);
    return r;
}

FileRecords readRecords(const FileLayout& layout, const QByteArray& bytes, const QString& fileName,
                        const QString& version)
{
    FileRecords out;
    const QList<QByteArray> lines = splitLines(bytes);
    for (qint64 n = 1; n <= lines.size(); ++n) {
        FileRecord r = readRecord(layout, lines.at(n - 1), n, fileName, version, &out.error);
        // Only a failing amount fills out.error, so a caller gets either every record of the file
        // or only the error.
        if (!out.error.isEmpty()) {
            out.records.clear();
            return out;
        }
        out.records.append(std::move(r));
    }
    return out;
}

} // namespace tcezq::archive
