// Writer Anx21.
#include "generation/writers/AgreementsWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/ColumnText.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>
#include <utility>

namespace tcezq {
namespace {

// QString::arg treats the width of five as a minimum, so 7 gives "00007" and 123456 stays "123456"
// at six digits.
QString identifier(int id)
{
    return QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0'));
}

// The agreements are those signed in the bimester's months (the two values), of every
// entity and fund whatever the scope of the run.
SqlText agreementQuery(const RunContext& c)
{
    return {QStringLiteral(
                "select distinct a.processo as NumeroProcesso,        c.insmf as CNPJRecebedor,        a.numero as "
                "NomeRecebedor,        a.especif as Objeto,        a.foncodigo as FonteRecurso,        a.valor as "
                "ValorFonte,        a.data as InicioVigencia,        a.dtvenc as TerminoVigencia,        a.dtpub as "
                "DataPublicacao,        a.data as DataAssinatura from despes d inner join cadconv a on a.convenio = "
                "d.convenio inner join desfor c on c.codif = d.codif where extract(month from a.Data) in (?,?) "
                "order by a.processo "),
            {c.period.firstMonth, c.period.secondMonth}};
}

// The columns come back in a different order from the record "2" fields. Column 5 (DataRecSaldo)
// is written after column 6 (ValorExecutado). ValorExecutado and DataPrestContas both come from
// the settlement row with the earliest dtlan, and both are NULL when the agreement has none.
SqlText transferQuery(const RunContext& c)
{
    return {QStringLiteral(
                "SELECT distinct b.processo, b.conta, b.dtvenc as DataEntregaRecurso,         b.valor as "
                "ValorRepasse, b.balco, d.datae as DataRecSaldo, (select first 1 z.valor from cadconvquitado z where "
                "z.convenio = b.convenio order by z.dtlan) as ValorExecutado, (select first 1 z.dtlan from "
                "cadconvquitado z where z.convenio = b.convenio order by z.dtlan) as DataPrestContas FROM despes d "
                "inner join contratos a on a.Codigo = d.Contrato inner join cadconv b on b.Convenio = d.Convenio "
                "where extract(month from b.Data) in (?,?) order by b.processo"),
            {c.period.firstMonth, c.period.secondMonth}};
}

// An amendment is listed once however many commitments pay its contract.
SqlText amendmentQuery(const RunContext& c)
{
    // Column 7 (dtpubl) has no alias, so the writer reads it by position only. The month filter is
    // on the agreement's date, not the amendment's.
    return {QStringLiteral(
                "select distinct b.processo as \"NumeroContrato\", a.termo as \"NumeroTermo\", a.descricao as \"Objeto\", "
                "a.valor as \"ValorAditivo\", c.vigeni as \"VigIni\", c.vigenf as \"VigFim\", c.dtassi as "
                "\"DataAssinatura\", c.dtpubl from despes d inner join contratos c on c.codigo = d.contrato inner "
                "join contratosaditamento a on a.contrato = c.codigo inner join cadconv b on b.Convenio = d.Convenio "
                "where extract(month from b.Data) in (?,?)  order by b.processo"),
            {c.period.firstMonth, c.period.secondMonth}};
}

// The agreements of the bimester's months that have commitments, none of them with a
// registered supplier: the agreement query, which takes the receiver's tax number from
// the supplier, leaves them out. The commitments are read once, grouped by agreement
// (a look-up per agreement would read them all again for each one).
SqlText leftOutAgreementQuery(const RunContext& c)
{
    // com_fornecedor is the largest of 0 or 1 over an agreement's commitments, so an agreement
    // with one commitment of a known supplier and one without gets 1 and is not listed.
    return {QStringLiteral(
                "select a.processo from cadconv a inner join (select d.convenio, "
                "max(case when c.codif is null then 0 else 1 end) as com_fornecedor from despes d "
                "left join desfor c on c.codif = d.codif where d.convenio is not null group by d.convenio) g "
                "on g.convenio = a.convenio where extract(month from a.Data) in (?,?) and g.com_fornecedor = 0 "
                "order by a.processo "),
            {c.period.firstMonth, c.period.secondMonth}};
}

// The identifiers given to the agreement lines, by process number. A process number
// is kept in ten characters, so a longer one is known by its first ten.
class IdTable {
public:
    // Rows are appended in call order and duplicates are kept, so the earliest row added for a key
    // wins in find.
    void add(int id, const QString& processo) { rows_.append({processo.left(10), id}); }
    // The identifier of the first agreement line of the process; nothing when none.
    std::optional<int> find(const QString& processo) const
    {
        // A linear scan, so each look-up costs one pass over all agreement lines written so far.
        const QString key = processo.left(10);
        for (const auto& row : rows_)
            if (row.first == key)
                return row.second;
        return std::nullopt;
    }

private:
    // Each entry pairs a process number cut to ten characters with the identifier of its agreement
    // line.
    QList<std::pair<QString, int>> rows_;
};

// Writes one run of the annex. range_ grows by the row count of each query as it is opened, and
// done_ counts the lines written, so the progress range widens query by query while the value
// keeps climbing.
class AgreementsFile {
public:
    // c.file and c.progress are dereferenced here, so both must be set before the writer runs. The
    // object holds references and must not outlive c.
    AgreementsFile(RunContext& c) : c_(c), f_(*c.file), p_(*c.progress) {}
    void writeBody();

private:
    void open(SqlQuery& q, const SqlText& s);
    void line(const QString& body);

