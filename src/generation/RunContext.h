#pragma once
// What every writer reads from the run: the period, the scope, the body's court code
// and name, the accounting connection, the output file routines, the court revenue
// table and the progress of the current file.
#include "generation/Period.h"
#include "platform/MemTable.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace tcezq {

class Progress;
class SubmissionFile;

// A scope condition ready to splice into a query: " AND B.EMPRESA = ? " with its
// value, " and B.FUNDO = ? " with the fund code, or nothing for the consolidated body.
struct ScopeCondition {
    QString sql;
    QVariantList values;
};

struct RunContext {
    QSqlDatabase db;
    QString year;       // fiscal year, "2014"
    QString submissionKind;      // "O" or "R"
    QString entity;   // entity number without leading zeros; "0" for the consolidated body
    QString courtCode;  // court code of the entity or fund
    QString bodyName; // its name
    QString exerciseYear;     // exercise year of the client record
    Period period;
    bool fundScope = false;
    QString fundCode;  // the fund box text
    QString dataDir;   // data directory (local path, ends with a separator)
    SubmissionFile* file = nullptr;
    Progress* progress = nullptr;
    const MemTable* courtRevenue = nullptr; // CODRE_TCE_ZQ.XML: CODRE, NOMRE, MOV

    // " AND <alias>.EMPRESA = ? " (entity scope, entity other than 0),
    // " and <alias>.FUNDO = ? " (fund scope), "" (consolidated).
    ScopeCondition scope(const QString& alias = QStringLiteral("B")) const
    {
        if (fundScope)
            return {QStringLiteral(" and %1.FUNDO = ? ").arg(alias), {fundCode}};
        if (entity != QLatin1String("0"))
            return {QStringLiteral(" AND %1.EMPRESA = ? ").arg(alias), {entity}};
        return {};
    }
};

} // namespace tcezq
