#pragma once
// The two court code documents of the tables directory, written for the sample
// installation and the test fixtures:
//   "CODRE_TCE_ZQ.XML"   court revenue table: CODRE (string 8), NOMRE (string 100),
//                        MOV (string 1: "1" may receive movement, "0" a heading)
//   "TCEZQ_REC2009.XML"  court revenue classification: CODRE (string 8)
#include "platform/MemTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tcezq {

inline const QString kCourtRevenueTableFile = QStringLiteral("CODRE_TCE_ZQ.XML");
inline const QString kCourtRevenueClassificationFile = QStringLiteral("TCEZQ_REC2009.XML");

struct CourtRevenue {
    QString codre;                   // eight digits
    QString nomre;                   // description
    bool receivesMovement = true;    // MOV "1"; false: a heading, MOV "0"
};

// The documents as tables, rows in the order given.
MemTable courtRevenueTable(const QList<CourtRevenue>& revenues);
MemTable courtRevenueClassification(const QStringList& codes);

// Write them into tablesFolder (created when missing); return the file's path.
// AppError naming the file when it can't be written.
QString writeCourtRevenueTable(const QString& tablesFolder, const QList<CourtRevenue>& revenues);
QString writeCourtRevenueClassification(const QString& tablesFolder, const QStringList& codes);

} // namespace tcezq
