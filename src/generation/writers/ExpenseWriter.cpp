// Writer TXTDESBBAAS.
#include "generation/writers/ExpenseWriter.h"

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

// Table label shared by the five missing-classification problems logged for record 4 lines.
const QString kFicha = QStringLiteral("EMPENHO/FICHA");

// One budget classification of the list.
struct Classification {
    // The fields follow the column order of classificationQuery, and writeBody rebuilds them in
    // this order as the seven-part key for GroupedAmounts. That order must match the seven key
    // columns of amountQuery and carriedQuery, or no lookup will ever hit.
    QString catec;     // "c.g.mm.ee", "0.0.00.00" for a budget line without nature
    QString fonte;
    QString codlo;
    QString funcao;
    QString subfuncao;
    QString programa;
    QString projativ;
};

// The classifications of the year's budget lines, then those of the carried-over
// commitments (balance account group 3211, budget lines of the EXTRA kind) with the
// classification they had when issued.
SqlText classificationQuery(const ScopeCondition& sc)
{
    // UNION drops duplicate rows, so a classification found both in the year's budget lines and
    // among the carried-over commitments is listed once. The scope condition is appended after
    // each half's WHERE, with its values bound twice in text order. The carried half cuts
    // cfpro_ant by position: a value "10.301.0001.2001" gives function "10", sub-function "301",
    // program "0001" and action "2001". Its source falls back to the budget line's source when FRC
    // is NULL. ORDER BY 1 sorts the list by nature text.
    SqlText s;
    s.add(QStringLiteral("SELECT  CAST(SUBSTRING(COALESCE(B.CATEC,'0.0.00.00') FROM 1 FOR 9) AS VARCHAR(9)) AS CATEC, "
                         "B.foncodigo AS FONTERECURSO, B.codlo, B.funcao, B.subfuncao, B.programa, B.projativ "
                         "FROM DESDIS B WHERE B.EXTRA = 'N' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("UNION "
                            "SELECT "
                            "CAST(COALESCE(SUBSTRING(A.CATEC_ANT FROM 1 FOR 9),'0.0.00.00') AS VARCHAR(9)) AS CATEC, "
                            "coalesce(a.FRC,B.foncodigo) AS FONTERECURSO, "
                            "A.codlo_ant AS CODLO, "
                            "CAST(SUBSTRING(A.cfpro_ant FROM 1 FOR 2) AS VARCHAR(2)) AS FUNCAO, "
                            "CAST(SUBSTRING(A.cfpro_ant FROM 4 FOR 3) AS VARCHAR(3)) AS subfuncao, "
                            "CAST(SUBSTRING(A.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)) AS PROGRAMA, "
                            "CAST(SUBSTRING(A.cfpro_ant FROM 13 FOR 4) AS VARCHAR(4)) AS PROJATIV "
                            "FROM DESPES A "
                            "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                            "WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' "
                            "AND B.EXTRA = 'S' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("ORDER BY 1"));
    return s;
}

// The programs of the year's budget lines and of the budget lines the carried-over
// commitments sit on; then the programs the carried-over commitments had when issued
// (characters 8-11 of the previous-year functional code), which their action and
// expense lines name. Each program once, in code order.
SqlText programQuery(const ScopeCondition& sc)
{
    // The inner joins with tabprograma leave out any program that has no row there. The third part
    // falls back to B.PROGRAMA when cfpro_ant is NULL.
    SqlText s;
    s.add(QStringLiteral("SELECT distinct     B.programa, tabprograma.nome FROM DESDIS B "
                         "    inner join tabprograma on tabprograma.programa = B.programa "
                         "    WHERE B.EXTRA = 'N' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("UNION "
                            "SELECT distinct "
                            "    B.programa, tabprograma.nome FROM DESPES A "
                            "    INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                            "    inner join tabprograma on tabprograma.programa = B.programa "
                            "    WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' "
                            "    AND B.EXTRA = 'S' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("UNION "
                            "SELECT distinct "
                            "    COALESCE(CAST(SUBSTRING(A.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)), B.PROGRAMA), "
                            "    tabprograma.nome FROM DESPES A "
                            "    INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                            "    inner join tabprograma on tabprograma.programa = "
                            "COALESCE(CAST(SUBSTRING(A.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)), B.PROGRAMA) "
                            "    WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' "
                            "    AND B.EXTRA = 'S' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("    ORDER BY 1; "));
    return s;
}

SqlText actionQuery(const ScopeCondition& sc)
{
    // Each row carries its program so record 2 can name both codes. DISTINCT works on the whole
    // row, so an action under two programs gives two lines. The carried half takes the action from
    // cfpro_ant, falling back to the budget line's action, and takes the program from cfpro_ant
    // characters 8-11 only.
    SqlText s;
    s.add(QStringLiteral("SELECT distinct     B.Projativ, c.nome, B.PROGRAMA FROM DESDIS B "
                         "    inner join TabProjAtiv c on c.projativ = B.projativ "
                         "    WHERE B.EXTRA = 'N' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral(
            "UNION "
            "SELECT distinct "
            "    COALESCE(CAST(SUBSTRING(A.cfpro_ant FROM 13 FOR 4) AS VARCHAR(4)), B.PROJATIV), "
            "    c.nome, CAST(SUBSTRING(A.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)) AS PROGRAMA "
            " FROM DESPES A "
            "    INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
            "    inner join TabProjativ c on c.Projativ = COALESCE(CAST(SUBSTRING(A.cfpro_ant FROM 13 FOR 4) AS "
            "VARCHAR(4)), B.PROJATIV) "
            "    WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' "
            "    AND B.EXTRA = 'S' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("    ORDER BY 1; "));
    return s;
}

SqlText unitQuery(const ScopeCondition& sc)
{
    // The year's half builds the unit code by joining poder, orgao and unidade. The carried half
    // matches tabunidade on that same joined text against codlo_ant, so a codlo_ant in any other
    // form finds no name and is left out.
    SqlText s;
    s.add(QStringLiteral("SELECT distinct B.poder||B.orgao||B.unidade as Unidade, c.nome FROM DESDIS B "
                         "inner join tabunidade c on c.poder = b.poder and c.orgao = b.orgao and c.unidade = B.unidade "
                         "WHERE B.EXTRA = 'N' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral(" "
                            "UNION "
                            " "
                            "SELECT distinct a.codlo_ant as Unidade, c.nome "
                            "FROM DESPES A "
                            "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                            "inner join tabunidade c on c.poder||c.orgao||c.unidade = a.codlo_ant "
                            "WHERE "
                            "SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' "
                            "AND B.EXTRA = 'S' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("ORDER BY 1 "));
    return s;
}

// The year's amounts of every classification of the year's budget lines, from one
// evaluation of DESPESA_NIVEL for the period, grouped by the classification's key as
// the list shows it (a budget line without nature under "0.0.00.00"). Columns: the
// seven key parts, then the initial and updated appropriation, committed in the
// bimester and in the year, liquidated in the bimester and in the year.
SqlText amountQuery(const RunContext& c, const ScopeCondition& sc)
{
    // The two period days are bound first because their placeholders come before the scope's in
    // the text. The updated appropriation adds the two sums: DOTAC 1000.00 and ALTDO 250.00 give
    // 1250.00. The first seven columns are the GroupedAmounts key and the next six its amounts,
    // read back as indices 0 to 5.
    SqlText s;
    s.add(QStringLiteral("SELECT SUBSTRING(COALESCE(A.CATEC,'0.0.00.00') FROM 1 FOR 9) AS CATEC, "
                         "B.foncodigo, B.CODLO, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, B.PROJATIV, "
                         "CAST(SUM(A.DOTAC) AS numeric(18,2)) AS DOT_INICIAL, "
                         "CAST(SUM(A.DOTAC) + SUM(A.ALTDO)  AS numeric(18,2)) AS DOT_ATUAL, "
                         "CAST(SUM(A.EMPMES) AS numeric(18,2)) AS EMP_BIM, "
                         "CAST(SUM(A.EMPATUAL) AS numeric(18,2)) AS EMP_EXERC, "
                         "CAST(SUM(A.LIQMES) AS numeric(18,2)) AS LIQ_BIM, "
                         "CAST(SUM(A.LIQATUAL) AS numeric(18,2)) AS LIQ_EXERC "
                         "FROM DESPESA_NIVEL(?,? ) A "),
          {c.period.firstDay, c.period.lastDay})
        .add(QStringLiteral("INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                            "AND B.EXTRA = 'N' "))
        .add(sc.sql, sc.values)
        .add(QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7"));
    return s;
}

// The unprocessed carried-over commitments, grouped by the previous-year
// classification: the commitments of the balance account group 3211 without a
// liquidation dated before the exercise year. Columns: the seven key parts, the sum.
SqlText carriedQuery(const RunContext& c)
{
    // The scope is asked for with the alias H, the name DESDIS has in this query. Every key part
    // but the nature falls back to the budget line's current value when its previous-year part is
    // NULL. A commitment with a NULL CATEC_ANT therefore yields a NULL first key part, and
    // GroupedAmounts skips that row.
    const ScopeCondition sch = c.scope(QStringLiteral("H"));
    SqlText s;
    s.add(QStringLiteral("SELECT SUBSTRING(Z.CATEC_ANT FROM 1 FOR 9) AS CATEC, "
                         "COALESCE(Z.FRC, H.foncodigo), "
                         "COALESCE(Z.codlo_ant, H.CODLO), "
                         "COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 1 FOR 2) AS VARCHAR(2)), H.FUNCAO), "
                         "COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 4 FOR 3) AS VARCHAR(3)), H.SUBFUNCAO), "
                         "COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)), H.PROGRAMA), "
                         "COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 13 FOR 4) AS VARCHAR(4)), H.PROJATIV), "
                         "CAST(COALESCE(SUM(Z.VADEM),0) AS NUMERIC(18,2)) as rpnproc FROM DESPES Z "
                         "INNER JOIN DESDIS H ON H.FICHA = Z.FICHA "
                         "WHERE SUBSTRING(H.BALCO FROM 1 FOR 4) = '3211' "))
        .add(sch.sql, sch.values)
        .add(QStringLiteral("AND NOT EXISTS (SELECT 1 FROM VIEWLIQ L WHERE L.PKEMP = Z.PKEMP "
                            "AND EXTRACT(YEAR FROM L.DATAE) < (SELECT CADCLI.MEXER FROM CADCLI)) "
                            "GROUP BY 1, 2, 3, 4, 5, 6, 7"));
    return s;
}

// A text of only whitespace counts as blank, as does an empty one.
bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

void ExpenseWriter::writeBody(RunContext& c)
{
    // The classification list is read before anything is written so that the progress range can be
    // sized. Its lines still come last, after records 1, 2 and 3 and after both amount reads.
    SubmissionFile& f = *c.file;
    Progress& p = *c.progress;
    const ScopeCondition sc = c.scope();

    // The classifications, read whole (only their keys): their lines come last.
    QList<Classification> list;
    {
        // Only the seven key parts are kept; textOf turns each column value into text.
        const SqlText q = classificationQuery(sc);
        SqlQuery rows(c.db, q.text);
        rows.exec(q.values);
        while (rows.next())
            list.append({textOf(rows.value(0)), textOf(rows.value(1)), textOf(rows.value(2)),
                         textOf(rows.value(3)), textOf(rows.value(4)), textOf(rows.value(5)),
                         textOf(rows.value(6))});
    }
    // The list, the two amount reads, every classification's line, the end.
    p.setFileRange(int(list.size()) + 4);
    // With 10 classifications the range is 14: one step for the list, one per amount read, ten
    // lines, and one for the end.
    int done = 1;
    p.setFileValue(done);
    p.pump();

    {
        const SqlText q = programQuery(sc);
        SqlQuery rows(c.db, q.text);
        rows.exec(q.values);
        while (rows.next()) {
            // Record 1, one line per program; the name is cut or filled to 255 places.
            LineFields l(f, QStringLiteral("1"));
            f.writeLine(fieldsInOrder({QStringLiteral("1"),
                       l.text(rows.text(QStringLiteral("PROGRAMA")), QStringLiteral("PROGRAMA"), 10),
                       l.text(rows.text(QStringLiteral("NOME")), QStringLiteral("NOME DO PROGRAMA"), 255),
                       spaces(5),
                       f.seqField()}));
            p.pump();
        }
    }
    {
        const SqlText q = actionQuery(sc);
        SqlQuery rows(c.db, q.text);
        rows.exec(q.values);
        while (rows.next()) {
            // Record 2 names the program before the action, as actionQuery returns them.
            LineFields l(f, QStringLiteral("2"));
            f.writeLine(fieldsInOrder({QStringLiteral("2"),
                       l.text(rows.text(QStringLiteral("PROGRAMA")), QStringLiteral("PROGRAMA"), 10),
                       l.text(rows.text(QStringLiteral("PROJATIV")), QStringLiteral("PROJETO/ATIVIDADE"), 10),
                       l.text(rows.text(QStringLiteral("NOME")), QStringLiteral("NOME DO PROJETO/ATIVIDADE"), 255),
                       spaces(5),
                       f.seqField()}));
            p.pump();
        }
    }
    {
        const SqlText q = unitQuery(sc);
        SqlQuery rows(c.db, q.text);
        rows.exec(q.values);
        while (rows.next()) {
            // Record 3 takes the joined unit code from the UNIDADE column.
            LineFields l(f, QStringLiteral("3"));
            f.writeLine(fieldsInOrder({QStringLiteral("3"),
                       l.text(rows.text(QStringLiteral("UNIDADE")), QStringLiteral("UNIDADE"), 10),
                       l.text(rows.text(QStringLiteral("NOME")), QStringLiteral("NOME DA UNIDADE"), 255),
                       spaces(5),
                       f.seqField()}));
            p.pump();
        }
    }

    // The amounts of every classification, each source read once.
    GroupedAmounts amounts;
    GroupedAmounts carried;
    {
        const SqlText aq = amountQuery(c, sc);
        SqlQuery rows(c.db, aq.text);
        rows.exec(aq.values);
        // Both reads finish before any record 4 line, so each line costs two hash lookups rather
        // than a query per classification.
        amounts.read(rows, 7, 6, [&p] { p.pump(); });
    }
    p.setFileValue(++done);
    p.pump();
    {
        const SqlText cq = carriedQuery(c);
        SqlQuery rows(c.db, cq.text);
        rows.exec(cq.values);
        // The carried-over read has one amount column, read back below as index 0.
        carried.read(rows, 7, 1, [&p] { p.pump(); });
    }
    p.setFileValue(++done);
    p.pump();

    // Lines follow the list's order, sorted by nature.
    for (const Classification& k : list) {
        // The sequence as it stands before this line is written; every problem logged for the
        // classification below carries it.
        const qint64 seq = f.seq();
        const QStringList keyOf{k.catec, k.fonte, k.codlo, k.funcao, k.subfuncao, k.programa, k.projativ};

        Money dotInicial, dotAtual, empBim, empExerc, liqBim, liqExerc;
        // No amounts group for the key leaves all six values at their default Money value.
        if (const QList<Money>* a = amounts.find(keyOf)) {
            dotInicial = a->at(0);
            dotAtual = a->at(1);
            empBim = a->at(2);
            empExerc = a->at(3);
            liqBim = a->at(4);
            liqExerc = a->at(5);
        }

        QString nature = k.catec;
        nature.remove(QLatin1Char('.'));
        if (blank(nature))
            f.logProblem(1, seq, QStringLiteral("DESPESA_NIVEL"), QStringLiteral("CODIGO DA DESPESA"), 1);

        const QList<Money>* r = carried.find(keyOf);
        // A classification with no unprocessed carried-over commitments gets a default Money.
        const Money rpnproc = r ? r->at(0) : Money();

        // These checks only log; the line is written anyway, with the empty parts as they are.
        if (blank(k.fonte))
            f.logProblem(1, seq, kFicha, QStringLiteral("EMPENHO/FICHA - FONTE DE RECURSO NÃO INFORMADA"), 1);
        if (blank(k.programa))
            f.logProblem(1, seq, kFicha, QStringLiteral("EMPENHO/FICHA - PROGRAMA NÃO INFORMADO"), 1);
        if (blank(k.projativ))
            f.logProblem(1, seq, kFicha, QStringLiteral("EMPENHO/FICHA - PROJETO/ATIVIDADE NÃO INFORMADO"), 1);
        if (blank(k.funcao))
            f.logProblem(1, seq, kFicha, QStringLiteral("EMPENHO/FICHA - FUNCÃO NÃO INFORMADO"), 1);
        if (blank(k.subfuncao))
            f.logProblem(1, seq, kFicha, QStringLiteral("EMPENHO/FICHA - SUBFUNCAO NÃO INFORMADO"), 1);

        // An empty nature (logged above) still takes its six places.
        LineFields l(f, QStringLiteral("4"));
        // Function and sub-function share one five-place field, for example "10" and "301" giving
        // "10301".
        f.writeLine(fieldsInOrder({QStringLiteral("4 "),
                   l.text(nature, QStringLiteral("CODIGO DA DESPESA"), 6),
                   QStringLiteral(" "),
                   l.text(k.fonte, QStringLiteral("FONTE DE RECURSO"), 3),
                   l.text(k.codlo, QStringLiteral("UNIDADE"), 10),
                   l.text(k.funcao + k.subfuncao, QStringLiteral("FUNCAO/SUBFUNCAO"), 5),
                   l.text(k.programa, QStringLiteral("PROGRAMA"), 10),
                   l.text(k.projativ, QStringLiteral("PROJETO/ATIVIDADE"), 10),
                   l.money(dotInicial, QStringLiteral("DOTACAO INICIAL"), 14),
                   l.money(dotAtual, QStringLiteral("DOTACAO ATUALIZADA"), 14),
                   l.money(empBim, QStringLiteral("EMPENHADO NO BIMESTRE"), 14),
                   l.money(empExerc, QStringLiteral("EMPENHADO NO EXERCICIO"), 14),
                   l.money(liqBim, QStringLiteral("LIQUIDADO NO BIMESTRE"), 14),
                   l.money(liqExerc, QStringLiteral("LIQUIDADO NO EXERCICIO"), 14),
                   l.money(rpnproc, QStringLiteral("RESTOS A PAGAR NAO PROCESSADOS"), 14),
                   spaces(45),
                   f.seqField()}));
        // One progress step per classification line, as the range counted.
        p.setFileValue(++done);
        p.pump();
    }

    // The last step of the range, the end, set without a pump.
    p.setFileValue(++done);
}

// Built from the same query functions and the same scope that writeBody uses, so each listed text
// is the one that actually runs, in the order it runs.
QList<NamedSql> ExpenseWriter::statements(const RunContext& c)
{
    const ScopeCondition sc = c.scope();
    return {
        {QStringLiteral("DES classifications"), classificationQuery(sc)},
        {QStringLiteral("DES programs"), programQuery(sc)},
        {QStringLiteral("DES actions"), actionQuery(sc)},
        {QStringLiteral("DES units"), unitQuery(sc)},
        {QStringLiteral("DES amounts"), amountQuery(c, sc)},
        {QStringLiteral("DES carried over"), carriedQuery(c)},
    };
}

} // namespace tcezq
