// Annex 12: the five figures of the document line of each field, or zeros.
#include "courtdb/CourtRows.h"
#include "courtdb/ReportDocuments.h"
#include "courtdb/steps/AnnexSteps.h"

namespace tcezq {
namespace {

// writeRows reads doc_, so it relies on loadDocuments having filled and sorted it first; each
// field of the list gets one row in TABANEXO12MOVIMENTO.
class Annex12Step : public StandardStep {
public:
    // Passes the annex code, the movement table, the query that lists the fields in CAMPO order,
    // and the text "Importando Anx.12".
    Annex12Step()
        : StandardStep(QStringLiteral("12"), QStringLiteral("TABANEXO12MOVIMENTO"),
                       QStringLiteral("select * from tabanexo12campos ORDER BY CAMPO ASC"),
                       QStringLiteral("Importando Anx.12"))
    {
    }

protected:
    void loadDocuments(ImportEnv& env) override
    {
        doc_ = env.documents.require(QStringLiteral("RREO_ANEXO12_AUX.XML"));
        documentColumn(doc_, QStringLiteral("LINHAZQ"));
        // The document is sorted on LINHAZQ, the column writeRows then looks each field up by.
        doc_.sortBy(QStringLiteral("LINHAZQ"));
    }

    void writeRows(ImportEnv& env, const QSqlDatabase& db, const QList<int>& fields) override
    {
        // The five document columns, in the order of the five figure columns of the insert:
        // prev_inicial goes to inicial, prev_atual to previsao, acumulada to ateobimestre,
        // nprocessado to rpnp, perc to porcentagem.
        const QList<int> sources = {
            documentColumn(doc_, QStringLiteral("prev_inicial")), documentColumn(doc_, QStringLiteral("prev_atual")),
            documentColumn(doc_, QStringLiteral("acumulada")), documentColumn(doc_, QStringLiteral("nprocessado")),
            documentColumn(doc_, QStringLiteral("perc"))};
        CourtInsert insert(db, table(),
                           {QStringLiteral("BimReferencia"), QStringLiteral("campo"), QStringLiteral("inicial"),
                            QStringLiteral("previsao"), QStringLiteral("ateobimestre"), QStringLiteral("rpnp"),
                            QStringLiteral("porcentagem")});
        for (const int f : fields) {
            QVariantList values{env.reference(), f};
            const int row = documentRow(doc_, QStringLiteral("LINHAZQ"), f);
            for (const int c : sources)
                values << (row >= 0 ? courtValue(doc_.value(row, c)) : QVariant(0));
            insert.insert(values, QStringLiteral("campo %1").arg(f));
        }
    }

private:
    MemTable doc_;
};

} // namespace

std::unique_ptr<ImportStep> makeAnnex12Step()
{
    return std::make_unique<Annex12Step>();
}

} // namespace tcezq
