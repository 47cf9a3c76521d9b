/*
 * Builds the per-record-type summary of a comparison in three passes: every record of the older
 * version, then of the newer one, is counted and its money fields are added into per-type totals,
 * and then each change is tallied as added, removed or changed. Summary starts with one entry per
 * layout record type, in layout order, each with a zero total per money field; a type not in the
 * layout gets an entry when it is first met. A total beyond kTotalLimit stops the summary, which
 * then returns an error and an empty list.
 */
#include "archive/TypeSummary.h"

namespace tcezq::archive {

using layout::FieldKind;
using layout::LayoutRecord;

namespace {

// Far beyond any budget, and low enough that neither a sum with one more amount nor
// the difference of two totals leaves the range of qint64.
constexpr qint64 kTotalLimit = 4'000'000'000'000'000'000;

class Summary {
public:
    Summary(const layout::FileLayout& layout, const QString& fileName) : fileName_(fileName)
    {
        for (const LayoutRecord& r : layout.records) {
            RecordTypeSummary s;
            s.record = QLatin1Char(r.type);
            s.recordName = r.name;
            for (const layout::LayoutField& f : r.fields)
                if (f.kind == FieldKind::Money)
                    s.totals.append({f.name, 0, 0});
            types_.append(s);
        }
    }

    // Counts the record in its version, adds its amounts to the totals; false when a
    // total goes beyond the limit.
    bool take(const FileRecord& r, bool newer)
    {
        RecordTypeSummary& s = entry(r.type, r.name);
        ++(newer ? s.after : s.before);
        // A record with no layout is counted, but it has no amounts to add.
        if (!r.layout)
            return true;
        int k = 0;
        for (int i = 0; i < r.layout->fields.size(); ++i) {
            if (r.layout->fields.at(i).kind != FieldKind::Money)
                continue;
            // k advances only on money fields, so the n-th money field of the record adds into the
            // n-th total of its type.
            MoneyTotal& t = s.totals[k++];
            qint64& total = newer ? t.after : t.before;
            // r.cents is indexed like the layout's fields. The check after each addition keeps
            // every total within plus or minus kTotalLimit, so adding one more amount cannot
            // overflow qint64.
            total += r.cents.at(i);
            if (total > kTotalLimit || total < -kTotalLimit) {
                error_ = QStringLiteral("%1: a soma do campo %2 (%3) passa do limite na versão %4")
                             .arg(fileName_, t.field, s.recordName,
                                  newer ? QStringLiteral("nova") : QStringLiteral("anterior"));
                return false;
            }
        }
        return true;
    }

    void count(const RecordChange& c)
    {
        RecordTypeSummary& s = entry(c.record, c.recordName);
        // Any kind that is neither Added nor Removed counts as changed.
        ++(c.kind == ChangeKind::Added ? s.added : c.kind == ChangeKind::Removed ? s.removed : s.changed);
    }

    QList<RecordTypeSummary> present() const
    {
        QList<RecordTypeSummary> out;
        // Layout types with no record in either version are dropped, and so is a type met only
        // through a change, because its before and after counts are both zero.
        for (const RecordTypeSummary& s : types_)
            if (s.before > 0 || s.after > 0)
                out.append(s);
        return out;
    }

    const QString& error() const { return error_; }

private:
    RecordTypeSummary& entry(QChar type, const QString& name)
    {
        // Entries are matched by type character only; name is used only when a new entry is
        // created.
        for (RecordTypeSummary& s : types_)
            if (s.record == type)
                return s;
        RecordTypeSummary s;
        s.record = type;
        s.recordName = name;
        types_.append(s);
        return types_.last();
    }

    QString fileName_;
    QList<RecordTypeSummary> types_;
    QString error_;
};

} // namespace

QList<RecordTypeSummary> summarize(const layout::FileLayout& layout, const QList<FileRecord>& before,
                                   const QList<FileRecord>& after, const QList<RecordChange>& changes,
                                   const QString& fileName, QString& error)
{
    Summary summary(layout, fileName);
    for (const FileRecord& r : before)
        if (!summary.take(r, false)) {
            error = summary.error();
            return {};
        }
    for (const FileRecord& r : after)
        if (!summary.take(r, true)) {
            error = summary.error();
            return {};
        }
    for (const RecordChange& c : changes)
        summary.count(c);
    return summary.present();
}

} // namespace tcezq::archive
