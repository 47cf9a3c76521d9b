/*
 * Finds the reconciled files of a submission folder and groups them by the year and bimester
 * captured from their names, and builds the path of the error log that sits beside each file.
 */
#include "reconciliation/BimesterFiles.h"

#include "layout/FileLayout.h"
#include "layout/SubmissionFolder.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tcezq::reconciliation {

QString BimesterFiles::logPath(const QString& kind) const
{
    // Takes the name up to its first dot: "DES0614S.TXT" gives "log_erro_DES0614S.dat".
    return folder + QStringLiteral("log_erro_") + names.value(kind).section(QLatin1Char('.'), 0, 0)
        + QStringLiteral(".dat");
}

const QStringList& reconciledKinds()
{
    static const QStringList kinds{QStringLiteral("REC"), QStringLiteral("DES"), QStringLiteral("DPF"),
                                   QStringLiteral("EMP"), QStringLiteral("SUP"),
                                   QStringLiteral("A21")};
    return kinds;
}

QList<BimesterFiles> bimesterFiles(const QString& folder, const QStringList& only)
{
    QString base = folder;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // The QMap orders keys as strings, so "13 06" comes before "14 06", and "14 06" before "14
    // 07".
    QMap<QString, BimesterFiles> byPeriod; // "aa bim" -> files, so the earliest comes first
    for (const QString& path : layout::readSubmissionFolder(folder).files) {
        const QString name = QFileInfo(path).fileName();
        // The filter compares whole file names, ignoring case.
        if (!only.isEmpty() && !only.contains(name, Qt::CaseInsensitive))
            continue;
        const layout::FileLayout* layout = layout::layoutForFileName(name);
        if (!layout || !reconciledKinds().contains(layout->kind))
            continue;
        // The layout's name pattern, anchored at both ends and matched ignoring case, supplies the
        // named groups aa and bim.
        const QRegularExpression re(QLatin1Char('^') + layout->namePattern + QLatin1Char('$'),
                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(name);
        // Files of one period share an entry; a second file of the same kind in that period
        // replaces the earlier name.
        BimesterFiles& files = byPeriod[m.captured(QStringLiteral("aa")) + QLatin1Char(' ')
                                        + m.captured(QStringLiteral("bim"))];
        files.folder = base;
        files.bimester = m.captured(QStringLiteral("bim"));
        files.aa = m.captured(QStringLiteral("aa"));
        files.names.insert(layout->kind, name);
    }
    return byPeriod.values();
}

} // namespace tcezq::reconciliation
