// Writer TXTDPFBBAAS.
#include "generation/writers/ExpenseByFunctionWriter.h"

#include "generation/writers/GroupedAmounts.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "app/SqlText.h"
#include "generation/SubmissionFile.h"

#include <QList>


namespace tcezq {
namespace {

// One line of the file: function, sub-function and kind ("1" ordinary expense, "2"
// intra-budgetary expense, modality 91).
struct FunctionLine {
    QString funcao;
    QString subfuncao;
    QString tipo;
};

// The functions of the year's budget lines, then those of the carried-over
// commitments with the function and modality they had when issued. In the second
// part the commitment table is B and the budget-line table A. Ordered by all three
// columns so that the two kinds of a function always come in the same order.
SqlText listQuery(const RunContext& c)
{
    const ScopeCondition sc = c.scope();
    const ScopeCondition sca = c.scope(QStringLiteral("A"));
    SqlText s;
    s.add(QStringLiteral("SELECT  CAST(COALESCE(B.FUNCAO,'00') AS VARCHAR(2)) AS FUNCAO, "
                         "CAST(COALESCE(B.SUBFUNCAO,'000') AS VARCHAR(3)) AS SUBFUNCAO, "
                         "CAST (CASE WHEN B.MODALIDADE = '91' THEN '2' ELSE '1' END AS VARCHAR(1)) AS TIPO "
                         "FROM DESDIS B WHERE B.EXTRA = 'N' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("UNION "
                            "SELECT "
                            "CAST(COALESCE(SUBSTRING(B.CFPRO_ANT FROM 1 FOR 2),'00') AS VARCHAR(2)) AS FUNCAO, "
                            "CAST(COALESCE(SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3),'000') AS VARCHAR(3)) AS SUBFUNCAO, "
                            "CAST (CASE "
                            "WHEN SUBSTRING(B.CATEC_ANT FROM 5 FOR 2) = '91' THEN '2' "
                            "ELSE '1' END AS VARCHAR(1)) AS TIPO "
                            "FROM DESPES B "
                            "INNER JOIN DESDIS A ON A.FICHA = B.FICHA "
                            "WHERE SUBSTRING(A.BALCO FROM 1 FOR 4) = '3211' "
                            "AND A.EXTRA = 'S' "))
        .add(sca.sql, sca.values)
        .add(QStringLiteral("ORDER BY 1, 2, 3"));
    return s;
}

// A line's kind from a modality expression, as the list gives it: "2" for modality
// 91, "1" for every other and for none.
QString kindOf(const QString& modality)
{
    return QStringLiteral("CASE WHEN %1 = '91' THEN '2' ELSE '1' END").arg(modality);
}

// The year's amounts of every line, from one evaluation of DESPESA_NIVEL for the
// period, grouped by function, sub-function ("00" and "000" for a budget line
// without, as the list shows them) and kind. Columns: the three key parts, then the
// initial and updated appropriation, committed in the bimester and in the year,
// liquidated in the bimester and in the year.
SqlText amountQuery(const RunContext& c)
{
    const ScopeCondition sc = c.scope();
    SqlText s;
    s.add(QStringLiteral("SELECT COALESCE(B.FUNCAO,'00') AS FUNCAO, COALESCE(B.SUBFUNCAO,'000') AS SUBFUNCAO, ")
          + kindOf(QStringLiteral("B.MODALIDADE"))
          + QStringLiteral(" AS TIPO, "
                           "CAST(COALESCE(SUM(A.DOTAC),0) AS NUMERIC(18,2)) AS DOT_INICIAL, "
                           "CAST(COALESCE(SUM(A.DOTAC),0) + COALESCE(SUM(A.ALTDO),0) AS NUMERIC(18,2)) AS DOT_ATUAL, "
                           "CAST(COALESCE(SUM(A.EMPMES),0) AS NUMERIC(18,2)) AS EMP_BIM, "
                           "CAST(COALESCE(SUM(A.EMPATUAL),0) AS NUMERIC(18,2)) AS EMP_EXERC, "
                           "CAST(COALESCE(SUM(A.LIQMES),0) AS NUMERIC(18,2)) AS LIQ_BIM, "
                           "CAST(COALESCE(SUM(A.LIQATUAL),0) AS NUMERIC(18,2)) AS LIQ_EXERC "
                           "FROM DESPESA_NIVEL(?,?) A "),
          {c.period.firstDay, c.period.lastDay})
        .add(QStringLiteral("INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                            "AND B.EXTRA = 'N' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("GROUP BY 1, 2, 3"));
    return s;
}

// The unprocessed carried-over commitments grouped by their previous-year function,
// sub-function and kind (characters 5-6 of the previous-year nature): those without a
// liquidation dated before the exercise year. Columns: the three key parts, the sum.
SqlText carriedQuery(const RunContext& c)
{
    const ScopeCondition sch = c.scope(QStringLiteral("H"));
    SqlText s;
    s.add(QStringLiteral("SELECT SUBSTRING(Z.CFPRO_ANT FROM 1 FOR 2) AS FUNCAO, "
                         "SUBSTRING(Z.CFPRO_ANT FROM 4 FOR 3) AS SUBFUNCAO, ")
          + kindOf(QStringLiteral("SUBSTRING(Z.CATEC_ANT FROM 5 FOR 2)"))
          + QStringLiteral(" AS TIPO, "
                           "CAST(COALESCE(SUM(Z.VADEM),0) AS NUMERIC(18,2)) as rpnproc FROM DESPES Z "
                           "INNER JOIN DESDIS H ON H.FICHA = Z.FICHA "
                           "WHERE SUBSTRING(H.BALCO FROM 1 FOR 4) = '3211' "))
        .add(sch.sql, sch.values)
        .add(QStringLiteral("AND NOT EXISTS (SELECT 1 FROM VIEWLIQ L WHERE L.PKEMP = Z.PKEMP "
                            "AND EXTRACT(YEAR FROM L.DATAE) < (SELECT CADCLI.MEXER FROM CADCLI)) "
                            "GROUP BY 1, 2, 3"));
    return s;
}

} // namespace

void ExpenseByFunctionWriter::writeBody(RunContext& c)
{
    SubmissionFile& f = *c.file;
    Progress& p = *c.progress;

    QList<FunctionLine> list;
    {
        const SqlText q = listQuery(c);
        SqlQuery rows(c.db, q.text);
        rows.exec(q.values);
        while (rows.next())
            list.append({textOf(rows.value(0)), textOf(rows.value(1)), textOf(rows.value(2))});
    }
    // The list, the two amount reads, every line, the end.
    p.setFileRange(int(list.size()) + 4);
    int done = 1;
    p.setFileValue(done);
    p.pump();

    // The amounts of every line, each source read once.
    GroupedAmounts amounts;
    GroupedAmounts carried;
    {
        const SqlText q = amountQuery(c);
        SqlQuery rows(c.db, q.text);
        rows.exec(q.values);
        amounts.read(rows, 3, 6, [&p] { p.pump(); });
    }
    p.setFileValue(++done);
    p.pump();
    {
        const SqlText q = carriedQuery(c);
        SqlQuery rows(c.db, q.text);
        rows.exec(q.values);
        carried.read(rows, 3, 1, [&p] { p.pump(); });
    }
    p.setFileValue(++done);
    p.pump();

    for (const FunctionLine& line : list) {
        // A kind other than "2" is an ordinary line.
        const QString kind = line.tipo == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
        const QStringList keyOf{line.funcao, line.subfuncao, kind};

        Money dotInicial, dotAtual, empBim, empExerc, liqBim, liqExerc;
        if (const QList<Money>* a = amounts.find(keyOf)) {
            dotInicial = a->at(0);
            dotAtual = a->at(1);
            empBim = a->at(2);
            empExerc = a->at(3);
            liqBim = a->at(4);
            liqExerc = a->at(5);
        }
        const QList<Money>* r = carried.find(keyOf);
        const Money rpnproc = r ? r->at(0) : Money();

        // An empty function or sub-function code keeps its places and is logged.
        LineFields l(f, QStringLiteral("1"));
        f.writeLine(fieldsInOrder({QStringLiteral("1 "),
                   l.code(line.funcao, QStringLiteral("FUNCAO"), 2),
                   l.code(line.subfuncao, QStringLiteral("SUBFUNCAO"), 3),
                   QStringLiteral(" "),
                   l.money(dotInicial, QStringLiteral("DOTACAO INICIAL"), 14),
                   l.money(dotAtual, QStringLiteral("DOTACAO ATUALIZADA"), 14),
                   l.money(empBim, QStringLiteral("EMPENHADO NO BIMESTRE"), 14),
                   l.money(empExerc, QStringLiteral("EMPENHADO NO EXERCICIO"), 14),
                   l.money(liqBim, QStringLiteral("LIQUIDADO NO BIMESTRE"), 14),
                   l.money(liqExerc, QStringLiteral("LIQUIDADO NO EXERCICIO"), 14),
                   l.money(rpnproc, QStringLiteral("RESTOS A PAGAR NAO PROCESSADOS"), 14),
                   l.text(line.tipo, QStringLiteral("TIPO"), 1),
                   spaces(43),
                   f.seqField()}));
        p.setFileValue(++done);
        p.pump();
    }

    p.setFileValue(++done);
}

QList<NamedSql> ExpenseByFunctionWriter::statements(const RunContext& c)
{
    return {
        {QStringLiteral("DPF functions"), listQuery(c)},
        {QStringLiteral("DPF amounts"), amountQuery(c)},
        {QStringLiteral("DPF carried over"), carriedQuery(c)},
    };
}

} // namespace tcezq
