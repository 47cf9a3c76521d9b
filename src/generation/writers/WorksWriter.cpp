// Writer TXTOBRA.
#include "generation/writers/WorksWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/ColumnText.h"
#include "generation/writers/WorksQueries.h"

#include <QDate>
#include <QDateTime>

#include <utility>

namespace tcezq {
namespace {

using namespace works;

// The table named in log lines for the checked codes of a work.
const QString kWorkTable = QStringLiteral("TCEZQ_OBRA");

// Keeps ASCII digits only, in order: "12.345-6" gives "123456", "" and "abc" give "".
QString digitsOf(const QString& s)
{
    QString d;
    for (const QChar ch : s)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            d += ch;
    return d;
}

// " 42 " is whole once trimmed; "", "  " and "4a2" are not.
bool isWholeNumber(const QString& s)
{
    const QString t = s.trimmed();
    return !t.isEmpty() && digitsOf(t) == t;
}

// Writes the four sections of the works file into the run's file and moves the file progress bar
// one step per line written.
class WorksFile {
public:
    // Takes references to the run's file and progress, so both must be set and must outlive this
    // object.
    WorksFile(RunContext& c) : c_(c), f_(*c.file), p_(*c.progress) {}
    void writeBody();

private:
    // The section's query, run; its rows counted for the file bar.
    int startSection(SqlQuery& q, const SqlText& sql);
    void line(const QString& text);
    // A code kept as text in the registry (city, resource source, tax number) written as
    // a whole number of at least `width` digits. A value that is empty or not a whole
    // number is logged against the work or contract and written from its digits.
    QString registryNumber(LineFields& l, const QVariant& value, int width, int reg, const QString& table,
                           const QString& field, const QString& owner);

    // Each of these writes one line from the row q is on. Field order in the braced list is the
    // column order of the line.
    void writeWork(const SqlQuery& q);
    void writeContract(const SqlQuery& q);
    void writeFollowUp(const SqlQuery& q);
    void writeAmendment(const SqlQuery& q);

