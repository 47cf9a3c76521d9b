// Writer TXTLICBBAA.
#include "generation/writers/ProcurementWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/ColumnText.h"
#include "generation/writers/ItemRuns.h"
#include "generation/writers/ProcurementQueries.h"
#include "generation/writers/RowCursor.h"

#include <optional>
#include <utility>

namespace tcezq {
namespace {

using namespace procurement;

// Writes the procurement body: a type 1 line per procedure, then a type 2 line per registered
// participant, a type 3 line per contract and a type 4 line per amendment, and after all
// procedures the dispensation contracts with theirs. Procedures are streamed from one query, while
// participants and contracts come from RowCursor objects opened beforehand. From the head of each
// cursor a procedure takes only the rows carrying its number and stops at the first other one, so
// the three queries must list procedures in the same order. Missing or mismatched values are
// logged with the sequence value read before the line, and the line is still written.
const QString kPunctuation = QStringLiteral(".-/");

// Holds the run's context, file and progress for one body write; each write method reads the
// current sequence value before building its line, and every problem logged for that line carries
// that value.
class ProcurementFile {
public:
    // c.file and c.progress are dereferenced here, so both must be set before the writer runs.
    ProcurementFile(RunContext& c) : c_(c), f_(*c.file), p_(*c.progress) {}
    void writeBody();

private:
    void writeProcedure(const SqlQuery& q);
    // The participants of procedure numlic: the rows of `rows` that belong to it.
    void writeParticipants(RowCursor& rows, qint64 numlic);
    // won holds the item numbers from the participant's rows in query order; total holds the sum
    // of their item values.
    void writeParticipant(const QVariantList& row, const QList<int>& won, const MoneySum& total);
    // The contracts at the head of `rows`, each followed by its amendments: those of
    // procedure numlic, or every one when numlic is nothing. procedureProcess is the
    // process of that procedure, or nothing for the dispensation contracts.
    void writeContracts(RowCursor& rows, std::optional<qint64> numlic, const std::optional<QString>& procedureProcess);
    // Writes one type 3 line; q is a copy of the contract's first row, and procedureProcess, when
    // given, is compared with the contract's process.
    void writeContract(const QVariantList& row, const std::optional<QString>& procedureProcess);
    void writeAmendment(const QVariantList& row);
    QString supplierKind(const QVariant& codtip, const QVariant& codif, qint64 seq);
    // Records a problem without stopping the file; erro defaults to 1, the code used for blank
    // fields throughout.
    void log(int reg, qint64 seq, const QString& tabela, const QString& campo, int erro = 1)
    {
        f_.logProblem(reg, seq, tabela, campo, erro);
    }
    // Every line goes through here, so each ends with the file's sequence field and gives Progress
    // one pump.
    void line(const QString& body);

