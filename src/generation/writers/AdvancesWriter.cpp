// Writer TXTSUPBBAA.
#include "generation/writers/AdvancesWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/AdvancesByProcess.h"
#include "generation/writers/ColumnText.h"

#include <QHash>
#include <QList>

#include <algorithm>

namespace tcezq {
namespace {

enum AdvanceColumn {
    Processo, OrgaoBeneficiado, Objeto, FundamentacaoLegal, Nome, Cpf, Matricula, Cargo, DataConcessao, Empenho,
    ValorSuprimento
};
enum AccountingColumn { AcProcesso, AcPrazo, AcSaldo, AcDataRecolhimento, AcDataPrestacao, AcEmpenho };

// The advances granted in the bimester, one row per commitment.
SqlText advanceQuery(const RunContext& c)
{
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

// Every advance of the year, whatever its date and scope, read once for three things.
// Its process, date and amount: the date of the first advance of a process and the
// total of its advances go on each return of that process. No order: the rows come
// as the table keeps them, the order in which a look-up of one process meets them.
// Whether the advance query lists it (granted in the bimester, on a budget line of
// the scope, with its supplier and organ registered), for the progress bar; and, for
// one of the bimester it leaves out, why: the budget line does not exist (whatever
// the scope), or, within the scope, the supplier or the organ is not registered.
enum YearColumn {
    YrProcesso, YrData, YrValor, YrEmpenho, YrChave, YrNoBimestre, YrNoEscopo, YrSemFicha, YrSemFornecedor, YrSemOrgao
};
SqlText yearAdvancesQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    SqlText s;
    s.add(QStringLiteral("SELECT A.PROC, A.DATAE, A.VADEM, A.NEMPG, A.PKEMP, CASE WHEN A.VADEM > 0 AND "
                         "EXTRACT(MONTH FROM A.DATAE) IN (?,?) "),
          {c.period.firstMonth.toInt(), c.period.secondMonth.toInt()})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? THEN 1 ELSE 0 END AS NO_BIMESTRE, "), {c.year.toInt()})
        .add(QStringLiteral("CASE WHEN B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral(
            "THEN 1 ELSE 0 END AS NO_ESCOPO, CASE WHEN B.FICHA IS NULL THEN 1 ELSE 0 END AS SEM_FICHA, "
            "CASE WHEN C.CODIF IS NULL THEN 1 ELSE 0 END AS SEM_FORNECEDOR, "
            "CASE WHEN B.FICHA IS NOT NULL AND T.ORGAO IS NULL THEN 1 ELSE 0 END AS SEM_ORGAO FROM DESPES A "
            "LEFT JOIN DESDIS B ON B.FICHA = A.FICHA LEFT JOIN DESFOR C ON C.CODIF = A.CODIF "
            "LEFT JOIN TABORGAO T ON T.PODER = B.PODER AND T.ORGAO = B.ORGAO WHERE A.TPEM = 'AD'"));
    return s;
}

// An advance of the bimester the advance query leaves out, to be named in the log.
struct LeftOut {
    QVariant commitment;
    qint64 key = 0;
    bool noBudgetLine = false, noSupplier = false, noUnit = false;
};

// The order the log names them in: by number (a missing number first), then by key.
bool namedBefore(const LeftOut& a, const LeftOut& b)
{
    if (a.commitment.isNull() != b.commitment.isNull())
        return a.commitment.isNull();
    if (!a.commitment.isNull() && a.commitment.toLongLong() != b.commitment.toLongLong())
        return a.commitment.toLongLong() < b.commitment.toLongLong();
    return a.key < b.key;
}

// The returns recorded so far of the advances the advance query lists, whatever their
// date: one row per advance number (the last column), return process, date and
// accounting date. The date and the total of the advances of the return's process
// come from yearAdvancesQuery.
SqlText accountingQuery(const RunContext& c)
{
    // Here the budget line has the alias C; X and Y are the advance and its line.
    const ScopeCondition scope = c.scope(QStringLiteral("C"));
    const ScopeCondition advanceScope = c.scope(QStringLiteral("Y"));
    SqlText s;
    s.add(QStringLiteral(
              "SELECT A.PROC AS PROCESSO, CAST('30' AS VARCHAR(2)) AS PRAZO,SUM(A.VADEM) * -1 AS SALDO,A.DATAE AS "
              "DATARECOLHIMENTO,B.DTPRESTACAO AS DATAPRESTACAO, A.NEMPG AS EMPENHO FROM DESPES A LEFT JOIN DESPESAD B "
              "ON B.PKEMP = A.PKEMP INNER JOIN DESDIS C ON C.FICHA = A.FICHA WHERE C.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND A.TPEM = 'DA' "))
        .add(QStringLiteral("AND A.NEMPG IN (SELECT X.NEMPG FROM DESPES X INNER JOIN DESDIS Y ON Y.FICHA = X.FICHA "
                            "WHERE X.TPEM = 'AD' AND Y.EXTRA = 'N' "))
        .add(advanceScope.sql, advanceScope.values)
        .add(QStringLiteral("AND X.VADEM > 0 "))
        .add(QStringLiteral("AND EXTRACT(MONTH FROM X.DATAE) IN (?,?) "),
             {c.period.firstMonth.toInt(), c.period.secondMonth.toInt()})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM X.DATAE) = ?) "), {c.year.toInt()})
        .add(QStringLiteral("GROUP BY A.NEMPG, A.PROC, A.DATAE,B.DTPRESTACAO "
                            "ORDER BY A.NEMPG, A.PROC, A.DATAE,B.DTPRESTACAO "));
    return s;
}

} // namespace

