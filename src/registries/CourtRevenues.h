#pragma once
// The court code documents of the tables directory as the maintenance windows read
// them: the court revenue table (lookup of CourtRevenueLookupWindow) and the court revenue
// classification (automatic classification of RevenueClassificationWindow).
#include "registries/RecordSet.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace tcezq {

class Dialogs;

inline const char* const kCourtRevenueTableDocument = "CODRE_TCE_ZQ.XML";
inline const char* const kCourtRevenueClassificationDocument = "TCEZQ_REC2009.XML";

// The court revenue table (CODRE, NOMRE, MOV) of tablesDir; only the codes that
// begin with prefix when one is given. AppError naming the file when it can't be read.
RecordSet loadCourtRevenueTable(const QString& tablesDir, const QString& prefix = QString());

// The codes a person may give a revenue: those of the court revenue table that may
// receive movement (the table the lookup offers and the revenue file checks against).
class CourtRevenueCodes {
public:
    enum class Status { Valid, Heading, Unknown };

    // AppError naming the file when it can't be read.
    static CourtRevenueCodes load(const QString& tablesDir);
    explicit CourtRevenueCodes(const RecordSet& table);

    // Unknown for anything but eight digits that the table lists.
    Status status(const QString& code) const;

private:
    QHash<QString, bool> movement_;   // code -> may receive movement
};

// The message for a court revenue code typed for the revenue named revenue that the
// table refuses (title "Atenção", warning icon).
QString invalidCourtRevenueMessage(const QString& revenue, const QString& typed, CourtRevenueCodes::Status status);

// The first row of rows whose COD_TCE was changed to a code that codes refuses (an
// emptied code is accepted), after its message; -1 when every change is acceptable.
// revenueColumn names the revenue in the message.
int refuseInvalidCourtRevenues(const RecordSet& rows, const CourtRevenueCodes& codes, const QString& revenueColumn,
                               Dialogs& dialogs);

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