    RunContext& c_;
    SubmissionFile& f_;
    Progress& p_;
    int range_ = 0;
    int done_ = 0;
};

// The range is raised before any row of this query is written, so the value never passes the
// range.
void AgreementsFile::open(SqlQuery& q, const SqlText& s)
{
    q.exec(s.values);
    range_ += q.size();
    p_.setFileRange(range_);
}

// Each line gets the file's sequence field at its end. The progress value and the event pump are
// updated per line.
void AgreementsFile::line(const QString& body)
{
    f_.writeLine(body + f_.seqField());
    p_.setFileValue(++done_);
    p_.pump();
}

// The agreements must be written first: the transfer and amendment lines take their identifiers
// from the table that this pass fills.
void AgreementsFile::writeBody()
{
    // The year followed by the period code, written after the record type on every line.
    const QString lead = c_.year + c_.period.code;
    IdTable ids;

    const SqlText aq = agreementQuery(c_);
    SqlQuery agreements(c_.db, aq.text);
    open(agreements, aq);
    // n starts at 1 and goes up once per agreement row, so an agreement's identifier is its
    // position in process order.
    for (int n = 1; agreements.next(); ++n) {
        // For example, "12.345.678/0001-90" becomes "12345678000190", the fourteen digits the
        // field holds.
        QString cnpj = columnText(agreements.value(1));
        cnpj.remove(QLatin1Char('.'));
        cnpj.remove(QLatin1Char('/'));
        cnpj.remove(QLatin1Char('-'));
        const QString processo = columnText(agreements.value(0));
        LineFields l(f_, QStringLiteral("1"));
        // Column 9 (the signing date) is written before column 8 (the publication date). Columns 6
        // and 9 both read a.data, so the start date and the signing date are always equal. Each
        // thirty-blank field is followed by a fixed fourteen-zero field.
        line(fieldsInOrder({QStringLiteral("1"),
                   lead,
                   l.text(processo, QStringLiteral("PROCESSO"), 10),
                   l.text(cnpj, QStringLiteral("CNPJ"), 14),
                   l.text(columnText(agreements.value(2)), QStringLiteral("NOME DO RECEBEDOR"), 50),
                   l.text(columnText(agreements.value(3)), QStringLiteral("OBJETO"), 150),
                   l.text(columnText(agreements.value(4)), QStringLiteral("FONTE DE RECURSO"), 38),
                   l.money(agreements.value(5), QStringLiteral("VALOR DA FONTE"), 14),
                   spaces(30),
                   QStringLiteral("00000000000000"),
                   spaces(30),
                   QStringLiteral("00000000000000"),
                   dateField(agreements.value(6)),
                   dateField(agreements.value(7)),
                   dateField(agreements.value(9)),
                   dateField(agreements.value(8)),
                   spaces(9),
                   identifier(n)}));
        // The full process number is passed, and IdTable cuts it to the same ten characters the
        // field writes.
        ids.add(n, processo);
    }

    // A transfer or amendment whose process has no agreement line takes the running
    // identifier: it follows the last one found and goes up after each transfer.
    int id = 1;
    const SqlText tq = transferQuery(c_);
    SqlQuery transfers(c_.db, tq.text);
    open(transfers, tq);
    while (transfers.next()) {
        const QString processo = columnText(transfers.value(0));
        // Trace with agreements P1→1 and P2→2 and transfers P2, P2, X: the first P2 writes 2 and
        // id becomes 3. The second P2 finds 2 again, writes 2, and id becomes 3. X is not found,
        // so it writes 3 and id becomes 4.
        id = ids.find(processo).value_or(id);
        LineFields l(f_, QStringLiteral("2"));
        line(fieldsInOrder({QStringLiteral("2"),
                   lead,
                   l.text(processo, QStringLiteral("PROCESSO"), 10),
                   spaces(1),
                   l.text(columnText(transfers.value(1)), QStringLiteral("CONTA"), 51),
                   l.text(columnText(transfers.value(2)), QStringLiteral("DATA DE ENTREGA DO RECURSO"), 10),
                   l.money(transfers.value(3), QStringLiteral("VALOR DO REPASSE"), 14),
                   l.digits(columnText(transfers.value(4)), QStringLiteral("CONTA CONTABIL"), 14),
                   l.money(transfers.value(6), QStringLiteral("VALOR EXECUTADO"), 14),
                   l.text(columnText(transfers.value(5)), QStringLiteral("DATA DO RECOLHIMENTO DO SALDO"), 10),
                   dateField(transfers.value(7)),
                   spaces(9),
                   identifier(id)}));
        // Only transfers move the running identifier on. The amendments below start from wherever
        // the transfers left it.
        ++id;
    }

    const SqlText mq = amendmentQuery(c_);
    SqlQuery amendments(c_.db, mq.text);
    open(amendments, mq);
    while (amendments.next()) {
        const QString processo = columnText(amendments.value(0));
        // Nothing increments id in this loop, so consecutive amendments with no agreement line all
        // share one identifier.
        id = ids.find(processo).value_or(id);
        LineFields l(f_, QStringLiteral("3"));
        line(fieldsInOrder({QStringLiteral("3"),
                   lead,
                   l.text(processo, QStringLiteral("PROCESSO"), 10),
                   spaces(2),
                   l.text(columnText(amendments.value(1)), QStringLiteral("TERMO ADITIVO"), 20),
                   l.text(columnText(amendments.value(2)), QStringLiteral("OBJETO DO ADITIVO"), 150),
                   l.money(amendments.value(3), QStringLiteral("VALOR DO ADITIVO"), 14),
                   dateField(amendments.value(4)),
                   dateField(amendments.value(5)),
                   dateField(amendments.value(6)),
                   dateField(amendments.value(7)),
                   spaces(7),
                   identifier(id)}));
    }

    // Named so that no agreement goes missing unnoticed; they have no line.
    const SqlText lq = leftOutAgreementQuery(c_);
    SqlQuery leftOut(c_.db, lq.text);
    // Run without open(), so these rows add nothing to the progress range and write no lines.
    leftOut.exec(lq.values);
    // One problem entry per left-out agreement, naming its process number.
    while (leftOut.next())
        f_.logProblem(1, 0, QStringLiteral("DESFOR"),
                    QStringLiteral("FORNECEDOR DOS EMPENHOS DO CONVÊNIO ") + columnText(leftOut.value(0))
                        + QStringLiteral(" - CONVÊNIO FORA DO ARQUIVO"),
                    3);
}

} // namespace

// A fresh AgreementsFile per call, so the identifier table and the progress counters start empty
// on every run.
void AgreementsWriter::writeBody(RunContext& c)
{
    AgreementsFile(c).writeBody();
}

QList<NamedSql> AgreementsWriter::statements(const RunContext& c)
{
    // The same four builders writeBody uses, listed in the order it sends them.
    return {
        {QStringLiteral("A21 agreements"), agreementQuery(c)},
        {QStringLiteral("A21 transfers"), transferQuery(c)},
        {QStringLiteral("A21 amendments"), amendmentQuery(c)},
        {QStringLiteral("A21 agreements left out"), leftOutAgreementQuery(c)},
    };
}

} // namespace tcezq
