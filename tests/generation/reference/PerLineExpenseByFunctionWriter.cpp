// The per-line reference writer (tests only).
#include "reference/PerLineExpenseByFunctionWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "app/SqlText.h"
#include "generation/SubmissionFile.h"

#include <QList>

#include <array>
#include <memory>

namespace tcezq::reference {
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

// The modality condition of a line's kind for a modality expression. Kind "1" takes
// every modality but 91, a budget line without modality included (the list puts it
// there).
QString modality(const QString& column, bool intra)
{
    return intra ? QStringLiteral("AND %1 = '91' ").arg(column)
                 : QStringLiteral("AND %1 IS DISTINCT FROM '91' ").arg(column);
}

// The year's amounts of one line; the function and sub-function values follow. They
// are matched as the list shows them ("00" and "000" for a budget line without).
SqlText amountQuery(const RunContext& c, bool intra)
{
    const ScopeCondition sc = c.scope();
    SqlText s;
    s.add(QStringLiteral("SELECT CAST(COALESCE(SUM(A.DOTAC),0) AS NUMERIC(18,2)) AS DOT_INICIAL, "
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
        .add(modality(QStringLiteral("B.MODALIDADE"), intra))
        .add(QStringLiteral("AND COALESCE(B.FUNCAO,'00') = ? "
                            "AND COALESCE(B.SUBFUNCAO,'000') = ? "));
    return s;
}

// The unprocessed carried-over commitments of one line: those of its previous-year
// function, sub-function and modality (characters 5-6 of the previous-year nature)
// without a liquidation dated before the exercise year. Values: function,
// sub-function, scope (G), function, sub-function, scope (H).
QString carriedQuery(const RunContext& c, bool intra)
{
    return QStringLiteral("SELECT CAST(COALESCE(SUM(Z.VADEM),0) AS NUMERIC(18,2)) as rpnproc FROM DESPES Z "
                          "INNER JOIN DESDIS H ON H.FICHA = Z.FICHA WHERE Z.PKEMP NOT IN (SELECT VIEWLIQ.PKEMP FROM "
                          "VIEWLIQ                       INNER JOIN DESPES DES ON DES.PKEMP = VIEWLIQ.PKEMP "
                          "                      INNER JOIN DESDIS G ON G.FICHA = DES.FICHA "
                          "                      WHERE SUBSTRING(DES.CFPRO_ANT FROM 1 FOR 2) =? "
                          "                      AND SUBSTRING(DES.CFPRO_ANT FROM 4 FOR 3) =? ")
           + c.scope(QStringLiteral("G")).sql
           + QStringLiteral("                      AND SUBSTRING(G.BALCO FROM 1 FOR 4) = '3211' ")
           + modality(QStringLiteral("SUBSTRING(DES.CATEC_ANT FROM 5 FOR 2)"), intra)
           + QStringLiteral("                      AND EXTRACT(YEAR FROM VIEWLIQ.DATAE) < (SELECT CADCLI.MEXER FROM "
                            "CADCLI)) "
                            "AND SUBSTRING(H.BALCO FROM 1 FOR 4) = '3211' "
                            "AND SUBSTRING(Z.CFPRO_ANT FROM 1 FOR 2) =? "
                            "AND SUBSTRING(Z.CFPRO_ANT FROM 4 FOR 3) =? ")
           + c.scope(QStringLiteral("H")).sql + modality(QStringLiteral("SUBSTRING(Z.CATEC_ANT FROM 5 FOR 2)"), intra);
}

// The two statements of one kind of line, prepared the first time a line of that
// kind comes and executed again for every further one.
struct KindStatements {
    SqlText amountSql;
    std::unique_ptr<SqlQuery> amounts;
    std::unique_ptr<SqlQuery> carried;
};

} // namespace

void PerLineExpenseByFunctionWriter::writeBody(RunContext& c)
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
    p.setFileRange(int(list.size()) + 2);
    int done = 1;
    p.setFileValue(done);
    p.pump();

    const QVariantList scg = c.scope(QStringLiteral("G")).values;
    const QVariantList sch = c.scope(QStringLiteral("H")).values;
    std::array<KindStatements, 2> kinds; // [0] ordinary, [1] modality 91

    for (const FunctionLine& line : list) {
        const bool intra = line.tipo == QLatin1String("2");
        KindStatements& k = kinds[intra ? 1 : 0];
        if (!k.amounts) {
            k.amountSql = amountQuery(c, intra);
            k.amounts = std::make_unique<SqlQuery>(c.db, k.amountSql.text);
            k.carried = std::make_unique<SqlQuery>(c.db, carriedQuery(c, intra));
        }

        k.amounts->exec(k.amountSql.values + QVariantList{line.funcao, line.subfuncao});
        Money dotInicial, dotAtual, empBim, empExerc, liqBim, liqExerc;
        if (k.amounts->next()) {
            dotInicial = Money::fromVariant(k.amounts->value(0));
            dotAtual = Money::fromVariant(k.amounts->value(1));
            empBim = Money::fromVariant(k.amounts->value(2));
            empExerc = Money::fromVariant(k.amounts->value(3));
            liqBim = Money::fromVariant(k.amounts->value(4));
            liqExerc = Money::fromVariant(k.amounts->value(5));
        }

        k.carried->exec(QVariantList{line.funcao, line.subfuncao} + scg + QVariantList{line.funcao, line.subfuncao}
                        + sch);
        const Money rpnproc = k.carried->next() ? Money::fromVariant(k.carried->value(0)) : Money();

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

QList<NamedSql> PerLineExpenseByFunctionWriter::statements(const RunContext& c)
{
    const QVariantList fs{QStringLiteral("12"), QStringLiteral("361")};
    const QVariantList scg = c.scope(QStringLiteral("G")).values;
    const QVariantList sch = c.scope(QStringLiteral("H")).values;
    QList<NamedSql> list{{QStringLiteral("DPF functions"), listQuery(c)}};
    for (const bool intra : {false, true}) {
        const QString kind = intra ? QStringLiteral(", modality 91") : QString();
        SqlText amounts = amountQuery(c, intra);
        amounts.values += fs;
        list.append({QStringLiteral("DPF amounts") + kind, amounts});
        list.append({QStringLiteral("DPF carried over") + kind, {carriedQuery(c, intra), fs + scg + fs + sch}});
    }
    return list;
}

} // namespace tcezq::reference
