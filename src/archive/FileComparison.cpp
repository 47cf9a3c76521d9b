#include "archive/FileComparison.h"

#include "archive/ComparedFields.h"
#include "archive/FileRecords.h"
#include "archive/TypeSummary.h"
#include "layout/FileLayout.h"

#include <QHash>

namespace tcezq::archive {

using layout::FieldKind;
using layout::LayoutRecord;

namespace {

// The fields of a pair of records that differ; amounts by their value.
QList<FieldChange> differences(const FileRecord& before, const FileRecord& after)
{
    QList<FieldChange> out;
    if (!after.layout || before.layout != after.layout)
        return out;
    const LayoutRecord& record = *after.layout;
    for (int i = 0; i < record.fields.size(); ++i) {
        if (!isCompared(record, i))
            continue;
        const bool money = record.fields.at(i).kind == FieldKind::Money;
        // The same bytes are the same field; only fields that differ are decoded. Both
        // lines have the record's length, so the field lies inside both.
        const qsizetype at = after.offsets.at(i);
        const qsizetype width = record.fields.at(i).width;
        if (QByteArrayView(before.raw).sliced(at, width) == QByteArrayView(after.raw).sliced(at, width))
            continue;
        const QString was = before.text(i);
        const QString is = after.text(i);
        if (money ? before.cents.at(i) == after.cents.at(i) : was == is)
            continue;
        FieldChange c;
        c.field = record.fields.at(i).name;
        c.before = was;
        c.after = is;
        c.money = money;
        if (money)
            c.difference = after.cents.at(i) - before.cents.at(i);
        out.append(c);
    }
    return out;
}

RecordChange changeOf(ChangeKind kind, const FileRecord& r, qint64 lineBefore, qint64 lineAfter)
{
    RecordChange c;
    c.kind = kind;
    c.record = r.type;
    c.recordName = r.name;
    c.key = r.key;
    c.lineBefore = lineBefore;
    c.lineAfter = lineAfter;
    return c;
}

// Pairs each record of the newer version with the first record of the older one
// with its key not yet paired: newerToOlder[j] is the index in older, or -1.
QList<qsizetype> pairRecords(const QList<FileRecord>& older, const QList<FileRecord>& newer)
{
    QHash<QString, QList<qsizetype>> waiting;
    for (qsizetype i = 0; i < older.size(); ++i)
        waiting[older.at(i).match].append(i);
    QList<qsizetype> newerToOlder(newer.size(), -1);
    for (qsizetype j = 0; j < newer.size(); ++j) {
        const auto it = waiting.find(newer.at(j).match);
        if (it != waiting.end() && !it->isEmpty())
            newerToOlder[j] = it->takeFirst();
    }
    return newerToOlder;
}

// The changes in the order of the newer version; a removed record comes right after
// the record paired with the last one before it in the older version.
QList<RecordChange> changesInOrder(const QList<FileRecord>& older, const QList<FileRecord>& newer,
                                   const QList<qsizetype>& newerToOlder)
{
    QList<qsizetype> olderToNewer(older.size(), -1);
    for (qsizetype j = 0; j < newer.size(); ++j)
        if (newerToOlder.at(j) >= 0)
            olderToNewer[newerToOlder.at(j)] = j;
    // removedBefore[k]: the removed records that go before the record k of the newer
    // version (k counted from 0; the last entry: after them all).
    QList<QList<qsizetype>> removedBefore(newer.size() + 1);
    qsizetype slot = 0;
    for (qsizetype i = 0; i < older.size(); ++i) {
        if (olderToNewer.at(i) >= 0)
            slot = olderToNewer.at(i) + 1;
        else
            removedBefore[slot].append(i);
    }

    QList<RecordChange> changes;
    const auto removed = [&](qsizetype k) {
        for (qsizetype i : removedBefore.at(k))
            changes.append(changeOf(ChangeKind::Removed, older.at(i), older.at(i).line, 0));
    };
    removed(0);
    for (qsizetype j = 0; j < newer.size(); ++j) {
        const FileRecord& r = newer.at(j);
        if (newerToOlder.at(j) < 0) {
            changes.append(changeOf(ChangeKind::Added, r, 0, r.line));
        } else {
            const FileRecord& was = older.at(newerToOlder.at(j));
            const QList<FieldChange> fields = differences(was, r);
            if (!fields.isEmpty()) {
                RecordChange c = changeOf(ChangeKind::Changed, r, was.line, r.line);
                c.fields = fields;
                changes.append(c);
            }
        }
        removed(j + 1);
    }
    return changes;
}

} // namespace

FileComparison compareFiles(const QString& fileName, const QByteArray& before, const QByteArray& after)
{
    FileComparison out;
    out.fileName = fileName;
    const layout::FileLayout* layout = layout::layoutForFileName(fileName);
    if (!layout) {
        out.error = QStringLiteral("%1 não é um arquivo de envio.").arg(fileName);
        return out;
    }
    out.kind = layout->kind;
    const FileRecords older = readRecords(*layout, before, fileName, QStringLiteral("versão anterior"));
    const FileRecords newer = readRecords(*layout, after, fileName, QStringLiteral("versão nova"));
    out.error = !older.error.isEmpty() ? older.error : newer.error;
    if (!out.error.isEmpty())
        return out;

    out.changes = changesInOrder(older.records, newer.records, pairRecords(older.records, newer.records));
    out.summary = summarize(*layout, older.records, newer.records, out.changes, fileName, out.error);
    if (!out.error.isEmpty())
        out.changes.clear();
    return out;
}

} // namespace tcezq::archive
