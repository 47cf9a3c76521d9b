// Annex 26: the bank accounts that moved in the bimester's two months, within the
// run's scope, numbered from 1.
#include "courtdb/CourtRows.h"
#include "courtdb/steps/AnnexSteps.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"

namespace tcezq {
namespace {

// One account as the query returns it. The values are kept as QVariant, so a null from the
// database reaches the insert as a null.
struct Account {
    QVariant bank, agency, account, description, holder;
};

// No field query is given. writeRows ignores the field list and writes one row per account that
// prepare found.
class Annex26Step : public StandardStep {
public:
    Annex26Step()
        : StandardStep(QStringLiteral("26"), QStringLiteral("TABANEXO26EXTRATOS"), QString(),
                       QStringLiteral("Importando Anx.26"))
    {
    }

protected:
    // writeRows writes only what this leaves in accounts_.
    void prepare(ImportEnv& env) override
    {
        const RunContext& c = env.context;
        const ScopeCondition scope = c.scope(QStringLiteral("B"));
        // DISTINCT keeps one row per bank, four-character agency, account, description and holder,
        // however many entries the account had in the two months.
        SqlQuery q(c.db, QStringLiteral("SELECT DISTINCT B.BANCO, SUBSTRING(B.AGENCIA FROM 1 FOR 4) AS AGENCIA,"
                                        "A.CONTA AS CONTA_CORRENTE, B.RECUR AS DESCRICAO_CONTA, C.NOME AS "
                                        "TITULAR_CONTA FROM ORDCAI A INNER JOIN DESCON B ON B.CONTA = A.CONTA INNER "
                                        "JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE EXTRACT(MONTH FROM "
                                        "A.DTLAN) IN (?, ?) ")
                             + scope.sql);
        // The two month placeholders come first because scope.sql is appended after them; the
        // scope's values follow in that same order.
        QVariantList values{c.period.firstMonth.toInt(), c.period.secondMonth.toInt()};
        values += scope.values;
        q.exec(values);
        // Cleared so that a second call doesn't append the accounts twice.
        accounts_.clear();
        while (q.next())
            accounts_.append({q.value(QStringLiteral("BANCO")), q.value(QStringLiteral("AGENCIA")),
                              q.value(QStringLiteral("CONTA_CORRENTE")), q.value(QStringLiteral("DESCRICAO_CONTA")),
                              q.value(QStringLiteral("TITULAR_CONTA"))});
    }

    void writeRows(ImportEnv& env, const QSqlDatabase& db, const QList<int>&) override
    {
        CourtInsert insert(db, table(),
                           {QStringLiteral("idConta"), QStringLiteral("BimReferencia"), QStringLiteral("Banco"),
                            QStringLiteral("Agencia"), QStringLiteral("Conta_Corrente"),
                            QStringLiteral("Descricao_Conta"), QStringLiteral("Titular_Conta")});
        // Numbered 1, 2, 3 in the order the query returned the accounts; the query has no ORDER
        // BY.
        int id = 1;
        for (const Account& a : accounts_) {
            const QString agency = a.agency.toString();
            // A blank or all-space agency is written as null; any other agency keeps its untrimmed
            // text.
            insert.insert({id, env.reference(), a.bank, agency.trimmed().isEmpty() ? QVariant() : QVariant(agency),
                           a.account, a.description, a.holder},
                          QStringLiteral("idConta %1").arg(id));
            ++id;
        }
    }

private:
    QList<Account> accounts_;
};

} // namespace

std::unique_ptr<ImportStep> makeAnnex26Step()
{
    return std::make_unique<Annex26Step>();
}

} // namespace tcezq
