/*
 * Implements the eight reconciliation rules as check functions over one bimester's BimesterData,
 * builds the rule table once, and applies a rule only after working out which of its files the
 * folder lacks. Each check appends RuleFailure entries to the RuleResult it is given. The compared
 * amounts are formatted with reaisText, and the record is named by the bimester's file name and
 * line. A failure gets an explanation when that file's error log names the offending line, and a
 * rule holds only when it applied and every failure carries an explanation.
 */
#include "reconciliation/ReconciliationRules.h"

#include "archive/ReaisText.h"

#include <QHash>

#include <algorithm>

namespace tcezq::reconciliation {

using archive::reaisText;

namespace {

// The seven amount columns of an expense line and of a function line.
const char* const kColumns[] = {"DOT_INICIAL", "DOT_ATUAL", "EMP_BIM", "EMP_EXERC", "LIQ_BIM", "LIQ_EXERC", "RPNPROC"};
// The order must match kColumns, since a Column indexes both that array and AmountLine::amounts;
// ColumnCount (7) sizes the per-column sums.
enum Column { DotInicial, DotAtual, EmpBim, EmpExerc, LiqBim, LiqExerc, RpnProc, ColumnCount };

// Pass hasDifference false for failures about a missing record, where the difference (given as 0)
// carries no meaning.
RuleFailure failure(const QString& record, const QString& amounts, qint64 difference, bool hasDifference = true)
{
    RuleFailure f;
    f.record = record;
    f.amounts = amounts;
    f.difference = difference;
    f.hasDifference = hasDifference;
    return f;
}

// The file name recorded for that kind in this bimester, or an empty string when the folder holds
// no such file.
QString name(const BimesterData& d, const char* kind)
{
    return d.files.names.value(QString::fromLatin1(kind));
}

QString lineOf(const BimesterData& d, const char* kind, qint64 line, const QString& what)
{
    return QStringLiteral("%1 linha %2 (%3)").arg(name(d, kind)).arg(line).arg(what);
}

// The lines of a file its error log names, among lines.
QList<qint64> loggedLines(const BimesterData& d, const char* kind, const QList<qint64>& lines)
{
    // Keeps the order of the given lines and only those the kind's log contains.
    QList<qint64> named;
    const layout::LogEntries log = d.logs.value(QString::fromLatin1(kind));
    for (qint64 line : lines)
        if (log.contains(line))
            named << line;
    return named;
}

QString joined(const QList<qint64>& lines)
{
    QStringList texts;
    for (qint64 l : lines)
        texts << QString::number(l);
    return texts.join(QStringLiteral(", "));
}

// A line with fewer amounts than columns counts each missing column as 0.
qint64 amount(const AmountLine& l, Column c)
{
    return c < l.amounts.size() ? l.amounts.at(c) : 0;
}

// DES and DPF sum the same appropriations of the scope, the one grouped by full
// classification, the other by function, sub-function and kind. An expense line whose
// classification lacks a part gets no amounts (its amounts are looked up by every part)
// and the expense file's log names it; the function file counts those appropriations.
void expenseEqualsFunctions(const BimesterData& d, RuleResult& r)
{
    // Totals per column across every line of each file; sums are compared, not lines, because the
    // two files group the same appropriations differently.
    qint64 des[ColumnCount] = {};
    qint64 dpf[ColumnCount] = {};
    QList<qint64> expenseLines;
    for (const AmountLine& l : d.expenseLines) {
        expenseLines << l.line;
        for (int c = 0; c < ColumnCount; ++c)
            des[c] += amount(l, Column(c));
    }
    for (const AmountLine& l : d.functionLines)
        for (int c = 0; c < ColumnCount; ++c)
            dpf[c] += amount(l, Column(c));
    // Every expense line is looked up in the DES log once, and any hit explains every column's
    // mismatch, because such lines carry no amounts in any column.
    const QList<qint64> incomplete = loggedLines(d, "DES", expenseLines);
    for (int c = 0; c < ColumnCount; ++c) {
        if (des[c] == dpf[c])
            continue;
        RuleFailure f;
        f.record = QStringLiteral("coluna %1").arg(QString::fromLatin1(kColumns[c]));
        f.amounts = QStringLiteral("%1 %2, %3 %4")
                        .arg(name(d, "DES"), reaisText(des[c]), name(d, "DPF"), reaisText(dpf[c]));
        // Signed: DES 1.000,00 against DPF 900,00 in a column gives 10000 cents, and a DES total
        // below DPF gives a negative difference.
        f.difference = des[c] - dpf[c];
        if (!incomplete.isEmpty())
            f.explanation = QStringLiteral("o log de erros do %1 aponta classificação incompleta nas linhas %2, "
                                           "cujas dotações ficam fora do DES")
                                .arg(name(d, "DES"), joined(incomplete));
        r.failures << f;
    }
}

// Checks at most <= atLeast on every line of both files.
void lineAtMost(const BimesterData& d, RuleResult& r, const QList<QPair<Column, Column>>& pairs)
{
    // A line fails once for each pair it breaks, so in bimesterWithinYear a single line can add
    // two failures.
    const auto check = [&](const char* kind, const QList<AmountLine>& lines) {
        for (const AmountLine& l : lines)
            for (const auto& [small, large] : pairs) {
                const qint64 a = amount(l, small);
                const qint64 b = amount(l, large);
                if (a <= b)
                    continue;
                r.failures << failure(lineOf(d, kind, l.line, l.key),
                                          QStringLiteral("%1 %2 > %3 %4")
                                              .arg(QString::fromLatin1(kColumns[small]), reaisText(a),
                                                   QString::fromLatin1(kColumns[large]), reaisText(b)),
                                          a - b);
            }
    };
    // Each file is checked only when present, which lets these rules (needsAll false) run when
    // just one of DES and DPF is in the folder.
    if (d.files.has(QStringLiteral("DES")))
        check("DES", d.expenseLines);
    if (d.files.has(QStringLiteral("DPF")))
        check("DPF", d.functionLines);
}

void liquidatedWithinCommitted(const BimesterData& d, RuleResult& r)
{
    lineAtMost(d, r, {{LiqExerc, EmpExerc}});
}

void bimesterWithinYear(const BimesterData& d, RuleResult& r)
{
    lineAtMost(d, r, {{EmpBim, EmpExerc}, {LiqBim, LiqExerc}});
}

// A deduction (court code beginning with 9) is negative: its year holds its bimester
// when the year is at least as large in size.
void revenueBimesterWithinYear(const BimesterData& d, RuleResult& r)
{
    for (const RevenueFigures& l : d.revenueLines) {
        const bool deduction = l.code.startsWith(QLatin1Char('9'));
        // Example: an ordinary line with bimester 500 and year 300 gives over 200; a deduction
        // with bimester -500 and year -300 gives -300 - (-500) = 200 too, and both fail by 200.
        const qint64 over = deduction ? l.year - l.bimester : l.bimester - l.year;
        if (over <= 0)
            continue;
        RuleFailure f = failure(lineOf(d, "REC", l.line, QStringLiteral("receita %1, fonte %2").arg(l.code, l.source)),
                      QStringLiteral("REALIZ_BIM %1, REALIZ_EXERC %2").arg(reaisText(l.bimester), reaisText(l.year)),
                      over);
        // Only this line's own entry in the REC log counts as an explanation.
        if (!loggedLines(d, "REC", {l.line}).isEmpty())
            f.explanation = QStringLiteral("o log de erros do %1 aponta a linha").arg(name(d, "REC"));
        r.failures << f;
    }
}

void revenueSourcesListed(const BimesterData& d, RuleResult& r)
{
    for (const RevenueFigures& l : d.revenueLines) {
        // A line fails when its source is missing from revenueSources, which the failure message
        // ties to the source lines (record 1) of REC.
        if (d.revenueSources.contains(l.source))
            continue;
        r.failures << failure(lineOf(d, "REC", l.line, QStringLiteral("receita %1").arg(l.code)),
                                  QStringLiteral("a fonte \"%1\" não tem linha de fonte de recurso (registro 1)")
                                      .arg(l.source),
                                  0, false);
    }
}

// Advances (listed in SUP) are paid in full and their unspent balance comes back as
// an annulment with no payment annulment: their payments are held against the
// commitment before annulments.
void paymentsWithinCommitment(const BimesterData& d, RuleResult& r)
{
    // Without SUP, advances cannot be told apart, so every commitment is held against its gross
    // amount and the note records that.
    const bool knowsAdvances = d.files.has(QStringLiteral("SUP"));
    QSet<QString> advances;
    for (const AdvanceFigures& a : d.advances)
        advances.insert(a.number);
    if (!knowsAdvances)
        r.note = QStringLiteral("sem o arquivo de suprimentos na pasta, os pagamentos foram comparados com o "
                                "empenhado antes das anulações");
    for (const CommitmentFigures& c : d.commitments) {
        const qint64 paid = c.paid - c.paymentsAnnulled;
        // Gross applies to every commitment when SUP is absent, otherwise only to commitments
        // whose number is listed as an advance.
        const bool gross = !knowsAdvances || advances.contains(c.number);
        // Example: committed 1000, annulled 200, paid 900, no payment annulment: an ordinary
        // commitment fails by 900 - 800 = 100, while an advance holds against 1000.
        const qint64 limit = gross ? c.committed : c.committed - c.annulled;
        if (paid <= limit)
            continue;
        const QString payments =
            QStringLiteral("pago %1 - anulações de pagamento %2 = %3")
                .arg(reaisText(c.paid), reaisText(c.paymentsAnnulled), reaisText(paid));
        const QString commitment = gross
            ? QStringLiteral("empenhado %1").arg(reaisText(c.committed))
            : QStringLiteral("empenhado %1 - anulações %2 = %3")
                  .arg(reaisText(c.committed), reaisText(c.annulled), reaisText(limit));
        r.failures << failure(lineOf(d, "EMP", c.line, QStringLiteral("empenho %1").arg(c.number)),
                                  payments + QStringLiteral(" > ") + commitment, paid - limit);
    }
}

void advancesCommitted(const BimesterData& d, RuleResult& r)
{
    // Pointers into d.commitments, valid while d lives; when a number repeats, the later
    // commitment replaces the earlier one.
    QHash<QString, const CommitmentFigures*> byNumber;
    for (const CommitmentFigures& c : d.commitments)
        byNumber.insert(c.number, &c);
    for (const AdvanceFigures& a : d.advances) {
        const QString record =
            lineOf(d, "SUP", a.line, QStringLiteral("empenho %1, processo %2").arg(a.number, a.process));
        const CommitmentFigures* c = byNumber.value(a.number);
        if (!c) {
            r.failures << failure(record,
                                      QStringLiteral("suprimento de %1 sem empenho no %2")
                                          .arg(reaisText(a.amount), name(d, "EMP")),
                                      a.amount);
        } else if (c->committed != a.amount || c->date != a.date) {
            r.failures << failure(record,
                                      QStringLiteral("suprimento de %1 em %2, empenho de %3 em %4 (%5 linha %6)")
                                          .arg(reaisText(a.amount), a.date, reaisText(c->committed), c->date,
                                               name(d, "EMP"))
                                          .arg(c->line),
                                      a.amount - c->committed);
        }
    }
}

void agreementReferencesKnown(const BimesterData& d, RuleResult& r)
{
    for (const AgreementReference& ref : d.agreementReferences) {
        // Type '2' is reported as a transfer (repasse) and any other type as an amendment
        // (aditivo).
        const QString what = ref.type == QLatin1Char('2') ? QStringLiteral("repasse") : QStringLiteral("aditivo");
        // A reference fails when its process has no agreement at all, or when its identifier is
        // not among those recorded for the process, which the message then lists.
        const auto it = d.agreementIdentifiers.constFind(ref.process);
        QString problem;
        if (it == d.agreementIdentifiers.constEnd())
            problem = QStringLiteral("o processo %1 não tem convênio no arquivo").arg(ref.process);
        else if (!it->contains(ref.identifier))
            problem = QStringLiteral("o identificador %1 não é o do convênio do processo %2 (%3)")
                          .arg(ref.identifier, ref.process, QStringList(it->values()).join(QStringLiteral(", ")));
        if (!problem.isEmpty())
            r.failures << failure(lineOf(d, "A21", ref.line, QStringLiteral("%1 do processo %2").arg(what, ref.process)),
                                      problem, 0, false);
    }
}

QList<ReconciliationRule> buildRules()
{
    // The texts are decoded as UTF-8 so the accented Portuguese comes through intact.
    const auto S = [](const char* t) { return QString::fromUtf8(t); };
    // The list order is the report order; only the two per-line DES/DPF rules set needsAll false,
    // and every other rule needs all the files it names.
    return {
        {S("DES = DPF"),
         S("as sete colunas de valores somadas nas linhas de despesa do DES são as somadas nas linhas por função do "
           "DPF"),
         {S("DES"), S("DPF")}, true, expenseEqualsFunctions},
        {S("Liquidado dentro do empenhado"),
         S("em cada linha do DES e do DPF o liquidado no exercício (LIQ_EXERC) não passa do empenhado no exercício "
           "(EMP_EXERC)"),
         {S("DES"), S("DPF")}, false, liquidatedWithinCommitted},
        {S("Bimestre dentro do exercício"),
         S("em cada linha do DES e do DPF o empenhado e o liquidado no bimestre não passam dos do exercício até o fim "
           "do bimestre"),
         {S("DES"), S("DPF")}, false, bimesterWithinYear},
        {S("Receita do bimestre dentro do exercício"),
         S("em cada linha de receita do REC o realizado no bimestre não passa do realizado no exercício (numa "
           "dedução, em valor absoluto)"),
         {S("REC")}, true, revenueBimesterWithinYear},
        {S("Fontes da receita"),
         S("a fonte de recurso de cada linha de receita do REC tem a sua linha de fonte no mesmo arquivo"),
         {S("REC")}, true, revenueSourcesListed},
        {S("Pagamentos dentro do empenho"),
         S("em cada empenho do EMP os pagamentos, menos as anulações de pagamento, não passam do empenhado menos as "
           "anulações"),
         {S("EMP")}, true, paymentsWithinCommitment},
        {S("Suprimentos empenhados"),
         S("cada suprimento do SUP é um empenho do bimestre no EMP, com o mesmo número, data e valor"),
         {S("SUP"), S("EMP")}, true, advancesCommitted},
        {S("Convênios do A21"),
         S("cada repasse e cada aditivo do A21 traz o processo e o identificador de um convênio do arquivo"),
         {S("A21")}, true, agreementReferencesKnown},
    };
}

} // namespace

int RuleResult::unexplained() const
{
    // Failures carrying an explanation are backed by an error log and are left out of the count.
    return int(std::count_if(failures.begin(), failures.end(),
                             [](const RuleFailure& f) { return f.explanation.isEmpty(); }));
}

const QList<ReconciliationRule>& reconciliationRules()
{
    // Built once on the first call and kept until the program ends, so the rule pointers stored in
    // RuleResult::rule stay valid.
    static const QList<ReconciliationRule> rules = buildRules();
    return rules;
}

RuleResult applyRule(const ReconciliationRule& rule, const BimesterData& data)
{
    RuleResult result;
    result.rule = &rule;
    QStringList present;
    // Each kind goes to present or to missing depending on whether the folder holds that file.
    for (const QString& kind : rule.kinds)
        (data.files.has(kind) ? present : result.missing) << kind;
    // Example: a rule reading DES and DPF with needsAll false and only DPF present has missing
    // {DES} cleared and still runs; with neither present, missing stays {DES, DPF}.
    if (!rule.needsAll && !present.isEmpty())
        result.missing.clear();
    // The check runs only when nothing is missing, so a rule with a missing file reports no
    // failures and applicable() false.
    if (result.applicable())
        rule.check(data, result);
    return result;
}

} // namespace tcezq::reconciliation
