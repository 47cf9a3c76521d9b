/*
 * Chooses from the archived runs what the dashboard shows. That is the exercises, the court codes
 * of one exercise with their scope, a default code, and for each bimester and annex the file of
 * the newest run. Each choice walks the runs through newestFirst, so the newest run wins wherever
 * two runs compete.
 */
#include "dashboard/ExerciseSelection.h"

#include <QDir>

#include <algorithm>

namespace tcezq::dashboard {

namespace {

const QString kConsolidated = QStringLiteral("0000 - CONSOLIDADO");

// Newest first, as RunArchive lists them; a list given in another order is put right.
QList<const archive::ArchivedRun*> newestFirst(const QList<archive::ArchivedRun>& runs)
{
    // Pointers into runs, valid only while that list lives unchanged.
    QList<const archive::ArchivedRun*> out;
    for (const archive::ArchivedRun& r : runs)
        out << &r;
    std::stable_sort(out.begin(), out.end(), [](const archive::ArchivedRun* a, const archive::ArchivedRun* b) {
        // The later start comes first; runs with equal starts go by the larger id.
        return a->started != b->started ? a->started > b->started : a->id > b->id;
    });
    return out;
}

} // namespace

QString ScopeChoice::caption() const
{
    // For example, code "0001" with scope "X" gives "0001 - X"; with no scope, the code alone.
    return scope.isEmpty() ? courtCode : QStringLiteral("%1 - %2").arg(courtCode, scope);
}

QStringList archivedExercises(const QList<archive::ArchivedRun>& runs)
{
    QStringList years;
    for (const archive::ArchivedRun& r : runs)
        if (!r.exercise.isEmpty() && !years.contains(r.exercise))
            years << r.exercise;
    // Sorted descending as strings, so "2025" comes before "2024".
    std::sort(years.begin(), years.end(), std::greater<QString>());
    return years;
}

QList<ScopeChoice> scopeChoices(const QList<archive::ArchivedRun>& runs, const QString& exercise)
{
    QMap<QString, ScopeChoice> byCode;
    // The first run seen is the newest, so each code keeps its newest run's scope and body name.
    // The map returns them ordered by code.
    for (const archive::ArchivedRun* r : newestFirst(runs))
        if (r->exercise == exercise && !byCode.contains(r->courtCode))
            byCode.insert(r->courtCode, {r->courtCode, r->scope, r->bodyName});
    return byCode.values();
}

QString defaultCourtCode(const QList<archive::ArchivedRun>& runs, const QString& exercise)
{
    QString newest;
    for (const archive::ArchivedRun* r : newestFirst(runs)) {
        if (r->exercise != exercise)
            continue;
        // The newest consolidated run wins even over a newer run of another scope. With none, this
        // returns the newest run's code, or a null string if the exercise has no run.
        if (r->scope == kConsolidated)
            return r->courtCode;
        if (newest.isNull())
            newest = r->courtCode;
    }
    return newest;
}

QString ChosenFile::path() const
{
    return QDir(folder).filePath(file.name);
}

QString ChosenFile::logPath() const
{
    return file.logName.isEmpty() ? QString() : QDir(folder).filePath(file.logName);
}

LatestFiles latestFiles(const QList<archive::ArchivedRun>& runs, const QString& exercise, const QString& courtCode)
{
    LatestFiles chosen;
    for (const archive::ArchivedRun* r : newestFirst(runs)) {
        if (r->exercise != exercise || r->courtCode != courtCode || r->bimester < 1 || r->bimester > 6
            || r->files.isEmpty())
            continue;
        // A bimester's annexes can come from different runs; annex names are compared uppercased.
        QMap<QString, ChosenFile>& ofBimester = chosen[r->bimester];
        for (const archive::ArchivedFile& f : r->files) {
            const QString annex = f.annex.toUpper();
            if (!ofBimester.contains(annex))
                ofBimester.insert(annex, {r->id, r->folder, r->regeneration, f});
        }
    }
    return chosen;
}

} // namespace tcezq::dashboard
