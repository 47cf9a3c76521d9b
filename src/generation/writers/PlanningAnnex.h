#pragma once
// The members of the budget guidelines law (LDO) annexes the court receives once a
// year (29 to 37, without 34): where each one's rows are kept, the order they are
// written in and the layout of their record.
#include <QList>
#include <QMap>
#include <QString>

namespace tcezq {

struct PlanningField {
    enum Kind {
        Code,    // the row code, 2 digits (renumbered where the annex says so)
        Value,   // an amount in cents, 14 characters, "-" first when negative
        Zero,    // fourteen zeros
        Text,    // the column's text, padded to the width (a longer one is cut and logged)
        Blanks,  // width blanks
    };
    Kind kind;
    QString column;
    int width = 0;
};

struct PlanningAnnex {
    QString number;      // "29"
    QString table;       // the planning table of the accounting database, years after 2013
    QString document;    // the planning module's document in the data directory, 2013 and before
    QString orderColumn; // the rows are written in the order of this column
    // The fields of the record between "1 " and the line number.
    QList<PlanningField> fields;
    // Stored row code -> court line code; empty when the code is written as stored.
    QMap<int, int> renumbering;
    int recordLength = 0; // "1 " and the line number included

    QString key() const { return QStringLiteral("ANEXO") + number; }
};

// The eight members, in annex order (29, 30, 31, 32, 33, 35, 36, 37).
const QList<PlanningAnnex>& planningAnnexes();
// The member of that number ("29"); AppError for another.
const PlanningAnnex& planningAnnex(const QString& number);

} // namespace tcezq
