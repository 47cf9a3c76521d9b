#pragma once
// The court code documents of the tables directory as the maintenance windows read
// them: the court revenue table (lookup of TFrmPesTCE) and the court revenue
// classification (automatic classification of TFrmClassRec).
#include "registries/RecordSet.h"

#include <QString>
#include <QStringList>

namespace tcezq {

inline const char* const kCourtRevenueTableDocument = "CODRE_TCE_ZQ.XML";
inline const char* const kCourtRevenueClassificationDocument = "TCEZQ_REC2009.XML";

// The court revenue table (CODRE, NOMRE, MOV) of tablesDir; only the codes that
// begin with prefix when one is given. AppError naming the file when it can't be read.
RecordSet loadCourtRevenueTable(const QString& tablesDir, const QString& prefix = QString());

// The codes of the court revenue classification of tablesDir, for prefix searches.
class CourtClassification {
public:
    // AppError naming the file when it can't be read.
    static CourtClassification load(const QString& tablesDir);
    explicit CourtClassification(QStringList codes);

    // True when a code of the document begins with text (without regard to case).
    bool hasCodeBeginning(const QString& text) const;

private:
    QStringList codes_;   // upper-cased, sorted
};

} // namespace tcezq
