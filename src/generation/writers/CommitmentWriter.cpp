// Writer TXTEMPBBAA.
#include "generation/writers/CommitmentWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/ColumnText.h"
#include "generation/writers/CommitmentQueries.h"
#include "generation/writers/RowsByCommitment.h"
#include "platform/CnpjCpf.h"

#include <QDate>
#include <QDateTime>

#include <utility>

namespace tcezq {
namespace {

using namespace commitment;

// A supplier's tax number as the file carries it: without its ".", "-" and "/".
QString taxDigits(const QVariant& v)
{
    // columnText gives the value's text, and only the three punctuation marks are removed, so
    // "12.345.678/0001-90" becomes "12345678000190": 14 characters, the width of the DOCUMENTO
    // field. Spaces and any other characters stay.
    QString n = columnText(v);
    n.remove(QLatin1Char('.'));
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('/'));
    return n;
}

// Text made only of whitespace counts as blank, so a value of spaces is treated as missing.
bool blank(const QString& s)
{
    return s.trimmed().isEmpty();
}

// The first columns of the current row.
QVariantList rowOf(const SqlQuery& q, int columns)
{
    // Copies columns 0 to columns-1 of the current row, so the earlier-commitment queries, which
    // lack the commitment number and key, feed the same writer routines as the grouped rows.
    // Callers pass the last wanted column index plus one.
    QVariantList row;
    row.reserve(columns);
    for (int i = 0; i < columns; ++i)
        row.append(q.value(i));
    return row;
}

// The columns of a payment line, read from either payment query.
struct Payment {
    // Both call sites fill these fields by brace initialisation in this order, not in column
    // order, so reordering the fields would silently move values between them. valor and documento
    // stay QVariant because l.money and taxDigits take the raw value.
    QString empenho;
    QString numeroObCheque;
    QString dataPagamento;
    QString serie;
    QString nota;
    QString dataNota;
    QString chave;
    QVariant valor;
    QVariant documento;
    QString conta;
};

// Holds the run context, its submission file and its progress bar for one pass over the body. The
// constructor dereferences c.file and c.progress, so both must be set before the writer runs.
class CommitmentFile {
public:
    CommitmentFile(RunContext& c) : c_(c), f_(*c.file), p_(*c.progress) {}
    void writeBody();

private:
    void writeCommitment(const SqlQuery& q);
    void writePayment(const Payment& pay, bool ownCommitment);
    void writeAnnulment(const QVariantList& row);
    void writePaymentAnnulment(const QVariantList& row, int numero, int data, int nota, int empenho, int valor);
    void line(const QString& body);
    void logLeftOutCommitments();

