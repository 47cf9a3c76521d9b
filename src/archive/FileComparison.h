#pragma once
// What changed between two versions of one submission file (the same annex, two runs),
// record by record. Records are matched by their key: the fields the layout marks as
// the record's key, or, for a record without a marked key, every field that is not an
// amount, a date or time of writing, a sequence number or a line count. Records whose
// key occurs more than once are paired in the order they come. A matched pair whose
// other fields differ is a changed record; an unmatched one is added or removed.
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace tcezq::archive {

struct FieldChange {
    QString field;            // the layout's field name: "VALOR", "PREV_INICIAL"
    QString before;           // the field's text, trimmed
    QString after;
    bool money = false;       // an amount field: difference holds after - before
    qint64 difference = 0;    // in cents
};

enum class ChangeKind { Added, Removed, Changed };

struct RecordChange {
    ChangeKind kind = ChangeKind::Changed;
    QChar record;             // the record type
    QString recordName;       // "empenho", "receita" ...
    QString key;              // the key fields' texts, trimmed, joined with " / "
    qint64 lineBefore = 0;    // 1-based line in the older file; 0 when added
    qint64 lineAfter = 0;     // 1-based line in the newer file; 0 when removed
    QList<FieldChange> fields; // Changed: the fields that differ
};

struct MoneyTotal {
    QString field;
    qint64 before = 0;        // the sum of the field over the records of the type, in cents
    qint64 after = 0;
};

struct RecordTypeSummary {
    QChar record;
    QString recordName;
    int before = 0;           // records of the type in each file
    int after = 0;
    int added = 0;
    int removed = 0;
    int changed = 0;
    QList<MoneyTotal> totals; // one per amount field of the record, in layout order
};

struct FileComparison {
    QString kind;             // "EMP", "REC" ... (from the file name)
    QList<RecordChange> changes; // in the order of the newer file, removed ones where they stood
    QList<RecordTypeSummary> summary; // one per record type present in either file, in layout order
    QString error;            // not a submission file, or a line that cannot be read as its layout
    QString fileName;         // the name compared, as given

    bool same() const { return error.isEmpty() && changes.isEmpty(); }
};

// Compares two versions of the file named fileName (the name alone decides the layout;
// both versions are of that name). Bytes are the files' contents, Windows-1252, CR LF.
FileComparison compareFiles(const QString& fileName, const QByteArray& before, const QByteArray& after);

// The comparison as text for a person, lines ending with "\n": a heading naming both
// versions, every added, removed and changed record (a changed one with each differing
// field, "antes" and "depois", and for an amount the difference in reais), and the
// summary per record type with the totals of its amounts.
QString comparisonReport(const FileComparison& comparison, const QString& beforeName, const QString& afterName);

} // namespace tcezq::archive
