// Commitments of earlier years carried over into the sample year (restos a pagar):
// kept on extra-budget lines of balance group 3211 with the classification they had
// when they were issued. Some were liquidated in their own year (processed), the
// others not (unprocessed); many are liquidated and paid during the year.
#include "SampleBuild.h"

#include <algorithm>

namespace tcezq::sample {
namespace {

struct CarriedLine {
    int ficha;
    int empresa;
    int fundo;
    const char* fonte;
};

const CarriedLine kCarriedLines[] = {
    {901, 1, 0, "001"},
    {902, 1, 1, "102"},
    {903, 1, 2, "118"},
    {904, 2, 0, "001"},
    {905, 3, 0, "103"},
};

int carriedFicha(const BudgetLine& l)
{
    for (const CarriedLine& k : kCarriedLines)
        if (k.empresa == l.empresa && k.fundo == l.fundo)
            return k.ficha;
    return kCarriedLines[0].ficha;
}

struct Carried {
    const BudgetLine* origin;
    QDate date;
    qint64 cents;
    bool processed;
    bool unclassified;  // migrated without its classification (reported by the expense file)
};

} // namespace

void buildCarriedOver(Context& c)
{
    Table lines(c.db, QStringLiteral("DESDIS"),
                {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("FUNDO"), QStringLiteral("EXTRA"),
                 QStringLiteral("BALCO"), QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"),
                 QStringLiteral("CODLO"), QStringLiteral("FONCODIGO"), QStringLiteral("DOTAC")});
    for (const CarriedLine& k : kCarriedLines)
        lines.insert({k.ficha, k.empresa, k.fundo ? QVariant(k.fundo) : QVariant(), QStringLiteral("S"),
                      QStringLiteral("321110000"), QStringLiteral("99"), QStringLiteral("999"), QStringLiteral("99"),
                      QStringLiteral("9999999"), QString::fromLatin1(k.fonte), money(0)});

    QList<const BudgetLine*> origins;
    for (const BudgetLine& l : c.lines)
        if (l.kind != LineKind::Reserve && !l.fonte.isEmpty())
            origins << &l;

    QList<Carried> carried;
    const int count = 40 * c.scale;
    for (int i = 0; i < count; ++i) {
        Carried k;
        k.origin = origins[c.random.between(0, int(origins.size()) - 1)];
        // Mostly from the last months of the previous year, a few from the year before.
        const int year = c.random.chance(10) ? c.year - 2 : c.year - 1;
        k.date = dayOf(year, c.random.between(6, 12), c.random.between(1, 28));
        k.cents = c.random.skewed(50000, 8000000);
        k.processed = c.random.chance(55);
        k.unclassified = false;
        carried << k;
    }
    // One commitment of intra-budgetary modality and one that came over without its
    // classification.
    for (const BudgetLine& l : c.lines)
        if (l.kind == LineKind::Intra)
            carried[0].origin = &l;
    carried[1].origin = c.findLine(1, 0, LineKind::Material);
    carried[1].unclassified = true;
    std::stable_sort(carried.begin(), carried.end(),
                     [](const Carried& a, const Carried& b) { return a.date < b.date; });

    Ledger ledger(c);
    int nempg = 1800;
    for (const Carried& k : carried) {
        Ledger::Commitment row;
        row.pkemp = c.nextPkemp++;
        row.nempg = nempg++;
        row.ficha = carriedFicha(*k.origin);
        row.date = k.date;
        row.cents = k.cents;
        row.tpem = QStringLiteral("OR");
        row.codif = k.origin->monthly() ? c.entitySupplier.value(k.origin->empresa)
                                        : c.pickSupplier(k.origin->kind == LineKind::Works ? SupplierKind::Builder
                                                                                           : SupplierKind::Company);
        row.proc = QStringLiteral("%1/%2").arg(row.nempg).arg(k.date.year());
        row.produ = QStringLiteral("Restos a pagar do exercício de %1").arg(k.date.year());
        // The unclassified one holds empty texts, not NULL (which the run refuses outright).
        row.catecAnt = k.unclassified ? QStringLiteral("") : k.origin->catec;
        row.cfproAnt = k.unclassified ? QStringLiteral("") : k.origin->cfpro();
        row.codloAnt = k.origin->codlo;
        row.frc = k.origin->fonte;
        ledger.commitment(row);

        QDate liquidated;
        if (k.processed) {
            liquidated = clampToYear(k.date.addDays(c.random.between(5, 30)), k.date.year());
            ledger.liquidation(row.pkemp, 1, liquidated, row.cents);
        } else if (c.random.chance(60)) {
            liquidated = dayOf(c.year, c.random.between(1, 6), c.random.between(1, 28));
            ledger.liquidation(row.pkemp, 1, liquidated, row.cents);
        }
        if (!liquidated.isValid() || !c.random.chance(85))
            continue;
        QDate paid = liquidated.year() < c.year ? dayOf(c.year, c.random.between(1, 8), c.random.between(1, 28))
                                                : liquidated.addDays(c.random.between(0, 15));
        BankAccount& account = c.accountFor(*k.origin);
        ledger.pay(k.origin->empresa, row.pkemp, 1, row.nempg, paid, row.cents, account, true);
    }
}

} // namespace tcezq::sample
