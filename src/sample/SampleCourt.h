#pragma once
// The court side of the sample installation: the court's desktop database, its
// QUBA.INI section, and the fiscal-report documents the imports read - stored in
// XMLFORFILES for the 6th bimester, and as files for the 3rd bimester in
// DIR/RELATORIOS/BIM03 (copied into the data directory, they replace the stored
// ones the next time they are asked for). Also the cash movements of the year's
// compensated payment orders, which Annex 26 reads.
#include <QString>

namespace tcezq {

struct SampleCourtFiles {
    QString courtDatabase;    // DIR/KELU/Kelu.mdb
    QString thirdBimester;    // DIR/RELATORIOS/BIM03/
};

// root: the installation folder; accountingPath: the year's accounting database
// (already filled); iniPath: its QUBA.INI. AppError when anything fails.
SampleCourtFiles buildSampleCourt(const QString& root, const QString& accountingPath, const QString& iniPath, int year);

} // namespace tcezq