    RunContext& c_;
    SubmissionFile& f_;
    Progress& p_;
    // Lines accounted for so far, the header included. It is the value shown on the progress bar.
    int done_ = 0;
};

// Dates take no LineFields call and no field name. Their text is fitted to ten columns as it
// stands.
QString date(const QVariant& v)
{
    return fitText(columnText(v), 10);
}

// Executes with the statement's bound values and returns the row count, which writeBody sums for
// the bar's range.
int WorksFile::startSection(SqlQuery& q, const SqlText& sql)
{
    q.exec(sql.values);
    return q.size();
}

// Each line advances the bar by one and lets the progress display catch up through pump().
void WorksFile::line(const QString& text)
{
    f_.writeLine(text);
    p_.setFileValue(++done_);
    p_.pump();
}

// Bad input is logged and the line is still written. "12a3" logs reg, the current sequence, table,
// "CODCIDADE DA OBRA: 7" and 4, then writes "123" through l.digits.
QString WorksFile::registryNumber(LineFields& l, const QVariant& value, int width, int reg, const QString& table,
                                  const QString& field, const QString& owner)
{
    const QString t = columnText(value);
    if (!isWholeNumber(t))
        f_.logProblem(reg, f_.seq(), table, field + owner, 4);
    return l.digits(digitsOf(t), field, width);
}

// The four checked codes are computed before the line is assembled. Their log lines then come in
// field order, ahead of any LineFields messages for the same line.
void WorksFile::writeWork(const SqlQuery& q)
{
    LineFields l(f_, QStringLiteral("1"));
    // The checked codes first, one after the other, so that their log lines come in
    // the order of the fields.
    const QString owner = QStringLiteral(" DA OBRA: ") + columnText(q.value(QStringLiteral("IDOBRA")));
    // Binds record type 1 and the works table, so each call differs only in column, field name and
    // width.
    const auto number = [&](const QString& column, const QString& field, int width) {
        return registryNumber(l, q.value(column), width, 1, kWorkTable, field, owner);
    };
    const QString city = number(QStringLiteral("IDCIDADE"), QStringLiteral("CODCIDADE"), 6);
    const QString source1 = number(QStringLiteral("FONTE1"), QStringLiteral("FONTE1"), 3);
    const QString source2 = number(QStringLiteral("FONTE2"), QStringLiteral("FONTE2"), 3);
    const QString source3 = number(QStringLiteral("FONTE3"), QStringLiteral("FONTE3"), 3);
    // IDOBRA is trimmed before l.digits, so padding in the stored code does not count as
    // non-digits. The line ends with two blank fields of 10 and 1 columns.
    line(fieldsInOrder({QStringLiteral("1"),
               l.digits(columnText(q.value(QStringLiteral("IDOBRA"))).trimmed(), QStringLiteral("IDOBRA"), 6),
               l.text(columnText(q.value(QStringLiteral("OBRA"))), QStringLiteral("OBRA"), 150),
               l.text(columnText(q.value(QStringLiteral("OBJETIVO"))), QStringLiteral("OBJETIVO"), 50),
               l.text(columnText(q.value(QStringLiteral("LOCALIZACAO"))), QStringLiteral("LOCALIZACAO"), 50),
               city,
               source1,
               l.money(q.value(QStringLiteral("VLR_FONTE1")), QStringLiteral("VLR_FONTE1"), 14),
               source2,
               l.money(q.value(QStringLiteral("VLR_FONTE2")), QStringLiteral("VLR_FONTE2"), 14),
               source3,
               l.money(q.value(QStringLiteral("VLR_FONTE3")), QStringLiteral("VLR_FONTE3"), 14),
               l.money(q.value(QStringLiteral("VLRORCAMENTO")), QStringLiteral("VLRORCAMENTO"), 14),
               l.text(columnText(q.value(QStringLiteral("PROJETOEXISTENTE"))), QStringLiteral("PROJETOEXISTENTE"), 255),
               l.text(columnText(q.value(QStringLiteral("OBS"))), QStringLiteral("OBS"), 100),
               spaces(10),
               spaces(1)}));
}

// Here the CNPJ check runs inside the braced list. Elements of a braced list are evaluated left to
// right, so its log line follows those of the fields before it.
void WorksFile::writeContract(const SqlQuery& q)
{
    LineFields l(f_, QStringLiteral("2"));
    // Names both the contract and its work, because a contract's code alone does not say which
    // work it belongs to.
    const QString owner = QStringLiteral(" DO CONTRATO: ") + columnText(q.value(QStringLiteral("IDSERVICO")))
        + QStringLiteral(" DA OBRA: ") + columnText(q.value(QStringLiteral("IDOBRA")));
    line(fieldsInOrder({QStringLiteral("2"),
               l.digits(columnText(q.value(QStringLiteral("IDSERVICO"))).trimmed(), QStringLiteral("IDSERVICO"), 4),
               l.digits(columnText(q.value(QStringLiteral("IDOBRA"))).trimmed(), QStringLiteral("IDOBRA"), 6),
               l.text(columnText(q.value(QStringLiteral("SERVICO"))), QStringLiteral("SERVICO"), 255),
               l.text(columnText(q.value(QStringLiteral("PROCESSOLICITATORIO"))), QStringLiteral("PROCESSOLICITATORIO"), 10),
               l.text(columnText(q.value(QStringLiteral("EMPRESA"))), QStringLiteral("EMPRESA"), 50),
               registryNumber(l, q.value(QStringLiteral("CNPJ")), 14, 2, QStringLiteral("TCEZQ_CONTOBRA"), QStringLiteral("CNPJ"),
                           owner),
               l.text(columnText(q.value(QStringLiteral("NCONTRATO"))), QStringLiteral("NCONTRATO"), 50),
               l.money(q.value(QStringLiteral("VALORCONTRATO")), QStringLiteral("VALORCONTRATO"), 14),
               l.money(q.value(QStringLiteral("EXECUTADOEXERCICIO")), QStringLiteral("EXECUTADOEXERCICIO"), 14),
               l.money(q.value(QStringLiteral("AEXECUTAR")), QStringLiteral("AEXECUTAR"), 14),
               date(q.value(QStringLiteral("INICIOCONTRATO"))),
               date(q.value(QStringLiteral("FIMCONTRATO"))),
               l.text(columnText(q.value(QStringLiteral("ART"))), QStringLiteral("ART"), 50),
               l.money(q.value(QStringLiteral("ISS")), QStringLiteral("ISS"), 14),
               l.text(columnText(q.value(QStringLiteral("CMA"))), QStringLiteral("CMA"), 10),
               l.money(q.value(QStringLiteral("INSS")), QStringLiteral("INSS"), 14),
               l.text(columnText(q.value(QStringLiteral("FISCALCONTRATO"))), QStringLiteral("FISCALCONTRATO"), 255)}));
}

// Record 3 references its contract through IDSERVICO. SITOBRA is a single column.
void WorksFile::writeFollowUp(const SqlQuery& q)
{
    LineFields l(f_, QStringLiteral("3"));
    line(fieldsInOrder({QStringLiteral("3"),
               l.digits(columnText(q.value(QStringLiteral("IDACOMPANHAMENTO"))).trimmed(), QStringLiteral("IDACOMPANHAMENTO"), 4),
               l.digits(columnText(q.value(QStringLiteral("IDSERVICO"))).trimmed(), QStringLiteral("IDSERVICO"), 4),
               date(q.value(QStringLiteral("DATAEVENTO"))),
               l.text(columnText(q.value(QStringLiteral("RESPONSAVEIS"))), QStringLiteral("RESPONSAVEIS"), 255),
               l.text(columnText(q.value(QStringLiteral("SITOBRA"))), QStringLiteral("SITOBRA"), 1),
               l.text(columnText(q.value(QStringLiteral("JUSTIFICATIVA"))), QStringLiteral("JUSTIFICATIVA"), 255)}));
}

// Record 4, also tied to its contract by IDSERVICO, width 4.
void WorksFile::writeAmendment(const SqlQuery& q)
{
    LineFields l(f_, QStringLiteral("4"));
    line(fieldsInOrder({QStringLiteral("4"),
               l.digits(columnText(q.value(QStringLiteral("IDADITIVO"))).trimmed(), QStringLiteral("IDADITIVO"), 4),
               l.digits(columnText(q.value(QStringLiteral("IDSERVICO"))).trimmed(), QStringLiteral("IDSERVICO"), 4),
               l.text(columnText(q.value(QStringLiteral("NUMEROADITIVO"))), QStringLiteral("NUMEROADITIVO"), 10),
               date(q.value(QStringLiteral("DATAADITIVO"))),
               l.text(columnText(q.value(QStringLiteral("PRAZO"))), QStringLiteral("PRAZO"), 100),
               l.text(columnText(q.value(QStringLiteral("PRAZOADITADO"))), QStringLiteral("PRAZOADITADO"), 100),
               l.money(q.value(QStringLiteral("VALOR")), QStringLiteral("VALOR"), 14),
               l.money(q.value(QStringLiteral("VALORADITADO")), QStringLiteral("VALORADITADO"), 14),
               l.text(columnText(q.value(QStringLiteral("ART"))), QStringLiteral("ART"), 50),
               l.text(columnText(q.value(QStringLiteral("MOTIVO"))), QStringLiteral("MOTIVO"), 255)}));
}

// Sections are written whole, in the order 1, 2, 3, 4. The lines of different works are not
// interleaved.
void WorksFile::writeBody()
{
    // The four sections are read first, so that the file bar measures the whole file
    // (header, every line, trailer) rather than starting again with each section.
    const SqlText wq = workQuery(c_);
    SqlQuery worksRows(c_.db, wq.text);
    const SqlText cq = contractQuery(c_);
    SqlQuery contracts(c_.db, cq.text);
    const SqlText fq = followUpQuery(c_);
    SqlQuery events(c_.db, fq.text);
    const SqlText aq = amendmentQuery(c_);
    SqlQuery amendments(c_.db, aq.text);
    // Each query runs here, before any line is written. With 5 works, 7 contracts, 0 events and 2
    // amendments this gives 14 lines and a range of 16.
    const int lines = startSection(worksRows, wq) + startSection(contracts, cq) + startSection(events, fq)
        + startSection(amendments, aq);
    // The two extra steps are the header and the trailer.
    p_.setFileRange(lines + 2);
    // The header was written before this body.
    done_ = 1;
    p_.setFileValue(done_);

    // Each loop reads its query to the end before the next section starts.
    while (worksRows.next())
        writeWork(worksRows);
    while (contracts.next())
        writeContract(contracts);
    while (events.next())
        writeFollowUp(events);
    while (amendments.next())
        writeAmendment(amendments);
}

} // namespace

// A fresh WorksFile per call, so done_ starts over for each run.
void WorksWriter::writeBody(RunContext& c)
{
    WorksFile(c).writeBody();
}

// Built by the same functions that writeBody executes, so the listed text and values are the ones
// run.
QList<NamedSql> WorksWriter::statements(const RunContext& c)
{
    return {
        {QStringLiteral("OBRAS works"), workQuery(c)},
        {QStringLiteral("OBRAS contracts"), contractQuery(c)},
        {QStringLiteral("OBRAS follow-up events"), followUpQuery(c)},
        {QStringLiteral("OBRAS amendments"), amendmentQuery(c)},
    };
}

} // namespace tcezq