    RunContext& c_;
    // f_ and p_ are references taken from c's pointers at construction, so they stay bound to the
    // same file and progress object for the whole write.
    SubmissionFile& f_;
    Progress& p_;
};

// Two values of a key column: the same number, or both missing.
bool sameKey(const QVariant& a, const QVariant& b)
{
    // A missing value equals only another missing one; without this, toLongLong would turn a null
    // into 0 and match a real key of 0.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a.toLongLong() == b.toLongLong();
}

void ProcurementFile::line(const QString& body)
{
    f_.writeLine(body + f_.seqField());
    p_.pump();
}

void ProcurementFile::writeProcedure(const SqlQuery& q)
{
    // Read once, before the line is written, and passed to each log call of this record.
    const qint64 seq = f_.seq();
    const QString table = QStringLiteral("CADLIC");
    // Field formatter for record type 1; each text, leading or money call gets the value, the
    // field's name and its width.
    LineFields l(f_, QStringLiteral("1"));
    const QString processo = l.text(columnText(q.value(col::Processo)), QStringLiteral("PROCESSO"), 30);
    const QString emissao = dateField(q.value(col::DataEmissao));
    const QString publicacao = dateField(q.value(col::DataPublicacao));
    // The checks run on the formatted values, so a value is tested as it will appear in the line.
    if (isBlank(processo))
        log(1, seq, table, QStringLiteral("PROCESSO"));
    if (isBlank(emissao))
        log(1, seq, table, QStringLiteral("DATA DE EMISSAO DO ATO"));
    if (isBlank(publicacao))
        log(1, seq, table, QStringLiteral("DATA DE PUBLICAÇÃO"));

    // The order and widths of these fields are the fixed type 1 layout: process 30, procedure
    // number 30, object 145, modality 2, basis 2, two dates, receipt 11 and value 14, with blank
    // fillers between them.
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
    // The code is trimmed first, so a code made only of spaces counts as none and returns "0".
    const QString code = columnText(codtip).trimmed();
    if (code.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    // toInt parses the whole string, so "01" gives 1 and is written "1", while "1A" fails and goes
    // to the log below.
    const int kind = code.toInt(&ok);
    if (ok)
        return QString::number(kind);
    // Logged for record 2 with code 4 against DESFOR, naming both the code and the participant.
    log(2, seq, QStringLiteral("DESFOR"),
        QStringLiteral("TIPO DO DOCUMENTO ") + code + QStringLiteral(" DO PARTICIPANTE ") + columnText(codif), 4);
    // Keeps only ASCII digits: "1A" gives "1", and a code with no digit at all passes an empty
    // string to fitNumber.
    QString digits;
    for (const QChar ch : code)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits += ch;
    return fitNumber(digits, 1);
}

void ProcurementFile::writeParticipants(RowCursor& rows, qint64 numlic)
{
    // Stops at the first row of another procedure without taking it, so that row stays current for
    // the next procedure's call.
    while (const QVariantList* r = rows.row()) {
        if (r->at(col::PartNumlic).toLongLong() != numlic)
            return;
        // Copied because take() replaces the row that r points at.
        const QVariantList participant = *r;
        QList<int> won;
        MoneySum total;
        // Takes the consecutive rows of this procedure and participant, one per item. The first
        // row always matches itself, so each pass takes at least one row. Rows of the same
        // participant must be adjacent, or the participant gets more than one line.
        for (; r && r->at(col::PartNumlic).toLongLong() == numlic
               && sameKey(r->at(col::PartCodif), participant[col::PartCodif]);
             rows.take(), r = rows.row()) {
            // A row with no item adds nothing to won or total, but it is still taken.
            if (r->at(col::PartItem).isNull())
                continue; // no item won
            won.append(r->at(col::PartItem).toInt());
            total.add(Money::fromVariant(r->at(col::PartItemValor)));
        }
        // A participant whose supplier is not registered has no line: it is named instead.
        if (participant[col::PartFornecedor].isNull()) {
            log(2, 0, QStringLiteral("DESFOR"),
                QStringLiteral("FORNECEDOR ") + columnText(participant[col::PartCodif])
                    + QStringLiteral(" DO PARTICIPANTE DO PROCESSO ") + columnText(participant[col::PartProcesso])
                    + QStringLiteral(" - PARTICIPANTE FORA DO ARQUIVO"),
                3);
            continue;
        }
        writeParticipant(participant, won, total);
    }
}

void ProcurementFile::writeParticipant(const QVariantList& row, const QList<int>& won, const MoneySum& total)
{
    // Read before supplierKind is called, because supplierKind may log with it.
    const qint64 seq = f_.seq();
    const QVariant codif = row[col::PartCodif];
    LineFields l(f_, QStringLiteral("2"));
    const QString processo = l.text(columnText(row[col::PartProcesso]), QStringLiteral("PROCESSO"), 30);
    // Strips '.', '-' and '/' before fitting to 14 characters: "123.456.789-01" becomes
    // "12345678901".
    const QString documento =
        l.text(without(columnText(row[col::PartDocumento]), kPunctuation), QStringLiteral("DOCUMENTO"), 14);
    if (isBlank(processo))
        log(2, seq, QStringLiteral("CADLIC"), QStringLiteral("PROCESSO"));
    if (isBlank(documento))
        log(2, seq, QStringLiteral("DESFOR"), QStringLiteral("DOCUMENTO"));
    const QString kind = supplierKind(row[col::PartTipoDoc], codif, seq);

    line(fieldsInOrder({QStringLiteral("2"),
               c_.period.code,
               c_.year,
               processo,
               spaces(1),
               l.digits(kind, QStringLiteral("TIPO DO DOCUMENTO"), 1),
               documento,
               l.leading(columnText(row[col::PartNome]), QStringLiteral("NOME"), 50),
               l.leading(itemRuns(won), QStringLiteral("ITENS"), 50),
               l.money(total, QStringLiteral("VALOR"), 14),
               spaces(94)}));
}

void ProcurementFile::writeContracts(RowCursor& rows, std::optional<qint64> numlic,
                                     const std::optional<QString>& procedureProcess)
{
    while (const QVariantList* r = rows.row()) {
        // Only a procedure's call stops at another procedure's row; with no numlic, every
        // remaining row is taken.
        if (numlic && r->at(col::ContNumlic).toLongLong() != *numlic)
            return;
        // Copied before its rows are taken, as in writeParticipants; the contract line is written
        // once, ahead of its amendments.
        const QVariantList contract = *r;
        writeContract(contract, procedureProcess);
        // A contract's rows are the consecutive ones with the same procedure number and the same
        // contract text; two missing numbers count as equal, as they are for dispensations. Each
        // row may carry one amendment.
        for (; r && sameKey(r->at(col::ContNumlic), contract[col::ContNumlic])
               && r->at(col::ContContrato).toString() == contract[col::ContContrato].toString();
             rows.take(), r = rows.row()) {
            // A contract without amendments still has one row, with null amendment columns, and
            // that row writes nothing more.
            if (!r->at(col::AmContrato).isNull())
                writeAmendment(*r);
        }
    }
}

void ProcurementFile::writeContract(const QVariantList& q, const std::optional<QString>& procedureProcess)
{
    const qint64 seq = f_.seq();
    const QString table = QStringLiteral("CONTRATOS");
    // Kept untrimmed for the message text; the comparison below trims it.
    const QString readProcess = columnText(q.at(col::ContProcesso));
    LineFields l(f_, QStringLiteral("3"));
    const QString processo = l.text(readProcess, QStringLiteral("PROCESSO"), 30);
    const QString documento = l.text(without(columnText(q.at(col::ContDocumento)), kPunctuation),
                                     QStringLiteral("DOCUMENTO"), 14);
    const QString inicio = dateField(q.at(col::ContInicio));
    const QString fim = dateField(q.at(col::ContFim));
    const QString assinatura = dateField(q.at(col::ContAssinatura));
    const QString publicacao = dateField(q.at(col::ContPublicacao));

    if (isBlank(processo))
        log(3, seq, table, QStringLiteral("PROCESSO"));
    // Only for contracts of a procedure; dispensations pass nothing and skip this check.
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

    // Unlike types 1 and 2, the document comes before the process in this record.
    line(fieldsInOrder({QStringLiteral("3"),
               c_.period.code,
               c_.year,
               documento,
               processo,
               spaces(1),
               l.text(columnText(q.at(col::ContContrato)), QStringLiteral("CONTRATO"), 30),
               l.money(q.at(col::ContValor), QStringLiteral("VALOR"), 14),
               inicio,
               fim,
               assinatura,
               publicacao,
               spaces(145)}));
}

void ProcurementFile::writeAmendment(const QVariantList& row)
{
    const QString table = QStringLiteral("CONTRATOSADITAMENTO");
    const qint64 seq = f_.seq();
    const QString inicio = dateField(row[col::AmInicio]);
    const QString fim = dateField(row[col::AmFim]);
    // Only the start and end dates are checked; the signature and publication dates are written as
    // read.
    if (isBlank(inicio))
        log(4, seq, table, QStringLiteral("DATA INICIAL"));
    if (isBlank(fim))
        log(4, seq, table, QStringLiteral("DATA FINAL"));
    LineFields l(f_, QStringLiteral("4"));
    line(fieldsInOrder({QStringLiteral("4"),
               c_.period.code,
               c_.year,
               l.text(columnText(row[col::AmContrato]), QStringLiteral("CONTRATO"), 30),
               spaces(1),
               l.text(columnText(row[col::AmAditivo]), QStringLiteral("ADITIVO"), 16),
               l.leading(columnText(row[col::AmObjeto]), QStringLiteral("OBJETO"), 145),
               spaces(5),
               QStringLiteral("00"),
               l.money(row[col::AmValor], QStringLiteral("VALOR"), 14),
               inicio,
               fim,
               dateField(row[col::AmAssinatura]),
               dateField(row[col::AmPublicacao]),
               spaces(7)}));
}

void ProcurementFile::writeBody()
{
    int total = 0;
    {
        // Counts procedures only to size the progress range; with no row, total stays 0.
        const SqlText nq = procedureCountQuery(c_);
        SqlQuery count(c_.db, nq.text);
        count.exec(nq.values);
        if (count.next())
            total = count.value(0).toInt();
    }
    // One step per procedure, plus one for the start and one for the end. With 10 procedures the
    // range is 12, the loop takes done from 1 to 11, and the last step reaches 12.
    p_.setFileRange(total + 2);
    int done = 1;
    p_.setFileValue(done);
    p_.pump();

    // The participants and the contracts of all the procedures, read once, in the
    // order of the procedures.
    RowCursor participants(c_.db, participantQuery(c_));
    // Both cursors execute and read their first row here, before the procedure query runs.
    RowCursor contracts(c_.db, contractQuery(c_));

    const SqlText pq = procedureQuery(c_);
    SqlQuery procedures(c_.db, pq.text);
    // Set before exec, as RowCursor does for its own queries.
    procedures.streamRows();
    procedures.exec(pq.values);
    while (procedures.next()) {
        writeProcedure(procedures);
        // Read after writeProcedure, from the same current row.
        const qint64 numlic = procedures.value(col::Numlic).toLongLong();
        writeParticipants(participants, numlic);
        // The procedure's process is passed as the value that each of its contracts' processes
        // must match.
        writeContracts(contracts, numlic, columnText(procedures.value(col::Processo)));
        p_.setFileValue(++done);
        p_.pump();
    }

    // Contracts by dispensation of procurement, of any entity.
    RowCursor dispensations(c_.db, dispensationQuery(c_));
    // No number and no process, so every dispensation row is taken and no process is compared.
    writeContracts(dispensations, std::nullopt, std::nullopt);

    // The last step, with no pump after it.
    p_.setFileValue(++done);
}

} // namespace

void ProcurementWriter::writeBody(RunContext& c)
{
    // A fresh ProcurementFile is built for each call, bound to this run's context.
    ProcurementFile(c).writeBody();
}

// The same five queries that writeBody builds from c, each with a name; nothing is executed here.
QList<NamedSql> ProcurementWriter::statements(const RunContext& c)
{
    return {
        {QStringLiteral("LIC procedure count"), procedureCountQuery(c)},
        {QStringLiteral("LIC procedures"), procedureQuery(c)},
        {QStringLiteral("LIC participants and items"), participantQuery(c)},
        {QStringLiteral("LIC contracts and amendments"), contractQuery(c)},
        {QStringLiteral("LIC dispensation contracts and amendments"), dispensationQuery(c)},
    };
}

} // namespace tcezq
