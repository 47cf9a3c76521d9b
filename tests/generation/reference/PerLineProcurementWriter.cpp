// The per-line reference writer (tests only).
#include "reference/PerLineProcurementWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/ColumnText.h"
#include "generation/writers/ItemRuns.h"

#include <optional>
#include <utility>

namespace tcezq::reference {
namespace {

// Column positions of the results.
namespace col {
// Positions follow procedureQuery's select list, in which the two CASE columns from kModality and
// kLegalBasis come after OBJETO. Changing that list means renumbering this enum.
enum Procedure {
    Processo, NumLicitacao, Numlic, Recibo, Objeto, Modalidade, Fundamento, DataEmissao, DataPublicacao, Valor
};
// PartCodif is the participant's own code from PROLIC. PartFornecedor comes from the LEFT JOIN to
// DESFOR and is null when that supplier is not registered, which writeBody tests.
enum Participant { PartProcesso, PartCodif, PartTipoDoc, PartDocumento, PartNome, PartFornecedor };
// ItemValor is summed into the participant's total; ItemNumber feeds itemRuns.
enum Item { ItemNumber, ItemValor };
// both contract queries
enum Contract { ContDocumento, ContProcesso, ContContrato, ContValor, ContInicio, ContFim, ContAssinatura, ContPublicacao };
// AmInicio, AmAssinatura and AmPublicacao all read the same column, A.DTLAN.
enum Amendment { AmContrato, AmAditivo, AmObjeto, AmValor, AmInicio, AmFim, AmAssinatura, AmPublicacao };
} // namespace col

// The court's modality code and legal-basis code of the procedure's modality; empty
// for a modality the court has no code for.
const QString kModality = QStringLiteral(
    "CASE WHEN A.MODLIC = 'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC = 'TOM6' THEN "
    "'02' WHEN A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN '05' WHEN A.MODLIC = "
    "'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '07' WHEN A.MODLIC = 'DIS1' THEN '08' WHEN "
    "A.MODLIC = 'INE9' THEN '09' END AS MODALIDADE, ");
// Gives the same codes as kModality for the first five groups and different ones for DIS8, DIS1
// and INE9. A modality in neither list yields NULL in both columns.
const QString kLegalBasis = QStringLiteral(
    "CASE WHEN A.MODLIC = 'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC = 'TOM6' THEN "
    "'02' WHEN A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN '05' WHEN A.MODLIC = "
    "'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '21' WHEN A.MODLIC = 'DIS1' THEN '76' WHEN "
    "A.MODLIC = 'INE9' THEN '47' END AS FUNDAMENTO, ");

// Callers put DOCUMENTO and PROCESSO first, so these columns start at ContContrato. The fragment
// ends with FROM and the DESFOR join (alias B), so callers append further joins or the WHERE
// clause right after it.
const QString kContractColumns = QStringLiteral(
    "A.CODIGO AS CONTRATO,A.VALCON AS VALOR,A.VIGENI AS DATA_INICIO,A.VIGENF AS DATA_FIM,A.DTASSI AS DATA_ASS,"
    "A.DTPUBL AS DATA_PUB FROM CONTRATOS A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF ");

// The months bind as integers against EXTRACT(MONTH) in the procedure, contract and dispensation
// queries.
QVariantList months(const RunContext& c)
{
    return {c.period.firstMonth.toInt(), c.period.secondMonth.toInt()};
}

// The statements run once per procedure, participant or contract take its key as an
// argument: their text does not depend on the key, so the writer prepares each once.
SqlText procedureQuery(const RunContext& c)
{
    SqlText s;
    // Values bind in text order: month1, month2, then the entity when filtered, then the year.
    s.add(QStringLiteral("SELECT A.PROCESSO AS PROCESSO, A.PROCLIC AS NUM_LICITACAO, A.NUMLIC, A.RECIBO_TCE_ZQ, "
                         "A.DISCR AS OBJETO,")
              + kModality + kLegalBasis
              + QStringLiteral("A.DATAE AS DATA_EMISSAO, A.DTPUB AS DATA_PUBLICACAO, A.Valor as "
                           "ValorDaLicitacao FROM CADLIC A WHERE EXTRACT(MONTH FROM A.DATAE) IN (?,?) "),
          months(c));
    // Only the procedure list is filtered, and only by entity.
    if (!c.fundScope && c.entity != QLatin1String("0"))
        s.add(QStringLiteral(" AND A.EMPRESA = ? "), {c.entity});
    // Appended after the optional entity condition so that the year value stays last, matching its
    // placeholder.
    s.add(QStringLiteral(" AND EXTRACT(YEAR FROM A.DATAE) = ?  "), {c.year.toInt()});
    return s;
}

// The constructor calls this with an empty QVariant only to get the text; each run rebuilds it
// just for its values.
SqlText participantQuery(const QVariant& numlic)
{
    return SqlText().add(QStringLiteral("SELECT A.PROCESSO AS PROCESSO,P.CODIF, B.CODTIP AS TIPO_DOC,B.INSMF AS "
                                        "DOCUMENTO,B.NOME AS NOME,B.CODIF AS FORNECEDOR FROM PROLIC P INNER JOIN CADLIC A "
                                        "ON A.NUMLIC = P.NUMLIC LEFT JOIN DESFOR B ON B.CODIF = P.CODIF "
                                        "WHERE P.NUMLIC = ? "),
                         {numlic});
}

// ORDER BY ITEM hands itemRuns ascending item numbers; only rows with SUBEM = 1 count.
SqlText itemQuery(const QVariant& numlic, const QVariant& codif)
{
    return SqlText().add(QStringLiteral("SELECT A.ITEM AS ITEM,A.VATO1 AS VALOR FROM CADPRO A WHERE A.NUMLIC = ? "
                                        "AND A.SUBEM = 1 AND A.CODIF = ? ORDER BY A.ITEM ASCENDING "),
                         {numlic, codif});
}

// Contracts reach the procedure through CADLICITACAO (C.NLICITACAO = A.NUMLIC). PROCESSO falls
// back to the contract's NPROLI when no CADLIC row D exists. The C.NUMLIC condition drops
// contracts with no C row despite the LEFT JOIN. Values are m1, m2, numlic, year.
SqlText contractQuery(const RunContext& c, const QVariant& numlic)
{
    SqlText s;
    s.add(QStringLiteral("SELECT B.INSMF AS DOCUMENTO,COALESCE(D.PROCESSO,A.NPROLI) AS PROCESSO,") + kContractColumns
              + QStringLiteral("LEFT JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC LEFT JOIN CADLIC D ON D.NUMLIC = "
                               "C.NUMLIC WHERE EXTRACT(MONTH FROM DTASSI) IN (?,?) "),
          months(c))
        .add(QStringLiteral("AND C.NUMLIC = ? "), {numlic})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM DTASSI) = ? "), {c.year.toInt()});
    return s;
}

// The single value is the contract code as read from the contract row's CONTRATO column.
SqlText amendmentQuery(const QVariant& contrato)
{
    return SqlText().add(QStringLiteral("SELECT A.CONTRATO AS CONTRATO,A.TERMO AS ADITIVO,A.DESCRICAO AS OBJETO,"
                                        "A.VALOR AS VALOR,A.DTLAN AS INICIO,A.DATAENCERRAMENTO AS FIM,A.DTLAN AS "
                                        "ASSINATURA,A.DTLAN AS PUBL FROM CONTRATOSADITAMENTO A WHERE CONTRATO = ? "),
                         {contrato});
}

// No procedure join and no entity filter: every contract whose MODALI contains DISPENSA and that
// was signed in the bimester. Values are m1, m2, year.
SqlText dispensationQuery(const RunContext& c)
{
    SqlText s;
    s.add(QStringLiteral("SELECT B.INSMF AS DOCUMENTO,A.NPROLI AS PROCESSO,") + kContractColumns
              + QStringLiteral("WHERE EXTRACT(MONTH FROM DTASSI) IN (?,?) "),
          months(c))
        .add(QStringLiteral("AND A.MODALI LIKE '%DISPENSA%' "))
        .add(QStringLiteral("AND EXTRACT(YEAR FROM DTASSI) = ? "), {c.year.toInt()});
    return s;
}


// These characters are stripped from supplier documents before they are fitted to 14 places.
const QString kPunctuation = QStringLiteral(".-/");

class ProcurementFile {
public:
    // The per-key statements are prepared once from text built with empty values; each later exec
    // passes only the values of the current key.
    ProcurementFile(RunContext& c)
        : c_(c), f_(*c.file), p_(*c.progress),
          participants_(c.db, participantQuery({}).text), items_(c.db, itemQuery({}, {}).text),
          contracts_(c.db, contractQuery(c, {}).text), amendments_(c.db, amendmentQuery({}).text)
    {
    }
    void writeBody();

private:
    void writeProcedure(const SqlQuery& q);
    // Reads the current row of participants_, so it must be called while that cursor is
    // positioned. It reuses items_ and leaves it on its last row.
    void writeParticipant(const QVariant& numlic);
    // A contract line; procedureProcess is the process of the procedure the contract
    // belongs to, or nothing for a dispensation contract.
    void writeContract(const SqlQuery& q, const std::optional<QString>& procedureProcess);
    void writeAmendments(const QVariant& contrato);
    QString supplierKind(const QVariant& codtip, const QVariant& codif, qint64 seq);
    // erro defaults to 1. Missing-supplier and invalid-type problems pass 3 and 4.
    void log(int reg, qint64 seq, const QString& tabela, const QString& campo, int erro = 1)
    {
        f_.logProblem(reg, seq, tabela, campo, erro);
    }
    void line(const QString& body);