void AdvancesWriter::writeBody(RunContext& c)
{
    SubmissionFile& f = *c.file;
    Progress& p = *c.progress;
    const auto line = [&](const QString& body) {
        f.writeLine(body + f.seqField());
        p.pump();
    };

    // The advances of the year: by process, how many the file lists, those it leaves out.
    AdvancesByProcess processes;
    int total = 0;
    QList<LeftOut> leftOut;
    {
        const SqlText yq = yearAdvancesQuery(c);
        SqlQuery rows(c.db, yq.text);
        rows.streamRows();
        rows.exec(yq.values);
        while (rows.next()) {
            processes.add(rows.value(YrProcesso), rows.value(YrData), rows.value(YrValor));
            const bool inBimester = rows.value(YrNoBimestre).toInt() == 1;
            const bool inScope = rows.value(YrNoEscopo).toInt() == 1;
            const LeftOut a{rows.value(YrEmpenho), rows.value(YrChave).toLongLong(),
                            rows.value(YrSemFicha).toInt() == 1, rows.value(YrSemFornecedor).toInt() == 1,
                            rows.value(YrSemOrgao).toInt() == 1};
            if (inBimester && inScope && !a.noSupplier && !a.noUnit)
                ++total;
            else if (inBimester && (a.noBudgetLine || (inScope && (a.noSupplier || a.noUnit))))
                leftOut.append(a);
            p.pump();
        }
    }
    std::sort(leftOut.begin(), leftOut.end(), namedBefore);
    p.setFileRange(total + 2);
    int done = 1;
    p.setFileValue(done);
    p.pump();

    // The returns of all the listed advances, read once and kept by advance number
    // (the returns of one bimester's advances), in the order of the grouping. The
    // advances come in the order the database joins them, which no ordering of the
    // returns can follow.
    QHash<qint64, QList<QVariantList>> returnsOf;
    {
        const SqlText rq = accountingQuery(c);
        SqlQuery rows(c.db, rq.text);
        rows.streamRows();
        rows.exec(rq.values);
        while (rows.next()) {
            QVariantList row;
            for (int i = 0; i <= AcEmpenho; ++i)
                row.append(rows.value(i));
            returnsOf[row[AcEmpenho].toLongLong()].append(row);
            p.pump();
        }
    }
    const QList<QVariantList> none;

    const SqlText aq = advanceQuery(c);
    SqlQuery advances(c.db, aq.text);
    advances.streamRows();
    advances.exec(aq.values);
    while (advances.next()) {
        const qint64 seq = f.seq();
        const QString commitment = columnText(advances.value(Empenho));
        LineFields l(f, QStringLiteral("1"));
        const QString processo = l.text(columnText(advances.value(Processo)), QStringLiteral("PROCESSO"), 20);
        const QString cpf = l.text(without(columnText(advances.value(Cpf)), QStringLiteral(".-")), QStringLiteral("CPF"), 11);
        if (isBlank(processo))
            f.logProblem(1, seq, QStringLiteral("EMPENHO"), QStringLiteral("PROCESSO DO EMPENHO ") + commitment, 1);
        if (isBlank(cpf))
            f.logProblem(1, seq, QStringLiteral("FORNECEDOR"),
                       QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO ") + commitment, 1);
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
                   l.text(commitment, QStringLiteral("EMPENHO"), 12),
                   l.money(advances.value(ValorSuprimento), QStringLiteral("VALOR DO SUPRIMENTO"), 14),
                   spaces(4)}));

        const QVariant number = advances.value(Empenho);
        const auto found = number.isNull() ? returnsOf.constEnd() : returnsOf.constFind(number.toLongLong());
        for (const QVariantList& ret : found == returnsOf.constEnd() ? none : found.value()) {
            LineFields r(f, QStringLiteral("2"));
            const AdvancesByProcess::Process* process = processes.find(ret[AcProcesso]);
            const QString returnProcess = r.text(columnText(ret[AcProcesso]), QStringLiteral("PROCESSO"), 20);
            if (isBlank(returnProcess))
                f.logProblem(2, f.seq(), QStringLiteral("DESPES"), QStringLiteral("PROCESSO"), 1);
            line(fieldsInOrder({QStringLiteral("2"),
                       c.period.code,
                       c.year,
                       returnProcess,
                       spaces(1),
                       dateField(process ? process->firstDate : QVariant()),
                       r.text(columnText(ret[AcPrazo]), QStringLiteral("PRAZO"), 10),
                       process ? r.money(process->total, QStringLiteral("VALOR"), 14)
                               : r.money(QVariant(), QStringLiteral("VALOR"), 14),
                       r.money(ret[AcSaldo], QStringLiteral("SALDO"), 14),
                       dateField(ret[AcDataRecolhimento]),
                       dateField(ret[AcDataPrestacao]),
                       spaces(134)}));
        }

        p.setFileValue(++done);
        p.pump();
    }

    // Advances that cannot be written are named, so that none goes missing unnoticed.
    // They have no line: their sequence is 0.
    for (const LeftOut& a : leftOut) {
        const QString commitment = columnText(a.commitment);
        const auto name = [&](bool flag, const QString& table, const QString& what) {
            if (flag)
                f.logProblem(1, 0, table, what + commitment + QStringLiteral(" - EMPENHO FORA DO ARQUIVO"), 3);
        };
        name(a.noBudgetLine, QStringLiteral("DESDIS"), QStringLiteral("FICHA DA DESPESA DO EMPENHO "));
        name(a.noSupplier, QStringLiteral("DESFOR"), QStringLiteral("FORNECEDOR DO EMPENHO "));
        name(a.noUnit, QStringLiteral("TABORGAO"), QStringLiteral("ÓRGÃO DO EMPENHO "));
    }
    p.setFileValue(++done);
}

QList<NamedSql> AdvancesWriter::statements(const RunContext& c)
{
    return {
        {QStringLiteral("SUP advances of the year"), yearAdvancesQuery(c)},
        {QStringLiteral("SUP returns"), accountingQuery(c)},
        {QStringLiteral("SUP advances"), advanceQuery(c)},
    };
}

} // namespace tcezq
