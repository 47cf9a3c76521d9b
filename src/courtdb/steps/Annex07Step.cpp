// Annex 07: one court row per body of the document, numbered from 1; rows without a
// kind of body are left out and take no number.
#include "courtdb/CourtRows.h"
#include "courtdb/ReportDocuments.h"
#include "courtdb/steps/AnnexSteps.h"

namespace tcezq {
namespace {

QString powerCode(const QString& kind)
{
    if (kind == QLatin1String("L"))
        return QStringLiteral("2");
    if (kind == QLatin1String("I"))
        return QStringLiteral("5");
    if (kind == QLatin1String("E"))
        return QStringLiteral("1");
    return QString();
}

class Annex07Step : public StandardStep {
public:
    // There is no field-list query, so run passes an empty field list and the rows come from the
    // document alone.
    Annex07Step()
        : StandardStep(QStringLiteral("07"), QStringLiteral("TABANEXO07MOVIMENTO"), QString(),
                       QStringLiteral("Importando Anx.07"))
    {
    }

protected:
    void loadDocuments(ImportEnv& env) override { doc_ = env.documents.require(QStringLiteral("RREO_ANEXO07.XML")); }

    void writeRows(ImportEnv& env, const QSqlDatabase& db, const QList<int>&) override
    {
        // Each pair names the court column first and the document column second; columns and
        // sources are filled in this same order, so each row's values line up with the insert.
        const char* const amounts[][2] = {
            {"RPPInscritosExercAnt", "rp_ant"},    {"RPPInscritosExercRef", "rp_exer"},
            {"RPPCancelados", "rp_canc"},          {"RPPPagos", "rp_pago"},
            {"RPPAPagar", "rp_apagar"},            {"RPNPInscritosExercAnt", "rpn_ant"},
            {"RPNPInscritos", "rpn_exer"},         {"RPNPCancelados", "rpn_canc"},
            {"RPNPPagos", "rpn_pago"},             {"RPNPAPagar", "rpn_apagar"},
        };
        QStringList columns{QStringLiteral("BimReferencia"), QStringLiteral("SEQ"), QStringLiteral("codigo_poder"),
                            QStringLiteral("orgao")};
        QList<int> sources;
        for (const auto& pair : amounts) {
            columns << QLatin1String(pair[0]);
            sources << documentColumn(doc_, QLatin1String(pair[1]));
        }
        // Both columns are checked before any row is written, so a document missing one of them
        // fails before the first insert.
        const int kind = documentColumn(doc_, QStringLiteral("tipoentidade"));
        const int name = documentColumn(doc_, QStringLiteral("nome"));
        CourtInsert insert(db, table(), columns);
        int seq = 1;
        for (int r = 0; r < doc_.rowCount(); ++r) {
            const QString k = doc_.value(r, kind).toString();
            // Rows without a kind are skipped before seq advances, so kinds "L", "", "E" become
            // SEQ 1 and 2.
            if (k.isEmpty())
                continue;
            const QString code = powerCode(k);
            // The name is written as text, and each amount then goes through courtValue in the
            // pairs' order.
            QVariantList values{env.reference(), seq, code.isEmpty() ? QVariant() : QVariant(code),
                                doc_.value(r, name).toString()};
            for (const int c : sources)
                values << courtValue(doc_.value(r, c));
            insert.insert(values, QStringLiteral("SEQ %1").arg(seq));
            ++seq;
        }
    }

private:
    MemTable doc_;
};

} // namespace

std::unique_ptr<ImportStep> makeAnnex07Step()
{
    return std::make_unique<Annex07Step>();
}

} // namespace tcezq