    RunContext& c_;
    SubmissionFile& f_;
    Progress& p_;
    // The statements run per procedure, participant and contract, prepared once and
    // executed with the values of each key.
    SqlQuery participants_, items_, contracts_, amendments_;
};

// Each writer reads f_.seq() before calling this and logs its problems with that number. Progress
// is pumped once per line written.
void ProcurementFile::line(const QString& body)
{
    f_.writeLine(body + f_.seqField());
    p_.pump();
}

void ProcurementFile::writeProcedure(const SqlQuery& q)
{
    const qint64 seq = f_.seq();
    const QString table = QStringLiteral("CADLIC");
    LineFields l(f_, QStringLiteral("1"));
    // The blank checks below run on the formatted fields, after l.text or dateField has padded or
    // converted them.
    const QString processo = l.text(columnText(q.value(col::Processo)), QStringLiteral("PROCESSO"), 30);
    const QString emissao = dateField(q.value(col::DataEmissao));
    const QString publicacao = dateField(q.value(col::DataPublicacao));
    if (isBlank(processo))
        log(1, seq, table, QStringLiteral("PROCESSO"));
    if (isBlank(emissao))
        log(1, seq, table, QStringLiteral("DATA DE EMISSAO DO ATO"));
    if (isBlank(publicacao))
        log(1, seq, table, QStringLiteral("DATA DE PUBLICAÇÃO"));

    // Field widths and fixed spaces make up the record layout; the trailing sequence field is
    // added by line().
    line(fieldsInOrder({QStringLiteral("1"),
               c_.period.code,
               c_.year,
               processo,
               spaces(1),
               l.text(columnText(q.value(col::NumLicitacao)), QStringLiteral("NUMERO DA LICITACAO"), 30),
               l.leading(columnText(q.value(col::Objeto)), QStringLiteral("OBJETO"), 145),
               spaces(5),
               l.text(columnText(q.value(col::Modalidade)), QStringLiteral("MODALIDADE"), 2),
               l.text(columnText(q.value(col::Fundamento)), QStringLiteral("FUNDAMENTO"), 2),
               emissao,
               publicacao,
               l.text(columnText(q.value(col::Recibo)), QStringLiteral("RECIBO"), 11),
               l.money(q.value(col::Valor), QStringLiteral("VALOR"), 14),
               spaces(1),
               spaces(13)}));
}

// The supplier kind code as a number ("01" gives "1", none gives "0"). A code that is
// not a whole number is logged and written from its digits.
QString ProcurementFile::supplierKind(const QVariant& codtip, const QVariant& codif, qint64 seq)
{
    // Trimmed, so a code of only spaces counts as empty and gives "0". Example: "02" parses to 2
    // and gives "2".
    const QString code = columnText(codtip).trimmed();
    if (code.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const int kind = code.toInt(&ok);
    if (ok)
        return QString::number(kind);
    // A code such as "A1" is logged with error 4, and its digits "1" are fitted to one place by
    // fitNumber.
    log(2, seq, QStringLiteral("DESFOR"),
        QStringLiteral("TIPO DO DOCUMENTO ") + code + QStringLiteral(" DO PARTICIPANTE ") + columnText(codif), 4);
    QString digits;
    for (const QChar ch : code)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits += ch;
    return fitNumber(digits, 1);
}

void ProcurementFile::writeParticipant(const QVariant& numlic)
{
    const qint64 seq = f_.seq();
    const QVariant codif = participants_.value(col::PartCodif);
    LineFields l(f_, QStringLiteral("2"));
    const QString processo = l.text(columnText(participants_.value(col::PartProcesso)), QStringLiteral("PROCESSO"), 30);
    const QString documento = l.text(without(columnText(participants_.value(col::PartDocumento)), kPunctuation),
                                     QStringLiteral("DOCUMENTO"), 14);
    if (isBlank(processo))
        log(2, seq, QStringLiteral("CADLIC"), QStringLiteral("PROCESSO"));
    if (isBlank(documento))
        log(2, seq, QStringLiteral("DESFOR"), QStringLiteral("DOCUMENTO"));
    const QString kind = supplierKind(participants_.value(col::PartTipoDoc), codif, seq);

    // The item numbers and their summed values form the participant's ITENS and VALOR fields.
    QList<int> won;
    MoneySum total;
    // Only the values are rebuilt; items_ was prepared in the constructor.
    items_.exec(itemQuery(numlic, codif).values);
    while (items_.next()) {
        won.append(items_.value(col::ItemNumber).toInt());
        total.add(Money::fromVariant(items_.value(col::ItemValor)));
    }

    line(fieldsInOrder({QStringLiteral("2"),
               c_.period.code,
               c_.year,
               processo,
               spaces(1),
               l.digits(kind, QStringLiteral("TIPO DO DOCUMENTO"), 1),
               documento,
               l.leading(columnText(participants_.value(col::PartNome)), QStringLiteral("NOME"), 50),
               l.leading(itemRuns(won), QStringLiteral("ITENS"), 50),
               l.money(total, QStringLiteral("VALOR"), 14),
               spaces(94)}));
}

// procedureProcess is set only for contracts found through a procedure; dispensation contracts
// pass nullopt and skip the comparison.
void ProcurementFile::writeContract(const SqlQuery& q, const std::optional<QString>& procedureProcess)
{
    const qint64 seq = f_.seq();
    const QString table = QStringLiteral("CONTRATOS");
    const QString readProcess = columnText(q.value(col::ContProcesso));
    LineFields l(f_, QStringLiteral("3"));
    const QString processo = l.text(readProcess, QStringLiteral("PROCESSO"), 30);
    const QString documento = l.text(without(columnText(q.value(col::ContDocumento)), kPunctuation),
                                     QStringLiteral("DOCUMENTO"), 14);
    const QString inicio = dateField(q.value(col::ContInicio));
    const QString fim = dateField(q.value(col::ContFim));
    const QString assinatura = dateField(q.value(col::ContAssinatura));
    const QString publicacao = dateField(q.value(col::ContPublicacao));

    if (isBlank(processo))
        log(3, seq, table, QStringLiteral("PROCESSO"));
    // The read process is trimmed but procedureProcess is compared as read. Example: "12/2014 "
    // against "12/2014" matches, while a procedure process with trailing spaces does not.
    if (procedureProcess && readProcess.trimmed() != *procedureProcess)
        log(3, seq, table,
            QStringLiteral("PROCESSO ") + readProcess + QStringLiteral(" DO CONTRATO DIFERENTE DO PROCESSO ")
                + *procedureProcess + QStringLiteral("  DA LICITAÇÃO "));
    if (isBlank(documento))
        log(3, seq, QStringLiteral("DESFOR"), QStringLiteral("DOCUMENTO"));
    if (isBlank(inicio))
        log(3, seq, table, QStringLiteral("INICIO DA VIGENCIA"));
    if (isBlank(fim))
        log(3, seq, table, QStringLiteral("FINAL DA VIGENCIA"));
    if (isBlank(assinatura))
        log(3, seq, table, QStringLiteral("DATA DA ASSINATURA"));
    if (isBlank(publicacao))
        log(3, seq, table, QStringLiteral("DATA DE PUBLICACAO"));

    line(fieldsInOrder({QStringLiteral("3"),
               c_.period.code,
               c_.year,
               documento,
               processo,
               spaces(1),
               l.text(columnText(q.value(col::ContContrato)), QStringLiteral("CONTRATO"), 30),
               l.money(q.value(col::ContValor), QStringLiteral("VALOR"), 14),
               inicio,
               fim,
               assinatura,
               publicacao,
               spaces(145)}));
}

// Each amendment takes its own sequence number, read before its line is written. Only the start
// and end dates are checked; the signing and publication dates are written unchecked.
void ProcurementFile::writeAmendments(const QVariant& contrato)
{
    const QString table = QStringLiteral("CONTRATOSADITAMENTO");
    amendments_.exec(amendmentQuery(contrato).values);
    while (amendments_.next()) {
        const qint64 seq = f_.seq();
        const QString inicio = dateField(amendments_.value(col::AmInicio));
        const QString fim = dateField(amendments_.value(col::AmFim));
        if (isBlank(inicio))
            log(4, seq, table, QStringLiteral("DATA INICIAL"));
        if (isBlank(fim))
            log(4, seq, table, QStringLiteral("DATA FINAL"));
        LineFields l(f_, QStringLiteral("4"));
        line(fieldsInOrder({QStringLiteral("4"),
                   c_.period.code,
                   c_.year,
                   l.text(columnText(amendments_.value(col::AmContrato)), QStringLiteral("CONTRATO"), 30),
                   spaces(1),
                   l.text(columnText(amendments_.value(col::AmAditivo)), QStringLiteral("ADITIVO"), 16),
                   l.leading(columnText(amendments_.value(col::AmObjeto)), QStringLiteral("OBJETO"), 145),
                   spaces(5),
                   QStringLiteral("00"),
                   l.money(amendments_.value(col::AmValor), QStringLiteral("VALOR"), 14),
                   inicio,
                   fim,
                   dateField(amendments_.value(col::AmAssinatura)),
                   dateField(amendments_.value(col::AmPublicacao)),
                   spaces(7)}));
    }
}

// The progress range is one step before the loop, one per procedure and one at the end.
void ProcurementFile::writeBody()
{
    const SqlText pq = procedureQuery(c_);
    SqlQuery procedures(c_.db, pq.text);
    procedures.exec(pq.values);
    p_.setFileRange(procedures.size() + 2);
    int done = 1;
    p_.setFileValue(done);
    p_.pump();

    // Each procedure's lines stay together: the procedure line, its participants, then each
    // contract followed by its amendments.
    while (procedures.next()) {
        writeProcedure(procedures);
        const QVariant numlic = procedures.value(col::Numlic);

        participants_.exec(participantQuery(numlic).values);
        while (participants_.next()) {
            // A participant whose supplier is not registered has no line: it is named instead.
            if (participants_.value(col::PartFornecedor).isNull()) {
                // Logged with sequence 0 and error 3 because no line is written for this
                // participant.
                log(2, 0, QStringLiteral("DESFOR"),
                    QStringLiteral("FORNECEDOR ") + columnText(participants_.value(col::PartCodif))
                        + QStringLiteral(" DO PARTICIPANTE DO PROCESSO ")
                        + columnText(participants_.value(col::PartProcesso))
                        + QStringLiteral(" - PARTICIPANTE FORA DO ARQUIVO"),
                    3);
                continue;
            }
            writeParticipant(numlic);
        }

        // The process is taken unformatted, so writeContract compares it with the contract's raw
        // process.
        const QString procedureProcess = columnText(procedures.value(col::Processo));
        contracts_.exec(contractQuery(c_, numlic).values);
        while (contracts_.next()) {
            writeContract(contracts_, procedureProcess);
            writeAmendments(contracts_.value(col::ContContrato));
        }

        p_.setFileValue(++done);
        p_.pump();
    }

    // Contracts by dispensation of procurement, of any entity.
    const SqlText dq = dispensationQuery(c_);
    // Dispensation contracts come after all procedures and do not advance the progress value.
    SqlQuery dispensations(c_.db, dq.text);
    dispensations.exec(dq.values);
    while (dispensations.next()) {
        writeContract(dispensations, std::nullopt);
        writeAmendments(dispensations.value(col::ContContrato));
    }

    // The final step brings the value to the range set before the loop.
    p_.setFileValue(++done);
}

} // namespace

// A new ProcurementFile per run prepares the four per-key statements against this run's database.
void PerLineProcurementWriter::writeBody(RunContext& c)
{
    ProcurementFile(c).writeBody();
}

// The sample keys only fill placeholders so the statements can be listed; the text does not depend
// on them.
QList<NamedSql> PerLineProcurementWriter::statements(const RunContext& c)
{
    const QVariant numlic = 7;
    return {
        {QStringLiteral("LIC procedures"), procedureQuery(c)},
        {QStringLiteral("LIC participants"), participantQuery(numlic)},
        {QStringLiteral("LIC items"), itemQuery(numlic, 100)},
        {QStringLiteral("LIC contracts"), contractQuery(c, numlic)},
        {QStringLiteral("LIC amendments"), amendmentQuery(QStringLiteral("CT-01/2014"))},
        {QStringLiteral("LIC dispensation contracts"), dispensationQuery(c)},
    };
}

} // namespace tcezq::reference
