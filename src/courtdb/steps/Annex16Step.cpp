// Annex 16, in the 3rd and the 6th bimester only: fields 1 to 27 from the B part of
// the RGF Annex 02 (by ORDEM), 30 to 39 from its A part (by LINHAMA), 28 and 29 zeros.
// When the two documents can't be read the run ends after a message, and the court's
// rows stay as they were.
#include "platform/AppError.h"
#include "app/Dialogs.h"
#include "app/TransactionGuard.h"
#include "app/WaitNotice.h"
#include "courtdb/CourtDatabase.h"
#include "courtdb/CourtRows.h"
#include "courtdb/ReportDocuments.h"
#include "courtdb/steps/AnnexSteps.h"
#include "generation/RunContext.h"

#include <optional>

namespace tcezq {
namespace {

// The court table that the step clears and refills for the run's reference.
const char kTable[] = "TABANEXO16MOVIMENTO";

// Field -> ORDEM of the B document (fields 1 to 27).
int bRow(int field)
{
    // Indexed by field - 1: field 1 reads ORDEM 1, and field 8 reads rows[7], which is 20. Only
    // fields 1 to 27 are in range, and run checks this before calling.
    static const int rows[] = {1,  2,  3,  4,  5,  6,  7,  20, 21, 22,  23,  30,  40, 50,
                               60, 70, 80, 90, 91, 92, 93, 94, 95, 100, 120, 130, 70};
    return rows[field - 1];
}

// Field -> LINHAMA of the A document (fields 30 to 39).
int aRow(int field)
{
    // Indexed by field - 30: field 30 reads LINHAMA 42 and field 39 reads 41. Only fields 30 to 39
    // are in range.
    static const int rows[] = {42, 43, 44, 51, 45, 46, 48, 49, 999999, 41};
    return rows[field - 30];
}

// Derives from ImportStep directly rather than StandardStep: it runs in two bimesters only, asks
// before replacing rows, and reads two documents.
class Annex16Step : public ImportStep {
public:
    QString annex() const override { return QStringLiteral("16"); }

    // Returns true when there is nothing to do or the user declines. Returns false only when the
    // documents can't be read; env.status tells the cases apart.
    bool run(ImportEnv& env) override
    {
        // Bimester 3 stands for the first semester and 6 for the second, as the question below
        // names them. Any other bimester writes nothing.
        if (env.context.period.number != 3 && env.context.period.number != 6) {
            env.status = ImportStatus::NothingToImport;
            return true;
        }
        env.court.open(env.courtPath);
        const QSqlDatabase db = env.court.db();
        const QString where = QStringLiteral(" WHERE BimReferencia = ?");
        // Rows already present for this reference make the step ask first. A "no" keeps them and
        // ends as Declined.
        if (courtHasRows(db, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(kTable)) + where, {env.reference()})) {
            const QString semester = env.context.period.number == 3 ? QStringLiteral("1º") : QStringLiteral("2º");
            const QString text = QStringLiteral("Existem valores informados no Anexo 16 do Kelu para o ") + semester
                + QStringLiteral(" Semestre !!!") + QLatin1Char('\r') + QStringLiteral("Deseja substituir?");
            if (!env.dialogs.askYesNo(QStringLiteral("Atenção"), text, false)) {
                env.status = ImportStatus::Declined;
                return true;
            }
        }
        // The delete and the inserts share this transaction, so the rollback in the catch brings
        // the deleted rows back.
        TransactionGuard guard(db);
        courtExec(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(kTable)) + where, {env.reference()});
        const QList<int> fields = courtFieldList(db, QStringLiteral("select * from tabanexo16campos ORDER BY CAMPO ASC"));
        // Held in an optional so that the catch can end the wait before it shows its message.
        std::optional<WaitScope> wait;
        wait.emplace(env.wait, QStringLiteral("Importando Anx.16"));

        MemTable b, a;
        int bExer = 0, bQ1 = 0, bQ2 = 0, aExer = 0, aQ1 = 0, aQ2 = 0;
        // Both documents and all six columns are read before any row is written. If one of them
        // throws AppError, the run ends with the table as it was.
        try {
            b = env.documents.require(QStringLiteral("RGF_ANEXO02_B_MA.XML"));
            documentColumn(b, QStringLiteral("ORDEM"));
            b.sortBy(QStringLiteral("ORDEM"));
            a = env.documents.require(QStringLiteral("RGF_ANEXO02_A_MA.XML"));
            documentColumn(a, QStringLiteral("LINHAMA"));
            a.sortBy(QStringLiteral("LINHAMA"));
            bExer = documentColumn(b, QStringLiteral("Exer_ant"));
            bQ1 = documentColumn(b, QStringLiteral("quadr1"));
            bQ2 = documentColumn(b, QStringLiteral("quadr2"));
            aExer = documentColumn(a, QStringLiteral("Exerc_ant"));
            aQ1 = documentColumn(a, QStringLiteral("quad1"));
            aQ2 = documentColumn(a, QStringLiteral("quad2"));
        } catch (const AppError&) {
            wait.reset();
            guard.rollback();
            env.dialogs.message(MsgIcon::None, QString(), annex16DocumentsMessage());
            env.status = ImportStatus::Failed;
            return false;
        }

        CourtInsert insert(db, QLatin1String(kTable),
                           {QStringLiteral("BimReferencia"), QStringLiteral("campo"), QStringLiteral("SaldoExercAnt"),
                            QStringLiteral("SaldoAte1Quad"), QStringLiteral("SaldoAte2Quad")});
        for (const int f : fields) {
            // The field list's own numbers are 1 to 39; any other has no figures to
            // carry and is not written.
            if (f < 1 || f > 39)
                continue;
            // Fields 28 and 29 fall into neither branch and keep these three zeros. So does a
            // field whose line the document lacks.
            QVariantList values{env.reference(), f, 0, 0, 0};
            if (f <= 27) {
                const int row = documentRow(b, QStringLiteral("ORDEM"), bRow(f));
                if (row >= 0) {
                    values[2] = courtValue(b.value(row, bExer));
                    values[3] = courtValue(b.value(row, bQ1));
                    values[4] = courtValue(b.value(row, bQ2));
                }
            } else if (f >= 30) {
                const int row = documentRow(a, QStringLiteral("LINHAMA"), aRow(f));
                if (row >= 0) {
                    values[2] = courtValue(a.value(row, aExer));
                    values[3] = courtValue(a.value(row, aQ1));
                    values[4] = courtValue(a.value(row, aQ2));
                }
            }
            insert.insert(values, QStringLiteral("campo %1").arg(f));
        }
        // Called while the transaction is still open, before commit.
        stopPoint(env);
        guard.commit();
        // The deletion is committed even in this case, so the reference is left with no rows in
        // the table.
        if (insert.written() == 0)
            env.status = ImportStatus::NothingToImport;
        return true;
    }
};

} // namespace

QString annex16DocumentsMessage()
{
    return QStringLiteral("Atualiza o Módulo do STN e gere o Anexo 02 da RGF!!!");
}

std::unique_ptr<ImportStep> makeAnnex16Step()
{
    return std::make_unique<Annex16Step>();
}

} // namespace tcezq
