// Annex 06: each court field sums the document lines of its number; field 43 takes
// the typed value of the companion document instead. The sums are exact: each keeps
// every decimal its documents hold.
#include "courtdb/CourtRows.h"
#include "courtdb/ReportDocuments.h"
#include "courtdb/steps/AnnexSteps.h"
#include "platform/DecimalText.h"

#include <array>

namespace tcezq {
namespace {

class Annex06Step : public StandardStep {
public:
    Annex06Step()
        : StandardStep(QStringLiteral("06"), QStringLiteral("TABANEXO06MOVIMENTO"),
                       QStringLiteral("select * from tabanexo06campos ORDER BY CAMPO ASC"),
                       QStringLiteral("Importando Anx.06"))
    {
    }

protected:
    // Both documents are required, so a missing typed document fails the step even when field 43
    // is not in the court's list.
    void loadDocuments(ImportEnv& env) override
    {
        doc_ = env.documents.require(QStringLiteral("RREO_ANEXO06.XML"));
        typed_ = env.documents.require(QStringLiteral("RREO_ANEXO06_DIG.XML"));
    }

    void writeRows(ImportEnv& env, const QSqlDatabase& db, const QList<int>& fields) override
    {
        const int line = documentColumn(doc_, QStringLiteral("LINHAZQ"));
        // The source order matches the insert's amount columns one to one: sources[i] feeds
        // sums[i], so acumulada ends up in atebimanoatual.
        const std::array<int, 6> sources = {
            documentColumn(doc_, QStringLiteral("prev_atual")),
            documentColumn(doc_, QStringLiteral("PERIODO")),
            documentColumn(doc_, QStringLiteral("acumulada")),
            documentColumn(doc_, QStringLiteral("rp_nao_processado")),
            documentColumn(doc_, QStringLiteral("acum_anter")),
            documentColumn(doc_, QStringLiteral("rp_nao_processado_anter")),
        };
        // The first typed row whose NORDE is "M".
        const int norde = documentColumn(typed_, QStringLiteral("NORDE"));
        const int valor01 = documentColumn(typed_, QStringLiteral("valor01"));
        int typedRow = -1;
        // The loop stops at the first exact "M"; with no such row, typedRow stays -1 and field 43
        // is written as zeros.
        for (int r = 0; r < typed_.rowCount() && typedRow < 0; ++r)
            if (typed_.value(r, norde).toString() == QLatin1String("M"))
                typedRow = r;

        CourtInsert insert(db, table(),
                           {QStringLiteral("BimReferencia"), QStringLiteral("campo"), QStringLiteral("atualizada"),
                            QStringLiteral("nobimestre"), QStringLiteral("atebimanoatual"),
                            QStringLiteral("atebimanoatualrpnp"), QStringLiteral("atebimanoanterior"),
                            QStringLiteral("atebimanoanteriorrpnp")});
        for (const int f : fields) {
            std::array<QString, 6> sums;
            // Every column starts at "0", so a field with no matching line still gets a full row
            // of zeros.
            sums.fill(QStringLiteral("0"));
            if (f == 43) {
                // Field 43 fills only atebimanoatual, from the typed value; its other five columns
                // stay "0".
                if (typedRow >= 0)
                    sums[2] = courtDecimal(typed_.value(typedRow, valor01));
            } else {
                // The whole document is scanned for each field, because lines of one number may
                // appear anywhere and more than once.
                for (int r = 0; r < doc_.rowCount(); ++r) {
                    bool ok = false;
                    // Lines match by their trimmed integer value, so " 7" and "7" both add to
                    // field 7, and a line that is not a whole number is skipped.
                    const int n = doc_.value(r, line).toString().trimmed().toInt(&ok);
                    if (!ok || n != f)
                        continue;
                    for (size_t i = 0; i < sources.size(); ++i)
                        sums[i] = addDecimalText(sums[i], courtDecimal(doc_.value(r, sources[i])));
                }
            }
            // The reference and the field come first, then the six sums in source order, matching
            // the insert's columns.
            QVariantList values{env.reference(), f};
            for (const QString& sum : sums)
                values << sum;
            insert.insert(values, QStringLiteral("campo %1").arg(f));
        }
    }

private:
    MemTable doc_;
    MemTable typed_;
};

} // namespace

std::unique_ptr<ImportStep> makeAnnex06Step()
{
    return std::make_unique<Annex06Step>();
}

} // namespace tcezq
