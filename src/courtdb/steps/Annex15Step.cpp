// Annex 15: the total of the last twelve months and the unpaid commitments of the
// report line of each field, rounded to the cent. Fields 12 to 18 read the lines 30
// to 90; every other field the line of its own number.
#include "app/ValueRounding.h"
#include "courtdb/CourtRows.h"
#include "courtdb/ReportDocuments.h"
#include "courtdb/steps/AnnexSteps.h"

namespace tcezq {
namespace {

int reportLine(int field)
{
    return field >= 12 && field <= 18 ? (field - 9) * 10 : field;
}

class Annex15Step : public StandardStep {
public:
    Annex15Step()
        : StandardStep(QStringLiteral("15"), QStringLiteral("TABANEXO15MOVIMENTO"),
                       QStringLiteral("select * from tabanexo15campos ORDER BY CAMPO ASC"),
                       QStringLiteral("Importando Anx.15"))
    {
    }

protected:
    void loadDocuments(ImportEnv& env) override
    {
        doc_ = env.documents.require(QStringLiteral("RGF_ANEXO01_PRINT.XML"));
        documentColumn(doc_, QStringLiteral("SEQ"));
        doc_.sortBy(QStringLiteral("SEQ"));
    }

    void writeRows(ImportEnv& env, const QSqlDatabase& db, const QList<int>& fields) override
    {
        const int total = documentColumn(doc_, QStringLiteral("TOTAL"));
        const int restos = documentColumn(doc_, QStringLiteral("RESTOS"));
        CourtInsert insert(db, table(),
                           {QStringLiteral("BimReferencia"), QStringLiteral("CAMPO"), QStringLiteral("ult12mes"),
                            QStringLiteral("restosaPagar")});
        for (const int f : fields) {
            // A field whose line the report does not have gets zeros.
            const int row = documentRow(doc_, QStringLiteral("SEQ"), reportLine(f));
            const double a = row >= 0 ? roundTo(2, courtNumber(doc_.value(row, total))) : 0.0;
            const double b = row >= 0 ? roundTo(2, courtNumber(doc_.value(row, restos))) : 0.0;
            insert.insert({env.reference(), f, a, b}, QStringLiteral("campo %1").arg(f));
        }
    }

private:
    MemTable doc_;
};

} // namespace

std::unique_ptr<ImportStep> makeAnnex15Step()
{
    return std::make_unique<Annex15Step>();
}

} // namespace tcezq
