// The per-line reference writer (tests only).
#include "reference/PerLineAdvancesWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/ColumnText.h"

namespace tcezq::reference {
namespace {

// Column positions in the advance query's SELECT list, in the same order; advances.value() reads
// each column by this position, so a column added to or moved in the query must be added to or
// moved in this enum too.
enum AdvanceColumn {
    Processo, OrgaoBeneficiado, Objeto, FundamentacaoLegal, Nome, Cpf, Matricula, Cargo, DataConcessao, Empenho,
    ValorSuprimento
};
// Column positions in the accounting query's SELECT list, kept in the same order for the same
// reason.
enum AccountingColumn { AcProcesso, AcDataEntrega, AcValor, AcPrazo, AcSaldo, AcDataRecolhimento, AcDataPrestacao };

// The advances granted in the bimester, one row per commitment.
SqlText advanceQuery(const RunContext& c)
{
    // SqlText adds each text together with its bound values, so the scope's values are bound
    // before the two months and the year, matching the order of the placeholders.
    const ScopeCondition scope = c.scope();
    SqlText s;
    s.add(QStringLiteral(
              "SELECT A.PROC AS PROCESSO,T.NOME as ORGAO_BENEFICIADO,CAST(SUBSTRING(A.PRODU FROM 1 FOR 50) AS "
              "VARCHAR(50)) AS OBJETO,CAST('06' AS VARCHAR(2)) AS FUNDAMENTACAO_LEGAL,C.NOME AS NOME,C.INSMF as CPF,"
              "C.MATRICULA, C.CARGO, A.DATAE AS DATA_CONCESSAO,A.NEMPG AS EMPENHO,A.VADEM AS VALOR_SUPRIMENTO FROM "
              "DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN DESFOR C ON C.CODIF = A.CODIF INNER JOIN "
              "TABORGAO T ON T.PODER = B.PODER AND T.ORGAO = B.ORGAO WHERE A.TPEM = 'AD' AND B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND A.VADEM > 0 "))
        .add(QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) IN (?,?) "),
             {c.period.firstMonth.toInt(), c.period.secondMonth.toInt()})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? "), {c.year.toInt()});
    return s;
}

// The returns of advance `empenho` recorded so far, whatever their date, one row per
// return date; each with the date and the total of the advances of its process.
SqlText accountingQuery(const RunContext& c, const QVariant& empenho)
{
    // Here the budget line has the alias C.
    const ScopeCondition scope = c.scope(QStringLiteral("C"));
    // The empenho placeholder keeps the statement text the same for every advance; only the bound
    // value changes.
    SqlText s;
    s.add(QStringLiteral(
              "SELECT A.PROC AS PROCESSO,(SELECT FIRST 1 Z.DATAE FROM DESPES Z WHERE Z.proc = A.proc and Z.tpem = "
              "'AD') AS DATAENTREGA, (SELECT SUM(Z.VADEM) FROM DESPES Z WHERE Z.proc = A.proc and Z.tpem = 'AD') AS "
              "VALOR, CAST('30' AS VARCHAR(2)) AS PRAZO,SUM(A.VADEM) * -1 AS SALDO,A.DATAE AS DATARECOLHIMENTO,"
              "B.DTPRESTACAO AS DATAPRESTACAO FROM DESPES A LEFT JOIN DESPESAD B ON B.PKEMP = A.PKEMP INNER JOIN "
              "DESDIS C ON C.FICHA = A.FICHA WHERE C.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND A.TPEM = 'DA' "))
        .add(QStringLiteral("AND A.NEMPG = ? "), {empenho})
        .add(QStringLiteral("GROUP BY A.PROC, A.DATAE,B.DTPRESTACAO "));
    return s;
}

} // namespace

