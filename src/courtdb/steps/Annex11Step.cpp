// Annex 11 from the RREO Annex 8 document: one court row per field of the court's
// own field list; amounts kept to four decimals. From 2014 on, the report lines 165
// to 171 hold the period and the accumulated figures the other way round.
#include "courtdb/CourtRows.h"
#include "courtdb/ReportDocuments.h"
#include "courtdb/steps/AnnexSteps.h"
#include "generation/RunContext.h"

#include <cmath>

namespace tcezq {
namespace {

// The value as a fixed-point number of four decimals, as exact text.
QVariant fourDecimals(const QVariant& value)
{
    // Rounds to whole ten-thousandths, then splits the result into its integer and fraction parts:
    // 2.34567 gives 23457, written "2.3457", and -1.5 gives -15000, written "-1.5000".
    const qint64 units = std::llround(courtNumber(value) * 10000.0);
    const qint64 whole = units / 10000;
    const qint64 part = std::llabs(units % 10000);
    // Integer division drops the sign when the whole part is zero: -0.25 gives units -2500 and
    // whole 0, so the minus is added back to write "-0.2500".
    const QString sign = units < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole) + QLatin1Char('.') + QString::number(part).rightJustified(4, QLatin1Char('0'));
}

class Annex11Step : public StandardStep {
public:
    Annex11Step()
        : StandardStep(QStringLiteral("11"), QStringLiteral("TABANEXO11MOVIMENTO"),
                       QStringLiteral("SELECT * FROM TABANEXO11MUNCAMPOS ORDER BY CAMPO ASC"),
                       QStringLiteral("Importando Anx.11"))
    {
    }

protected:
    // The document is loaded in prepare rather than in loadDocuments, so it is read and sorted
    // before the court database is opened or the user is asked to replace rows.
    void prepare(ImportEnv& env) override
    {
        doc_ = env.documents.require(QStringLiteral("RREO_ANEXO08.XML"));
        documentColumn(doc_, QStringLiteral("LINHARR"));
        doc_.sortBy(QStringLiteral("LINHARR"));
    }

    void writeRows(ImportEnv& env, const QSqlDatabase& db, const QList<int>& fields) override
    {
        const int inicial = documentColumn(doc_, QStringLiteral("PREV_INICIAL"));
        const int atual = documentColumn(doc_, QStringLiteral("PREV_ATUAL"));
        const int periodo = documentColumn(doc_, QStringLiteral("PERIODO"));
        const int acumulado = documentColumn(doc_, QStringLiteral("ACUMULADO"));
        const int percentual = documentColumn(doc_, QStringLiteral("PERCENTUAL"));
        const int seq = documentColumn(doc_, QStringLiteral("SEQ"));
        // The layout year comes from the import year; text that is not a number gives 0, which
        // never selects the swapped layout.
        const int layoutYear = env.importYear.trimmed().toInt();
        CourtInsert insert(db, table(),
                           {QStringLiteral("BimReferencia"), QStringLiteral("Campo"), QStringLiteral("Inicial"),
                            QStringLiteral("Atualizada"), QStringLiteral("NoBimestre"), QStringLiteral("ateoBimestre"),
                            QStringLiteral("RPNP"), QStringLiteral("Percentual")});
        // Computed once as "0.0000", and used for RPNP on every row and for all six amounts of a
        // field without a line.
        const QVariant zero = fourDecimals(0);
        for (const int f : fields) {
            QVariantList values{env.reference(), f};
            const int row = documentRow(doc_, QStringLiteral("LINHARR"), f);
            if (row >= 0) {
                // The swap is decided by the line's SEQ, not by the field number.
                const int s = doc_.value(row, seq).toInt();
                // For import year 2014 and SEQ 168, NoBimestre takes ACUMULADO and ateoBimestre
                // takes PERIODO; for year 2013, or for SEQ 164, each keeps its own column.
                const bool swapped = layoutYear >= 2014 && s >= 165 && s <= 171;
                values << fourDecimals(doc_.value(row, inicial)) << fourDecimals(doc_.value(row, atual))
                       << fourDecimals(doc_.value(row, swapped ? acumulado : periodo))
                       << fourDecimals(doc_.value(row, swapped ? periodo : acumulado)) << zero
                       << fourDecimals(doc_.value(row, percentual));
            } else {
                values << zero << zero << zero << zero << zero << zero;
            }
            insert.insert(values, QStringLiteral("campo %1").arg(f));
        }
    }

private:
    MemTable doc_;
};

} // namespace

std::unique_ptr<ImportStep> makeAnnex11Step()
{
    return std::make_unique<Annex11Step>();
}

} // namespace tcezq
