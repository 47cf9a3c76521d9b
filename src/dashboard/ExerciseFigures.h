#pragma once
// The year at a glance: per bimester, the figures of the latest archived files of an
// exercise and court code (ExerciseSelection), read from the files themselves with the
// court's layout tables (the reconciliation's reader), amounts in integer cents.
// Revenue and expense amounts are those of the bimester itself; the files' "to date"
// amounts are kept beside them. Quality: the error-log lines of every annex and the
// cross-file rules that fail on the bimester's files.
#include "archive/RunArchive.h"
#include "dashboard/ExerciseSelection.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tcezq::dashboard {

struct BimesterFigures {
    int bimester = 0; // 1 to 6
    QMap<QString, ChosenFile> files; // annex -> the file read

    // REC: the sums of its revenue lines. The forecasts are the year's, as the file of
    // the bimester gives them.
    bool hasRevenue = false;
    qint64 initialForecast = 0;
    qint64 updatedForecast = 0;
    qint64 realizedInBimester = 0;
    qint64 realizedToDate = 0;

    // DES: the sums of its expense lines; carriedOver is the unprocessed carried-over
    // commitments, apart from the year's own figures.
    bool hasExpense = false;
    qint64 initialAppropriation = 0;
    qint64 updatedAppropriation = 0;
    qint64 committedInBimester = 0;
    qint64 committedToDate = 0;
    qint64 liquidatedInBimester = 0;
    qint64 liquidatedToDate = 0;
    qint64 carriedOver = 0;

    // EMP: the commitments of the bimester, and every payment the file lists (of the
    // bimester's commitments and of earlier ones).
    bool hasCommitments = false;
    qint64 commitmentCount = 0;
    qint64 commitmentAmount = 0;
    qint64 paymentCount = 0;
    qint64 paymentAmount = 0;

    // Quality: error-log lines per annex (as the manifest counted them), and the
    // cross-file rules that fail (applicable to the files present).
    QMap<QString, qint64> errorLogLines;
    bool reconciled = false; // some rule applied
    QStringList failingRules;
};

struct ExerciseFigures {
    QString exercise;
    ScopeChoice scope;
    QList<BimesterFigures> bimesters; // always six: bimester 1 to 6
    QStringList annexes;   // the annexes with a file in some bimester, in the writers' order
    // Files left out of the figures: a copy that no longer agrees with its run's manifest
    // (SHA-256, lines, size, as `historico --verificar` checks), or that cannot be read.
    QStringList problems;

    // No file of any annex in any bimester.
    bool empty() const;
};

// The figures of the exercise and court code from the archived runs.
ExerciseFigures exerciseFigures(const QList<archive::ArchivedRun>& runs, const QString& exercise,
                                const QString& courtCode);

// What the dashboard says where it has nothing to show: no run in the archive, or none
// of the exercise or court code asked for. Empty when there is something to show.
QString nothingToShow(const QList<archive::ArchivedRun>& runs, const QString& exercise, const QString& courtCode,
                      const QString& archiveFolder);

} // namespace tcezq::dashboard
