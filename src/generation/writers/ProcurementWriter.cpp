// Writer TXTLICBBAA.
#include "generation/writers/ProcurementWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "generation/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/ColumnText.h"
#include "generation/writers/ItemRuns.h"
#include "generation/writers/ProcurementQueries.h"

#include <optional>
#include <utility>

namespace tcezq {
namespace {

using namespace procurement;

const QString kPunctuation = QStringLiteral(".-/");

class ProcurementFile {
public:
    ProcurementFile(RunContext& c, QString key)
        : c_(c), f_(*c.file), p_(*c.progress), key_(std::move(key)),
          participants_(c.db, participantQuery({}).text), items_(c.db, itemQuery({}, {}).text),
          contracts_(c.db, contractQuery(c, {}).text), amendments_(c.db, amendmentQuery({}).text)
    {
    }
    void writeBody();

private:
    void writeProcedure(const SqlQuery& q);
    void writeParticipant(const QVariant& numlic);
    // A contract line; procedureProcess is the process of the procedure the contract
    // belongs to, or nothing for a dispensation contract.
    void writeContract(const SqlQuery& q, const std::optional<QString>& procedureProcess);
    void writeAmendments(const QVariant& contrato);
    QString supplierKind(const QVariant& codtip, const QVariant& codif, qint64 seq);
    void log(int reg, qint64 seq, const QString& tabela, const QString& campo, int erro = 1)
    {
        f_.Log_erro(key_, reg, seq, tabela, campo, erro);
    }
    void line(const QString& body);

    RunContext& c_;
    SubmissionFile& f_;
    Progress& p_;
    QString key_;
    // The statements run per procedure, participant and contract, prepared once and
    // executed with the values of each key.
    SqlQuery participants_, items_, contracts_, amendments_;
};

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
    const QString processo = l.text(columnText(q.value(col::Processo)), QStringLiteral("PROCESSO"), 30);
    const QString emissao = dateField(q.value(col::DataEmissao));
    const QString publicacao = dateField(q.value(col::DataPublicacao));
    if (isBlank(processo))
        log(1, seq, table, QStringLiteral("PROCESSO"));
    if (isBlank(emissao))
        log(1, seq, table, QStringLiteral("DATA DE EMISSAO DO ATO"));
    if (isBlank(publicacao))
        log(1, seq, table, QStringLiteral("DATA DE PUBLICAÇÃO"));

    line(fieldsInOrder({QStringLiteral("1"),
               c_.bim,
               c_.ano,
               processo,
               Vazio(1),
               l.text(columnText(q.value(col::NumLicitacao)), QStringLiteral("NUMERO DA LICITACAO"), 30),
               l.leading(columnText(q.value(col::Objeto)), QStringLiteral("OBJETO"), 145),
               Vazio(5),
               l.text(columnText(q.value(col::Modalidade)), QStringLiteral("MODALIDADE"), 2),
               l.text(columnText(q.value(col::Fundamento)), QStringLiteral("FUNDAMENTO"), 2),
               emissao,
               publicacao,
               l.text(columnText(q.value(col::Recibo)), QStringLiteral("RECIBO"), 11),
               l.money(q.value(col::Valor), QStringLiteral("VALOR"), 14),
               Vazio(1),
               Vazio(13)}));
}

// The supplier kind code as a number ("01" gives "1", none gives "0"). A code that is
// not a whole number is logged and written from its digits.
QString ProcurementFile::supplierKind(const QVariant& codtip, const QVariant& codif, qint64 seq)
{
    const QString code = columnText(codtip).trimmed();
    if (code.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const int kind = code.toInt(&ok);
    if (ok)
        return QString::number(kind);
    log(2, seq, QStringLiteral("DESFOR"),
        QStringLiteral("TIPO DO DOCUMENTO ") + code + QStringLiteral(" DO PARTICIPANTE ") + columnText(codif), 4);
    QString digits;
    for (const QChar ch : code)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits += ch;
    return TamValor(digits, 1);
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

    QList<int> won;
    MoneySum total;
    items_.exec(itemQuery(numlic, codif).values);
    while (items_.next()) {
        won.append(items_.value(col::ItemNumber).toInt());
        total.add(Money::fromVariant(items_.value(col::ItemValor)));
    }

    line(fieldsInOrder({QStringLiteral("2"),
               c_.bim,
               c_.ano,
               processo,
               Vazio(1),
               l.digits(kind, QStringLiteral("TIPO DO DOCUMENTO"), 1),
               documento,
               l.leading(columnText(participants_.value(col::PartNome)), QStringLiteral("NOME"), 50),
               l.leading(itemRuns(won), QStringLiteral("ITENS"), 50),
               l.money(total, QStringLiteral("VALOR"), 14),
               Vazio(94)}));
}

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
               c_.bim,
               c_.ano,
               documento,
               processo,
               Vazio(1),
               l.text(columnText(q.value(col::ContContrato)), QStringLiteral("CONTRATO"), 30),
               l.money(q.value(col::ContValor), QStringLiteral("VALOR"), 14),
               inicio,
               fim,
               assinatura,
               publicacao,
               Vazio(145)}));
}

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
                   c_.bim,
                   c_.ano,
                   l.text(columnText(amendments_.value(col::AmContrato)), QStringLiteral("CONTRATO"), 30),
                   Vazio(1),
                   l.text(columnText(amendments_.value(col::AmAditivo)), QStringLiteral("ADITIVO"), 16),
                   l.leading(columnText(amendments_.value(col::AmObjeto)), QStringLiteral("OBJETO"), 145),
                   Vazio(5),
                   QStringLiteral("00"),
                   l.money(amendments_.value(col::AmValor), QStringLiteral("VALOR"), 14),
                   inicio,
                   fim,
                   dateField(amendments_.value(col::AmAssinatura)),
                   dateField(amendments_.value(col::AmPublicacao)),
                   Vazio(7)}));
    }
}

void ProcurementFile::writeBody()
{
    const SqlText pq = procedureQuery(c_);
    SqlQuery procedures(c_.db, pq.text);
    procedures.exec(pq.values);
    p_.setFileRange(procedures.size() + 2);
    int done = 1;
    p_.setFileValue(done);
    p_.pump();

    while (procedures.next()) {
        writeProcedure(procedures);
        const QVariant numlic = procedures.value(col::Numlic);

        participants_.exec(participantQuery(numlic).values);
        while (participants_.next()) {
            // A participant whose supplier is not registered has no line: it is named instead.
            if (participants_.value(col::PartFornecedor).isNull()) {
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
    SqlQuery dispensations(c_.db, dq.text);
    dispensations.exec(dq.values);
    while (dispensations.next()) {
        writeContract(dispensations, std::nullopt);
        writeAmendments(dispensations.value(col::ContContrato));
    }

    p_.setFileValue(++done);
}

} // namespace

void ProcurementWriter::writeBody(RunContext& c, const QString& key)
{
    ProcurementFile(c, key).writeBody();
}

QList<NamedSql> ProcurementWriter::statements(const RunContext& c)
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

} // namespace tcezq
