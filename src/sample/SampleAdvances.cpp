// Cash advances (suprimento de fundos) to servants: commitments of type AD, paid at
// once, and the return of what was not spent (type DA, same commitment number).
#include "SampleBuild.h"

namespace tcezq::sample {

// The advance is liquidated and paid at once; the servant renders accounts within the
// month and, for most advances, gives back what was not spent.
void settleAdvance(Context& c, Ledger& ledger, const Ledger::Commitment& advance, bool returnsBalance)
{
    ledger.commitment(advance);
    const BudgetLine* line = nullptr;
    for (const BudgetLine& l : c.lines)
        if (l.ficha == advance.ficha)
            line = &l;
    ledger.liquidation(advance.pkemp, 1, advance.date, advance.cents);
    const QDate paid = clampToYear(advance.date.addDays(1), c.year);
    ledger.pay(line->empresa, advance.pkemp, 1, advance.nempg, paid, advance.cents, c.accountFor(*line),
               !(paid.month() == 12 && paid.day() >= 22));
    if (!returnsBalance)
        return;
    const QDate back = advance.date.addDays(c.random.between(20, 30));
    if (back.year() != c.year)
        return;
    const qint64 cents = advance.cents * c.random.between(10, 40) / 100;
    Ledger::Commitment r;
    r.pkemp = c.nextPkemp++;
    r.nempg = advance.nempg;
    r.ficha = advance.ficha;
    r.date = back;
    r.cents = -cents;
    r.tpem = QStringLiteral("DA");
    r.codif = advance.codif;
    r.proc = advance.proc;
    r.produ = QStringLiteral("Devolução de saldo não aplicado de suprimento de fundos");
    r.pkempa = advance.pkemp;
    ledger.commitment(r);
    ledger.reversal(advance.pkemp, 2, back, cents);
    if (c.random.chance(80))
        ledger.advanceRendered(r.pkemp, clampToYear(back.addDays(c.random.between(0, 5)), c.year));
}

} // namespace tcezq::sample
