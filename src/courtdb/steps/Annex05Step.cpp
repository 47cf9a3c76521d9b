// Annex 05: one court row per field; a field without a document line of its own
// takes zeros, field 13 line 11's figures and field 22 the fiscal target.
#include "courtdb/CourtRows.h"
#include "courtdb/ReportDocuments.h"
#include "courtdb/steps/AnnexSteps.h"

namespace tcezq {
namespace {

class Annex05Step : public StandardStep {
public:
    Annex05Step()
        : StandardStep(QStringLiteral("05"), QStringLiteral("TABANEXO05MOVIMENTO"),
                       QStringLiteral("select * from tabanexo05campos ORDER BY CAMPO ASC"),
                       QStringLiteral("Importando Anx.05"))
    {
    }

protected:
    // The main document is sorted by its line number before writeRows looks lines up by it; the
    // fiscal-target document is read whole.
    void loadDocuments(ImportEnv& env) override
    {
        doc_ = env.documents.require(QStringLiteral("RREO_ANEXO05.XML"));
        documentColumn(doc_, QStringLiteral("LINHAZQ"));
        doc_.sortBy(QStringLiteral("LINHAZQ"));
        target_ = env.documents.require(QStringLiteral("RREO_ANEXO05_METAFISCAL.XML"));
    }

    void writeRows(ImportEnv& env, const QSqlDatabase& db, const QList<int>& fields) override
    {
        const int exerAnt = documentColumn(doc_, QStringLiteral("exer_ant"));
        const int bimAnt = documentColumn(doc_, QStringLiteral("bim_ant"));
        const int bimAtual = documentColumn(doc_, QStringLiteral("bim_atual"));
        CourtInsert insert(db, table(),
                           {QStringLiteral("BimReferencia"), QStringLiteral("campo"),
                            QStringLiteral("em31dezanoanterior"), QStringLiteral("bimanterior"),
                            QStringLiteral("bimatual")});
        for (const int f : fields) {
            QVariant a = 0, b = 0, c = 0;
            int row = documentRow(doc_, QStringLiteral("LINHAZQ"), f);
            if (row < 0 && f == 13)
                row = documentRow(doc_, QStringLiteral("LINHAZQ"), 11);
            if (row >= 0) {
                a = courtValue(doc_.value(row, exerAnt));
                b = courtValue(doc_.value(row, bimAnt));
                c = courtValue(doc_.value(row, bimAtual));
            } else if (f == 22) {
                // The valor column is checked only when this branch runs, so a target document
                // missing it fails the step only when field 22 reaches here.
                const int amountColumn = documentColumn(target_, QStringLiteral("valor"));
                c = target_.isEmpty() ? QVariant(0) : courtValue(target_.value(0, amountColumn));
            }
            // The insert's column order sets the order of these values: the reference, the field,
            // then the three amounts.
            insert.insert({env.reference(), f, a, b, c}, QStringLiteral("campo %1").arg(f));
        }
    }

private:
    MemTable doc_;
    MemTable target_;
};

} // namespace

std::unique_ptr<ImportStep> makeAnnex05Step()
{
    return std::make_unique<Annex05Step>();
}

} // namespace tcezq
