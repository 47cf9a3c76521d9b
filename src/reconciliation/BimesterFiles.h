#pragma once
// The submission files of a folder that the reconciliation reads, grouped by the
// bimester and year their names carry (a folder may hold the files of several
// bimesters): per file kind ("REC", "DES", "DPF", "EMP", "SUP", "A21") the
// file's name, and the error log beside it when there is one.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tcezq::reconciliation {

struct BimesterFiles {
    QString folder;                // with a trailing "/"
    QString bimester;                   // "06", from the file names
    QString aa;                    // "14", from the file names
    QMap<QString, QString> names;  // kind -> file name ("DES" -> "DES0614S.TXT")

    bool has(const QString& kind) const { return names.contains(kind); }
    QString path(const QString& kind) const { return folder + names.value(kind); }
    // "log_erro_DES0614S.dat" in the folder.
    QString logPath(const QString& kind) const;
};

// The kinds the rules read, in the order the reports name them.
const QStringList& reconciledKinds();

// The files of the folder, grouped by period, the earliest period first. only, when
// not empty, limits the files to those names (the files a generation run wrote).
// Files of other kinds (the procurement file, the planning files, the works file, the institution registry)
// are left out.
QList<BimesterFiles> bimesterFiles(const QString& folder, const QStringList& only = {});

} // namespace tcezq::reconciliation