// Writes one type 1 line for each advance, each followed directly by the type 2 lines of that
// advance's returns.
void PerLineAdvancesWriter::writeBody(RunContext& c)
{
    SubmissionFile& f = *c.file;
    Progress& p = *c.progress;
    // Each line is given the file's sequence field at its end, and progress is pumped after every
    // line.
    const auto line = [&](const QString& body) {
        f.writeLine(body + f.seqField());
        p.pump();
    };

    const SqlText aq = advanceQuery(c);
    SqlQuery advances(c.db, aq.text);
    advances.exec(aq.values);
    // One progress step before the loop, one for each advance and one at the end. With 3 advances
    // the range is 5, and the values run 1, then 2, 3 and 4 in the loop, then 5 after it.
    p.setFileRange(advances.size() + 2);
    int done = 1;
    p.setFileValue(done);
    p.pump();

    // The accounting statement runs once per advance: prepared once.
    SqlQuery accounting(c.db, accountingQuery(c, QVariant()).text);

    while (advances.next()) {
        // Read before the line is written, so any problem logged below refers to the sequence
        // number this advance's type 1 line will get.
        const qint64 seq = f.seq();
        const QString empenho = columnText(advances.value(Empenho));
        LineFields l(f, QStringLiteral("1"));
        // The process and CPF are built before the line so that a blank one can be logged against
        // the advance's commitment number.
        const QString processo = l.text(columnText(advances.value(Processo)), QStringLiteral("PROCESSO"), 20);
        const QString cpf = l.text(without(columnText(advances.value(Cpf)), QStringLiteral(".-")), QStringLiteral("CPF"), 11);
        if (isBlank(processo))
            f.logProblem(1, seq, QStringLiteral("EMPENHO"), QStringLiteral("PROCESSO DO EMPENHO ") + empenho, 1);
        if (isBlank(cpf))
            f.logProblem(1, seq, QStringLiteral("FORNECEDOR"),
                       QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO ") + empenho, 1);
        // The type 1 line ends with 4 blanks after the supply value.
        line(fieldsInOrder({QStringLiteral("1"),
                   c.period.code,
                   c.year,
                   processo,
                   spaces(1),
                   l.text(columnText(advances.value(OrgaoBeneficiado)), QStringLiteral("ORGAO BENEFICIADO"), 50),
                   l.leading(columnText(advances.value(Objeto)), QStringLiteral("OBJETO"), 50),
                   columnText(advances.value(FundamentacaoLegal)),
                   l.text(columnText(advances.value(Nome)), QStringLiteral("NOME"), 50),
                   cpf,
                   l.text(columnText(advances.value(Matricula)), QStringLiteral("MATRICULA"), 20),
                   l.text(columnText(advances.value(Cargo)), QStringLiteral("CARGO"), 40),
                   l.text(columnText(advances.value(DataConcessao)), QStringLiteral("DATA DA CONCESSAO"), 10),
                   l.text(empenho, QStringLiteral("EMPENHO"), 12),
                   l.money(advances.value(ValorSuprimento), QStringLiteral("VALOR DO SUPRIMENTO"), 14),
                   spaces(4)}));

        // Only the values are taken from a fresh query build, since the text was prepared once
        // before the loop.
        accounting.exec(accountingQuery(c, advances.value(Empenho)).values);
        while (accounting.next()) {
            LineFields r(f, QStringLiteral("2"));
            const QString returnProcess = r.text(columnText(accounting.value(AcProcesso)), QStringLiteral("PROCESSO"), 20);
            // Here the sequence is read at the time of the check, which is also before this type 2
            // line is written.
            if (isBlank(returnProcess))
                f.logProblem(2, f.seq(), QStringLiteral("DESPES"), QStringLiteral("PROCESSO"), 1);
            line(fieldsInOrder({QStringLiteral("2"),
                       c.period.code,
                       c.year,
                       returnProcess,
                       spaces(1),
                       dateField(accounting.value(AcDataEntrega)),
                       r.text(columnText(accounting.value(AcPrazo)), QStringLiteral("PRAZO"), 10),
                       r.money(accounting.value(AcValor), QStringLiteral("VALOR"), 14),
                       r.money(accounting.value(AcSaldo), QStringLiteral("SALDO"), 14),
                       dateField(accounting.value(AcDataRecolhimento)),
                       dateField(accounting.value(AcDataPrestacao)),
                       spaces(134)}));
        }

        // The step for an advance counts only once its return lines are all written.
        p.setFileValue(++done);
        p.pump();
    }
    // The last step brings the value up to the range set before the loop.
    p.setFileValue(++done);
}

// Both statements the writer runs, with their bound values; the returns statement is bound here to
// the number 30 as its commitment.
QList<NamedSql> PerLineAdvancesWriter::statements(const RunContext& c)
{
    return {
        {QStringLiteral("SUP advances"), advanceQuery(c)},
        {QStringLiteral("SUP returns"), accountingQuery(c, 30)},
    };
}

} // namespace tcezq::reference
