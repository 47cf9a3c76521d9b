// The text of a comparison for a person (comparisonReport, FileComparison.h).
#include "archive/FileComparison.h"
#include "archive/ReaisText.h"

#include <QStringList>

namespace tcezq::archive {

namespace {

// "1 incluído", "3 alterados".
QString counted(int n, const QString& what)
{
    // Appends "s" for any n other than 1, so 0 gives "0 incluídos".
    return QString::number(n) + QLatin1Char(' ') + what + (n == 1 ? QString() : QStringLiteral("s"));
}

// A key as long as a whole line is cut short.
QString shownKey(const QString& key)
{
    // Keeps 57 characters plus three dots, so a shortened key is exactly 60 characters long.
    return key.size() > 60 ? key.left(57) + QStringLiteral("...") : key;
}

QString recordLine(const QString& label, const RecordChange& c, const QString& lines)
{
    QString text = label + QStringLiteral("  ") + c.recordName;
    // A record with an empty key shows only its name before the line numbers.
    if (!c.key.isEmpty())
        text += QLatin1Char(' ') + shownKey(c.key);
    return text + QStringLiteral(" (") + lines + QStringLiteral(")\n");
}

// An amount field's text in reais; as it is when it is not a number.
QString amount(const QString& text)
{
    bool ok = false;
    // Amount fields hold whole cents; text that does not parse as an integer is shown unchanged.
    const qint64 cents = text.toLongLong(&ok);
    return ok ? reaisText(cents) : text;
}

QString fieldLine(const FieldChange& f)
{
    // Amounts show before and after in reais plus the signed difference; other fields are quoted
    // so that leading or trailing spaces stay visible.
    if (f.money)
        return QStringLiteral("    %1: %2 -> %3 (diferença %4)\n")
            .arg(f.field, amount(f.before), amount(f.after), signedReaisText(f.difference));
    return QStringLiteral("    %1: \"%2\" -> \"%3\"\n").arg(f.field, f.before, f.after);
}

QString changeText(const RecordChange& c)
{
    switch (c.kind) {
    case ChangeKind::Added:
        return recordLine(QStringLiteral("Incluído"), c, QStringLiteral("linha %1").arg(c.lineAfter));
    case ChangeKind::Removed:
        return recordLine(QStringLiteral("Excluído"), c, QStringLiteral("linha %1").arg(c.lineBefore));
    case ChangeKind::Changed:
        // Changed leaves the switch to add one indented line per differing field under its record
        // line.
        break;
    }
    QString text = recordLine(QStringLiteral("Alterado"), c,
                              QStringLiteral("linha %1 -> %2").arg(c.lineBefore).arg(c.lineAfter));
    for (const FieldChange& f : c.fields)
        text += fieldLine(f);
    return text;
}

QString summaryText(const RecordTypeSummary& s)
{
    QStringList what;
    if (s.added > 0)
        what << counted(s.added, QStringLiteral("incluído"));
    if (s.removed > 0)
        what << counted(s.removed, QStringLiteral("excluído"));
    if (s.changed > 0)
        what << counted(s.changed, QStringLiteral("alterado"));
    QString text = QStringLiteral("  %1: antes %2, depois %3; %4\n")
                       .arg(s.recordName, QString::number(s.before), QString::number(s.after),
                            what.isEmpty() ? QStringLiteral("sem diferenças") : what.join(QStringLiteral(", ")));
    for (const MoneyTotal& t : s.totals) {
        // Totals that are equal before and after are still listed, marked as having no difference.
        if (t.before == t.after)
            text += QStringLiteral("    %1: %2 (sem diferença)\n").arg(t.field, reaisText(t.before));
        else
            text += QStringLiteral("    %1: %2 -> %3 (diferença %4)\n")
                        .arg(t.field, reaisText(t.before), reaisText(t.after), signedReaisText(t.after - t.before));
    }
    return text;
}

} // namespace

QString comparisonReport(const FileComparison& comparison, const QString& beforeName, const QString& afterName)
{
    // The layout kind stands in when the comparison carries no file name.
    const QString file = comparison.fileName.isEmpty() ? comparison.kind : comparison.fileName;
    QString text = QStringLiteral("Comparação de %1\n  antes:  %2\n  depois: %3\n\n").arg(file, beforeName, afterName);
    // An error replaces the whole body: no changes and no summary follow the header.
    if (!comparison.error.isEmpty())
        return text + comparison.error + QLatin1Char('\n');
    if (comparison.changes.isEmpty())
        text += QStringLiteral("Nenhuma diferença entre as duas versões.\n");
    for (const RecordChange& c : comparison.changes)
        text += changeText(c);
    // The summary is written even when there are no changes, so every record type's counts and
    // totals still appear.
    text += QStringLiteral("\nResumo por tipo de registro\n");
    for (const RecordTypeSummary& s : comparison.summary)
        text += summaryText(s);
    return text;
}

} // namespace tcezq::archive