    RunContext& c_;
    SubmissionFile& f_;
    Progress& p_;
};

// Every record goes through here: the file's sequence field is appended to the body, and the
// progress bar is pumped once per line.
void CommitmentFile::line(const QString& body)
{
    f_.writeLine(body + f_.seqField());
    p_.pump();
}

void CommitmentFile::writeCommitment(const SqlQuery& q)
{
    // The sequence is read before the line is written, so every problem logged for this commitment
    // carries the same value.
    const qint64 seq = f_.seq();
    LineFields l(f_, QStringLiteral("1"));
    const QString empenho = l.code(columnText(q.value(col::Empenho)), QStringLiteral("EMPENHO"), 12);
    QString processo = l.text(columnText(q.value(col::Processo)), QStringLiteral("PROCESSO"), 20);
    // A commitment without a process number gets its own number in its place, fitted to 20 places,
    // and a log entry. The field is therefore never written blank.
    if (blank(processo)) {
        processo = fitText(empenho, 20);
        f_.logProblem(1, seq, QStringLiteral("EMPENHO"), QStringLiteral("PROCESSO DO EMPENHO: ") + empenho, 1);
    }
    // The supplier kind: "0" (CNPJ), "1" (CPF) or "3" (other); a supplier without one
    // is logged and keeps the field's blank.
    const QString tipofor = l.choice(columnText(q.value(col::TipoFor)), QStringLiteral("TIPO DO FORNECEDOR"), 1,
                                     {"0", "1", "3"});
    // The number is checked against the supplier kind only when present, and kind "3" gets no
    // check. A blank number is logged with the unfitted commitment number.
    const QString documento = l.text(taxDigits(q.value(col::NDocumento)), QStringLiteral("DOCUMENTO"), 14);
    if (!blank(documento)) {
        if (tipofor == QLatin1String("0") && !isValidCnpj(documento))
            f_.logProblem(1, seq, documento, QStringLiteral(" CNPJ"), 7);
        if (tipofor == QLatin1String("1") && !isValidCpf(documento))
            f_.logProblem(1, seq, documento, QStringLiteral(" CPF"), 7);
    } else {
        f_.logProblem(1, seq, QStringLiteral("FORNECEDOR"),
                    QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO: ") + columnText(q.value(col::Empenho)), 1);
    }

    // Fields follow the record layout in order. The fitted empenho, processo, tipofor and
    // documento computed above are reused, so what was checked is what gets written.
    line(fieldsInOrder({QStringLiteral("1"),
               c_.period.code,
               c_.year,
               empenho,
               spaces(1),
               processo,
               l.text(columnText(q.value(col::TipoEmpenho)), QStringLiteral("TIPO DO EMPENHO"), 1),
               l.text(columnText(q.value(col::ProcLicit)), QStringLiteral("PROCESSO LICITATORIO"), 30),
               l.text(columnText(q.value(col::ElementoDespesa)), QStringLiteral("ELEMENTO DE DESPESA"), 6),
               l.digits(columnText(q.value(col::FonteRec)), QStringLiteral("FONTE DE RECURSO"), 3),
               tipofor,
               documento,
               l.text(columnText(q.value(col::NomeCredor)), QStringLiteral("NOME DO CREDOR"), 50),
               l.text(columnText(q.value(col::DataEmp)), QStringLiteral("DATA DO EMPENHO"), 10),
               l.money(q.value(col::ValorEmp), QStringLiteral("VALOR DO EMPENHO"), 14),
               l.text(columnText(q.value(col::Fundef)), QStringLiteral("FUNDEF"), 2),
               l.text(columnText(q.value(col::Royalties)), QStringLiteral("ROYALTIES"), 2),
               l.text(columnText(q.value(col::ClassInstitucional)), QStringLiteral("CLASSIFICACAO INSTITUCIONAL"), 20),
               l.text(columnText(q.value(col::ClassFuncional)), QStringLiteral("CLASSIFICACAO FUNCIONAL"), 20),
               l.text(columnText(q.value(col::ClassProgramatica)), QStringLiteral("CLASSIFICACAO PROGRAMATICA"), 50),
               spaces(7)}));
}

// ownCommitment: a payment of a commitment issued in the bimester, whose invoice
// number is written without its dots and checked for invalid characters.
void CommitmentFile::writePayment(const Payment& pay, bool ownCommitment)
{
    // As in writeCommitment, every problem logged here shares the sequence read before the line is
    // written.
    const qint64 seq = f_.seq();
    LineFields l(f_, QStringLiteral("2"));
    const QString table = QStringLiteral("RATEIO_PAGAMENTO");
    QString nota = pay.nota;
    // Dots are removed only for commitments of the bimester, and before the fit to 12 places, so
    // "1.234.567" becomes "1234567". Payments on earlier commitments keep their dots.
    if (ownCommitment)
        nota.remove(QLatin1Char('.'));
    nota = l.text(nota, QStringLiteral("NOTA FISCAL"), 12);
    const QString documento = l.text(taxDigits(pay.documento), QStringLiteral("DOCUMENTO"), 14);

    // A missing cheque number, payment date or supplier number is logged, but the line is still
    // written with those fields blank.
    if (blank(pay.numeroObCheque))
        f_.logProblem(2, seq, table, QStringLiteral("CHEQUE"), 1);
    if (blank(pay.dataPagamento))
        f_.logProblem(2, seq, table, QStringLiteral("DATA DE PAGAMENTO"), 1);
    if (ownCommitment && isAlphanumeric(nota))
        f_.logProblem(2, seq, QStringLiteral("LIQUIDAÇÃO"), QStringLiteral("NÚMERO DA NOTA COM CARACTER INVÁLIDO"), 0);
    if (blank(documento))
        f_.logProblem(2, seq, QStringLiteral("DESFOR"),
                    QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO N.º ") + pay.empenho, 1);

    line(fieldsInOrder({QStringLiteral("2"),
               c_.period.code,
               c_.year,
               l.code(pay.empenho, QStringLiteral("EMPENHO"), 12),
               l.text(pay.numeroObCheque, QStringLiteral("NUMERO OB CHEQUE"), 30),
               spaces(1),
               l.text(pay.dataPagamento, QStringLiteral("DATA DE PAGAMENTO"), 10),
               l.text(pay.serie, QStringLiteral("SERIE NOTA FISCAL"), 12),
               nota,
               l.text(pay.dataNota, QStringLiteral("DATA NOTA FISCAL"), 10),
               l.text(pay.chave, QStringLiteral("CODIGO VALIDACAO NOTA"), 50),
               l.money(pay.valor, QStringLiteral("VALOR DO PAGAMENTO"), 14),
               documento,
               l.text(pay.conta, QStringLiteral("CONTA CORRENTE"), 50),
               spaces(48)}));
}

void CommitmentFile::writeAnnulment(const QVariantList& row)
{
    // Indexes the row by the Annulment columns, so the row needs at least the first five. The
    // commitment number and key that grouped rows also carry are not used here.
    LineFields l(f_, QStringLiteral("3"));
    line(fieldsInOrder({QStringLiteral("3"),
               c_.period.code,
               c_.year,
               l.code(columnText(row[col::EmpenhoAnulacao]), QStringLiteral("EMPENHO"), 12),
               l.text(columnText(row[col::NotaAnulacao]), QStringLiteral("NOTA DE ANULACAO"), 12),
               spaces(1),
               l.money(row[col::ValorAnulacao], QStringLiteral("VALOR DA ANULACAO"), 14),
               l.text(columnText(row[col::MotivoAnulacao]), QStringLiteral("MOTIVO DA ANULACAO"), 50),
               l.text(columnText(row[col::DataAnulacao]), QStringLiteral("DATA DA ANULACAO"), 10),
               spaces(164)}));
}

// Takes column positions rather than one enum, so grouped rows and earlier-commitment rows, which
// come from different queries, share this routine.
void CommitmentFile::writePaymentAnnulment(const QVariantList& row, int numero, int data, int nota, int empenho,
                                           int valor)
{
    LineFields l(f_, QStringLiteral("4"));
    line(fieldsInOrder({QStringLiteral("4"),
               c_.period.code,
               c_.year,
               l.text(columnText(row[numero]), QStringLiteral("NUMERO OB CHEQUE"), 30),
               l.text(columnText(row[nota]), QStringLiteral("NOTA DE ANULACAO"), 12),
               spaces(1),
               l.money(row[valor], QStringLiteral("VALOR DA ANULACAO"), 14),
               l.text(columnText(row[data]), QStringLiteral("DATA DA ANULACAO"), 10),
               l.code(columnText(row[empenho]), QStringLiteral("EMPENHO"), 12),
               spaces(184)}));
}

void CommitmentFile::writeBody()
{
    // The commitments are counted first, for the bar, then read once, forward: none is
    // held once written.
    int count = 0;
    {
        // If the count query returns no row, count stays 0 and the bar's range is 2.
        const BoundSql nq = commitmentCountQuery(c_);
        SqlQuery n(c_.db, nq.text);
        n.exec(nq.values);
        if (n.next())
            count = n.value(0).toInt();
    }
    const BoundSql cq = commitmentQuery(c_);
    SqlQuery commitments(c_.db, cq.text);
    commitments.streamRows();
    commitments.exec(cq.values);
    // The range covers the start, one step per commitment and the end. With 3 commitments it is 5:
    // it is set to 1 here, to 2, 3 and 4 by the loop, and to 5 after the left-out log.
    p_.setFileRange(count + 2);
    int done = 1;
    p_.setFileValue(done);
    p_.pump();

    // The payments, annulments and payment annulments of all the commitments, each
    // read once beside the commitment list.
    const BoundSql pq = paymentQuery(c_);
    const BoundSql aq = annulmentQuery(c_);
    const BoundSql paq = paymentAnnulmentQuery(c_);
    // Each grouped source is opened once, before the loop. According to the queries' own comments,
    // these sources come in the commitment query's order (number, then key). That is why rowsOf is
    // called exactly once per commitment, in the loop's order.
    RowsByCommitment payments(c_.db, pq, col::PayCommitmentNumber, col::PayCommitmentKey);
    RowsByCommitment annulments(c_.db, aq, col::AnCommitmentNumber, col::AnCommitmentKey);
    RowsByCommitment paymentAnnulments(c_.db, paq, col::PaCommitmentNumber, col::PaCommitmentKey);

    // For each commitment the loop writes its line "1", then its payments "2", its annulments "3"
    // and its payment annulments "4", so one commitment's records stay together.
    while (commitments.next()) {
        writeCommitment(commitments);
        // Both number and key are passed, because the grouped rows carry both and are looked up by
        // both.
        const QVariant number = commitments.value(col::Empenho);
        const QVariant pkemp = commitments.value(col::Pkemp);

        // true marks a commitment of the bimester, so the invoice number loses its dots and is
        // checked. Serie is taken from PaySerieNotaFiscal and nota from PayNotaFiscal, matching
        // the field order of Payment.
        for (const QVariantList& r : payments.rowsOf(number, pkemp))
            writePayment({columnText(r[col::PayEmpenho]), columnText(r[col::PayNumeroObCheque]),
                          columnText(r[col::PayDataPagamento]), columnText(r[col::PaySerieNotaFiscal]),
                          columnText(r[col::PayNotaFiscal]), columnText(r[col::PayDataNotaFiscal]),
                          columnText(r[col::PayCodigoValidacaoNota]), r[col::PayValor], r[col::PayDocumento],
                          columnText(r[col::PayContaCorrente])},
                         true);
        for (const QVariantList& r : annulments.rowsOf(number, pkemp))
            writeAnnulment(r);
        for (const QVariantList& r : paymentAnnulments.rowsOf(number, pkemp))
            writePaymentAnnulment(r, col::PaNumeroObCheque, col::PaDataAnula, col::PaNotaAnula, col::PaNumeroEmpenho,
                                  col::PaValorAnula);

        p_.setFileValue(++done);
        p_.pump();
    }

    // Commitments issued earlier in the year.
    const BoundSql epq = earlierPaymentQuery(c_);
    // Earlier commitments get no line "1". Their payments, annulments and payment annulments
    // follow every bimester commitment, each source read in one streamed pass, and they do not
    // move the bar.
    SqlQuery earlierPayments(c_.db, epq.text);
    earlierPayments.streamRows();
    earlierPayments.exec(epq.values);
    // false keeps the dots in the invoice number and skips the character check.
    while (earlierPayments.next())
        writePayment({columnText(earlierPayments.value(col::EpEmpenho)), columnText(earlierPayments.value(col::EpNumeroObCheque)),
                      columnText(earlierPayments.value(col::EpDataPagamento)),
                      columnText(earlierPayments.value(col::EpSerieNotaFiscal)),
                      columnText(earlierPayments.value(col::EpNotaFiscal)), columnText(earlierPayments.value(col::EpDataNotaFiscal)),
                      columnText(earlierPayments.value(col::EpCodigoValidacaoNota)), earlierPayments.value(col::EpValor),
                      earlierPayments.value(col::EpDocumento), columnText(earlierPayments.value(col::EpContaCorrente))},
                     false);

    const BoundSql eaq = earlierAnnulmentQuery(c_);
    SqlQuery earlierAnnulments(c_.db, eaq.text);
    earlierAnnulments.streamRows();
    earlierAnnulments.exec(eaq.values);
    // DataAnulacao + 1 gives 5 columns, since the earlier annulment query has no number or key
    // columns.
    while (earlierAnnulments.next())
        writeAnnulment(rowOf(earlierAnnulments, col::DataAnulacao + 1));

    const BoundSql epaq = earlierPaymentAnnulmentQuery(c_);
    SqlQuery earlierPaymentAnnulments(c_.db, epaq.text);
    earlierPaymentAnnulments.streamRows();
    earlierPaymentAnnulments.exec(epaq.values);
    // EpaValorAnula + 1 gives 5 columns, all that the earlier payment annulment query returns.
    while (earlierPaymentAnnulments.next())
        writePaymentAnnulment(rowOf(earlierPaymentAnnulments, col::EpaValorAnula + 1), col::EpaNumeroObCheque, col::EpaDataAnula, col::EpaNotaAnula,
                              col::EpaNumeroEmpenho, col::EpaValorAnula);

    // Logged after every line is written, so the log names the commitments that are absent from
    // the file. The step after it completes the bar's range.
    logLeftOutCommitments();
    p_.setFileValue(++done);
}

// Commitments of the bimester that cannot be written are named in the log, so that
// none goes missing unnoticed. They have no line: their sequence is 0.
void CommitmentFile::logLeftOutCommitments()
{
    // Each flag is tested on its own, so a commitment lacking both a supplier and a budget line
    // gets two log entries.
    const BoundSql q = leftOutCommitmentQuery(c_);
    SqlQuery rows(c_.db, q.text);
    rows.exec(q.values);
    while (rows.next()) {
        const QString empenho = columnText(rows.value(0));
        // toInt of a NULL or non-numeric value gives 0, so only an explicit 1 is logged.
        if (rows.value(1).toInt() == 1)
            f_.logProblem(1, 0, QStringLiteral("DESFOR"),
                        QStringLiteral("FORNECEDOR DO EMPENHO ") + empenho + QStringLiteral(" - EMPENHO FORA DO ARQUIVO"), 3);
        if (rows.value(2).toInt() == 1)
            f_.logProblem(1, 0, QStringLiteral("DESDIS"),
                        QStringLiteral("FICHA DA DESPESA DO EMPENHO ") + empenho + QStringLiteral(" - EMPENHO FORA DO ARQUIVO"), 3);
        if (rows.value(3).toInt() == 1)
            f_.logProblem(1, 0, QStringLiteral("DESPES"),
                        QStringLiteral("VALOR DO EMPENHO ") + empenho + QStringLiteral(" ZERO OU NEGATIVO - EMPENHO FORA DO ARQUIVO"), 4);
    }
}

} // namespace

void CommitmentWriter::writeBody(RunContext& c)
{
    // A fresh CommitmentFile is built for each call; it keeps no state beyond references into c.
    CommitmentFile(c).writeBody();
}

QList<NamedSql> CommitmentWriter::statements(const RunContext& c)
{
    // Each statement is converted as built: the text and values are kept in order, and the key
    // slots of BoundSql are dropped.
    const auto once = [](const BoundSql& b) { return SqlText{b.text, b.values}; };
    // The list has the same nine statements that writeBody and logLeftOutCommitments send,
    // including the count and left-out queries.
    return {
        {QStringLiteral("EMP commitments"), once(commitmentQuery(c))},
        {QStringLiteral("EMP commitment count"), once(commitmentCountQuery(c))},
        {QStringLiteral("EMP payments"), once(paymentQuery(c))},
        {QStringLiteral("EMP annulments"), once(annulmentQuery(c))},
        {QStringLiteral("EMP payment annulments"), once(paymentAnnulmentQuery(c))},
        {QStringLiteral("EMP earlier payments"), once(earlierPaymentQuery(c))},
        {QStringLiteral("EMP earlier annulments"), once(earlierAnnulmentQuery(c))},
        {QStringLiteral("EMP earlier payment annulments"), once(earlierPaymentAnnulmentQuery(c))},
        {QStringLiteral("EMP left-out commitments"), once(leftOutCommitmentQuery(c))},
    };
}

} // namespace tcezq
