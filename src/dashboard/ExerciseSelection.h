#pragma once
// Which archived files make up an exercise's dashboard: the runs of one exercise and one
// court code (a body's consolidated scope, an entity or a fund each send their own files
// under their own code; adding two codes up would count the same money twice), and of
// those, per bimester and annex, the newest run that put that annex's file in place,
// an original or a regeneration, finished or not (a run that did not finish still
// lists the files it put in place).
#include "archive/RunArchive.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tcezq::dashboard {

// A court code of an exercise as the choice offers it.
struct ScopeChoice {
    QString courtCode; // "1001"
    QString scope;     // of its newest run: "0000 - CONSOLIDADO", "0002 - CAMARA", "Fundo 2001"
    QString bodyName;
    // "1001 - 0000 - CONSOLIDADO"
    QString caption() const;
};

// The exercises of the runs, newest first ("2014", "2013").
QStringList archivedExercises(const QList<archive::ArchivedRun>& runs);

// The court codes of the exercise's runs, by code.
QList<ScopeChoice> scopeChoices(const QList<archive::ArchivedRun>& runs, const QString& exercise);

// The court code the dashboard shows unless one is chosen: that of the newest run of
// the consolidated body ("0000 - CONSOLIDADO"), or else that of the exercise's newest
// run; empty when the exercise has no run.
QString defaultCourtCode(const QList<archive::ArchivedRun>& runs, const QString& exercise);

// One archived file chosen for the dashboard.
struct ChosenFile {
    QString runId;
    QString folder;           // the run's folder
    bool regeneration = false;
    archive::ArchivedFile file;

    QString path() const;     // the archived copy
    QString logPath() const;  // its error log's copy; empty when the run left none
};

// Per bimester (1 to 6) and annex code, the file of the newest run (by start time, then
// id) of the exercise and court code that holds that annex.
using LatestFiles = QMap<int, QMap<QString, ChosenFile>>;
LatestFiles latestFiles(const QList<archive::ArchivedRun>& runs, const QString& exercise, const QString& courtCode);

} // namespace tcezq::dashboard
