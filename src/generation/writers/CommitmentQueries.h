#pragma once
// The queries of the commitment file (court Annex 14, EMPBBAA). Every value goes in as
// a bound parameter. Each source is read once: the payments, annulments and payment
// annulments of all the bimester's commitments come in one query each, in the order of
// the commitment query (commitment number, then key) and, within a commitment, in the
// order of their grouping; the writer walks them beside the commitments.
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tcezq {

struct RunContext;

namespace commitment {

// Statement text with its bound values in order. A key slot is a "?" whose value is
// a commitment key, filled in by bind() (the queries below have none).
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
// payment query of the bimester's commitments (records "2"); the last two columns
// are the commitment's number and key
enum Payment {
    PayOrdpg, PayEmpenho, PayNumeroObCheque, PayDataPagamento, PayNotaFiscal, PaySerieNotaFiscal,
    PayDataNotaFiscal, PayCodigoValidacaoNota, PayValor, PayDocumento, PayBanco, PayAgencia, PayContaCorrente,
    PayCommitmentNumber, PayCommitmentKey
};
// earlier-commitment payment query (records "2"): the same columns without R.ORDPG
enum EarlierPayment {
    EpEmpenho, EpNumeroObCheque, EpDataPagamento, EpNotaFiscal, EpSerieNotaFiscal, EpDataNotaFiscal,
    EpCodigoValidacaoNota, EpValor, EpDocumento, EpBanco, EpAgencia, EpContaCorrente
};
// both commitment-annulment queries (records "3"); the annulment query of the
// bimester's commitments adds the commitment's number and key
enum Annulment {
    EmpenhoAnulacao, NotaAnulacao, ValorAnulacao, MotivoAnulacao, DataAnulacao, AnCommitmentNumber,
    AnCommitmentKey
};
// payment annulment query of the bimester's commitments (records "4"), with the
// annulled commitment's number and key
enum PaymentAnnulment {
    PaNumeroObCheque, PaDataAnula, PaNotaAnula, PaNumeroEmpenho, PaValorAnula, PaCommitmentNumber, PaCommitmentKey
};
// earlier-commitment payment annulment query (records "4")
enum EarlierPaymentAnnulment { EpaNumeroObCheque, EpaDataAnula, EpaNotaAnula, EpaNumeroEmpenho, EpaValorAnula };
} // namespace col

// The commitments issued in the bimester, one row per commitment.
BoundSql commitmentQuery(const RunContext& c);
// How many rows the commitment query gives.
BoundSql commitmentCountQuery(const RunContext& c);
// The commitments of the bimester the commitment query cannot carry: without a
// supplier, or on a budget line that does not exist (these belong to no entity, so
// every scope names them). Columns: EMPENHO, SEM_FORNECEDOR, SEM_FICHA (1 or 0).
BoundSql leftOutCommitmentQuery(const RunContext& c);
// Of all the commitments the commitment query lists (and maybe a few more, which the
// writer passes over): their payments, their annulments, their payment annulments in
// the bimester.
BoundSql paymentQuery(const RunContext& c);
BoundSql annulmentQuery(const RunContext& c);
BoundSql paymentAnnulmentQuery(const RunContext& c);
// Payments, annulments and payment annulments made in the bimester on commitments
// issued earlier in the year.
BoundSql earlierPaymentQuery(const RunContext& c);
BoundSql earlierAnnulmentQuery(const RunContext& c);
BoundSql earlierPaymentAnnulmentQuery(const RunContext& c);

} // namespace commitment
} // namespace tcezq
