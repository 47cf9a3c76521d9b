#pragma once
// The per-commitment queries of the commitment file (EMPBBAA) as they were: the
// statements that run once per commitment keep a slot for its key. Kept for the tests
// only, as the reference of the one-pass queries.
#include "generation/RunContext.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tcezq::reference {



namespace commitment {

// Statement text with its bound values in order. A key slot is a "?" whose value is
// the commitment key of the current commitment, filled in by bind().
struct BoundSql {
    QString text;
    QVariantList values;
    QList<int> keySlots; // indexes into values

    BoundSql& add(const QString& sql, const QVariantList& sqlValues = {});
    // Appends sql, which ends where the key goes, then the "?" of the key.
    BoundSql& addKey(const QString& sql);
    // The values with every key slot set to key.
    QVariantList bind(const QVariant& key) const;
};

// Column positions of the queries' results.
namespace col {
// commitment query
enum Commitment {
    Empenho, Pkemp, Processo, TipoEmpenho, ProcLicit, ElementoDespesa, FonteRec, TipoFor, NDocumento,
    NomeCredor, DataEmp, ValorEmp, Fundef, Royalties, ClassInstitucional, ClassFuncional, ClassProgramatica
};
// payment query of a commitment (records "2")
enum Payment {
    PayOrdpg, PayEmpenho, PayNumeroObCheque, PayDataPagamento, PayNotaFiscal, PaySerieNotaFiscal,
    PayDataNotaFiscal, PayCodigoValidacaoNota, PayValor, PayDocumento, PayBanco, PayAgencia, PayContaCorrente
};
// earlier-commitment payment query (records "2"): the same columns without R.ORDPG
enum EarlierPayment {
    EpEmpenho, EpNumeroObCheque, EpDataPagamento, EpNotaFiscal, EpSerieNotaFiscal, EpDataNotaFiscal,
    EpCodigoValidacaoNota, EpValor, EpDocumento, EpBanco, EpAgencia, EpContaCorrente
};
// both commitment-annulment queries (records "3")
enum Annulment { EmpenhoAnulacao, NotaAnulacao, ValorAnulacao, MotivoAnulacao, DataAnulacao };
// per-commitment payment annulment query (records "4")
enum PaymentAnnulment { PaNumeroObCheque, PaDataAnula, PaNotaAnula, PaNumeroEmpenho, PaValorAnula };
// earlier-commitment payment annulment query (records "4")
enum EarlierPaymentAnnulment { EpaNumeroObCheque, EpaDataAnula, EpaNotaAnula, EpaNumeroEmpenho, EpaValorAnula };
} // namespace col

// The commitments issued in the bimester, one row per commitment.
BoundSql commitmentQuery(const RunContext& c);
// The commitments of the bimester the commitment query cannot carry: without a
// supplier, or on a budget line that does not exist (these belong to no entity, so
// every scope names them). Columns: EMPENHO, SEM_FORNECEDOR, SEM_FICHA (1 or 0).
BoundSql leftOutCommitmentQuery(const RunContext& c);
// Per commitment (key slots): its payments, its annulments, its payment annulments.
BoundSql paymentQuery(const RunContext& c);
BoundSql annulmentQuery(const RunContext& c);
BoundSql paymentAnnulmentQuery(const RunContext& c);
// Payments, annulments and payment annulments made in the bimester on commitments
// issued earlier in the year.
BoundSql earlierPaymentQuery(const RunContext& c);
BoundSql earlierAnnulmentQuery(const RunContext& c);
BoundSql earlierPaymentAnnulmentQuery(const RunContext& c);

} // namespace commitment
} // namespace tcezq::reference
