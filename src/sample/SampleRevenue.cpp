// The revenue of the sample municipality: the local revenue plan with its court
// codes, the revenue budget lines of each entity and fund, the FUNDEB deductions
// (deduction group 95), the postings of the year and the forecast changes. Also the
// court revenue documents that go with it.
#include "SampleBuild.h"

namespace tcezq::sample {
namespace {

// Selects how a line's yearly forecast is spread over the twelve months through monthWeight, and
// buildRevenue adds a special case for Refund in February.
enum class Profile {
    Flat,        // about the same every month
    Iptu,        // property tax: most of it paid in the first quarter
    Agreement,   // agreement instalments: February, May, August, November
    Refund,      // a refund posted in February, revenue from March on
};

// One account of the local revenue plan, keyed by its dotted code, which revenueOf and the budget
// lines in kLines use to find its name and court code.
struct Revenue {
    const char* codre;
    const char16_t* name;
    const char* codTce;     // nullptr: no court code given yet
};

// The court code of "Aluguéis" is a heading of the court table and that of
// "Serviços Administrativos" is not in it; "Outras Receitas Correntes" has none. The
// revenue file's error log reports the three.
const Revenue kRevenues[] = {
    {"1.1.1.2.02.00", u"Imposto sobre a Propriedade Predial e Territorial Urbana", "11120200"},
    {"1.1.1.2.04.31", u"IRRF sobre Rendimentos do Trabalho", "11120431"},
    {"1.1.1.2.08.00", u"Imposto sobre Transmissão Inter Vivos de Bens Imóveis", "11120800"},
    {"1.1.1.3.05.00", u"Imposto sobre Serviços de Qualquer Natureza - ISSQN", "11130500"},
    {"1.1.2.1.00.00", u"Taxas pelo Exercício do Poder de Polícia", "11210000"},
    {"1.1.2.2.00.00", u"Taxas pela Prestação de Serviços", "11220000"},
    {"1.2.1.0.29.01", u"Contribuição do Servidor Ativo Civil para o RPPS", "12102901"},
    {"1.2.3.0.00.00", u"Contribuição para o Custeio da Iluminação Pública", "12300000"},
    {"1.3.1.1.00.00", u"Aluguéis de Imóveis Municipais", "13100000"},
    {"1.3.2.5.01.00", u"Remuneração de Depósitos Bancários", "13250100"},
    {"1.6.0.0.13.00", u"Serviços Administrativos", "16001399"},
    {"1.7.2.1.01.02", u"Cota-Parte do Fundo de Participação dos Municípios", "17210102"},
    {"1.7.2.1.01.05", u"Cota-Parte do Imposto Territorial Rural - ITR", "17210105"},
    {"1.7.2.1.29.00", u"Transferências do Fundo Nacional de Assistência Social", "17212900"},
    {"1.7.2.1.33.00", u"Transferências do SUS - Atenção Básica", "17213300"},
    {"1.7.2.1.35.01", u"Transferência do Salário-Educação", "17213501"},
    {"1.7.2.2.01.01", u"Cota-Parte do ICMS", "17220101"},
    {"1.7.2.2.01.02", u"Cota-Parte do IPVA", "17220102"},
    {"1.7.2.4.01.00", u"Transferências de Recursos do FUNDEB", "17240100"},
    {"1.9.1.1.38.00", u"Multas de Trânsito", "19113800"},
    {"1.9.2.2.99.00", u"Outras Restituições", "19229900"},
    {"1.9.3.1.11.00", u"Receita da Dívida Ativa do IPTU", "19311100"},
    {"1.9.9.0.99.00", u"Outras Receitas Correntes", nullptr},
    {"2.4.2.1.99.00", u"Transferências de Convênios da União para Obras", "24219900"},
    {"7.2.1.0.29.01", u"Contribuição Patronal Intraorçamentária ao RPPS", "72102901"},
    {"8.1.1.1.01.00", u"Consignações - INSS Retido na Fonte", nullptr},
    {"8.1.1.1.02.00", u"Consignações - Empréstimos Bancários", nullptr},
};

// One revenue budget line; reais and postings are multiplied by the context scale, so at scale 3
// an entry with 4 postings gets 12 postings a month.
struct Line {
    const char* codre;
    int empresa;
    int fundo;
    const char* fonte;      // "" : the resource source was never informed
    qint64 reais;           // yearly forecast at scale 1
    int postings;           // postings a month at scale 1
    Profile profile;
    bool fundebDeduction;   // 20% of each posting goes to the FUNDEB
    bool extra;             // extra-budget receipt
};

// Each entry becomes one budget line numbered from 1 in table order. The same revenue code may
// appear more than once, for different entities, funds or sources. Extra-budget lines carry a zero
// forecast, and their monthly amounts come from the random generator instead.
const Line kLines[] = {
    {"1.1.1.2.02.00", 1, 0, "001", 1200000, 12, Profile::Iptu, false, false},
    {"1.1.1.2.04.31", 1, 0, "001", 600000, 2, Profile::Flat, false, false},
    {"1.1.1.2.08.00", 1, 0, "001", 400000, 4, Profile::Flat, false, false},
    {"1.1.1.3.05.00", 1, 0, "001", 2400000, 10, Profile::Flat, false, false},
    {"1.1.2.1.00.00", 1, 0, "001", 300000, 6, Profile::Flat, false, false},
    {"1.1.2.2.00.00", 1, 0, "001", 250000, 6, Profile::Flat, false, false},
    {"1.2.3.0.00.00", 1, 0, "001", 900000, 2, Profile::Flat, false, false},
    {"1.3.1.1.00.00", 1, 0, "001", 36000, 1, Profile::Flat, false, false},
    {"1.3.2.5.01.00", 1, 0, "001", 120000, 1, Profile::Flat, false, false},
    {"1.6.0.0.13.00", 1, 0, "001", 24000, 2, Profile::Flat, false, false},
    {"1.7.2.1.01.02", 1, 0, "001", 19000000, 3, Profile::Flat, true, false},
    {"1.7.2.1.01.05", 1, 0, "001", 60000, 1, Profile::Flat, true, false},
    {"1.7.2.1.35.01", 1, 0, "101", 700000, 1, Profile::Flat, false, false},
    {"1.7.2.2.01.01", 1, 0, "001", 11000000, 4, Profile::Flat, true, false},
    {"1.7.2.2.01.02", 1, 0, "001", 1800000, 4, Profile::Flat, true, false},
    {"1.9.1.1.38.00", 1, 0, "", 80000, 2, Profile::Flat, false, false},
    {"1.9.2.2.99.00", 1, 0, "001", 20000, 1, Profile::Refund, false, false},
    {"1.9.3.1.11.00", 1, 0, "001", 300000, 4, Profile::Flat, false, false},
    {"1.9.9.0.99.00", 1, 0, "001", 50000, 1, Profile::Flat, false, false},
    {"2.4.2.1.99.00", 1, 0, "192", 2500000, 1, Profile::Agreement, false, false},
    {"1.7.2.4.01.00", 1, 2, "118", 5800000, 4, Profile::Flat, false, false},
    {"1.7.2.4.01.00", 1, 2, "119", 3900000, 4, Profile::Flat, false, false},
    {"1.7.2.1.33.00", 1, 1, "124", 3600000, 2, Profile::Flat, false, false},
    {"1.3.2.5.01.00", 1, 1, "124", 30000, 1, Profile::Flat, false, false},
    {"1.7.2.1.29.00", 1, 3, "129", 400000, 1, Profile::Flat, false, false},
    {"1.3.2.5.01.00", 2, 0, "001", 6000, 1, Profile::Flat, false, false},
    {"1.2.1.0.29.01", 3, 0, "103", 1400000, 1, Profile::Flat, false, false},
    {"7.2.1.0.29.01", 3, 0, "103", 400000, 1, Profile::Flat, false, false},
    {"1.3.2.5.01.00", 3, 0, "103", 800000, 1, Profile::Flat, false, false},
    {"8.1.1.1.01.00", 1, 0, "001", 0, 2, Profile::Flat, false, true},
    {"8.1.1.1.02.00", 1, 0, "001", 0, 2, Profile::Flat, false, true},
};

// Changes of the forecast during the year.
struct Reestimate {
    // Each reestimate adds percent of the line's yearly forecast, dated the 30th of the given
    // month, and applies only to entity 1.
    const char* codre;
    int month;
    int percent;
};

// The months used (6, 9, 10) all have a 30th day, which the fixed day 30 in buildRevenue relies
// on.
const Reestimate kReestimates[] = {
    {"1.7.2.1.01.02", 6, 5},
    {"1.1.1.3.05.00", 9, -3},
    {"1.7.2.2.01.01", 10, 2},
};

// The deduction account that receives the FUNDEB share of one revenue's postings; its plan code is
// built by deductionCode from the revenue code.
struct Deduction {
    const char* revenue;    // the revenue whose postings are deducted
    const char16_t* name;
    const char* codTce;
};

// Each revenue listed here should be exactly one entry in kLines with fundebDeduction set.
// buildRevenue sizes the deduction budget from that line and links each deduction posting to it by
// revenue code.
const Deduction kDeductions[] = {
    {"1.7.2.1.01.02", u"Dedução para o FUNDEB - Cota-Parte do FPM", "95172101"},
    {"1.7.2.1.01.05", u"Dedução para o FUNDEB - Cota-Parte do ITR", "95172105"},
    {"1.7.2.2.01.01", u"Dedução para o FUNDEB - Cota-Parte do ICMS", "95172201"},
    {"1.7.2.2.01.02", u"Dedução para o FUNDEB - Cota-Parte do IPVA", "95172202"},
};

// A synthetic heading of the court revenue table, with an 8-digit court code and an upper-case
// name.
struct CourtHeading {
    const char* codre;
    const char16_t* name;
};

const CourtHeading kHeadings[] = {
    {"10000000", u"RECEITAS CORRENTES"},
    {"11000000", u"RECEITA TRIBUTÁRIA"},
    {"11100000", u"IMPOSTOS"},
    {"11120000", u"IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA"},
    {"11130000", u"IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO"},
    {"11200000", u"TAXAS"},
    {"12000000", u"RECEITA DE CONTRIBUIÇÕES"},
    {"13000000", u"RECEITA PATRIMONIAL"},
    {"13100000", u"RECEITAS IMOBILIÁRIAS"},
    {"13200000", u"RECEITAS DE VALORES MOBILIÁRIOS"},
    {"16000000", u"RECEITA DE SERVIÇOS"},
    {"17000000", u"TRANSFERÊNCIAS CORRENTES"},
    {"17200000", u"TRANSFERÊNCIAS INTERGOVERNAMENTAIS"},
    {"17210000", u"TRANSFERÊNCIAS DA UNIÃO"},
    {"17220000", u"TRANSFERÊNCIAS DOS ESTADOS"},
    {"17240000", u"TRANSFERÊNCIAS MULTIGOVERNAMENTAIS"},
    {"19000000", u"OUTRAS RECEITAS CORRENTES"},
    {"20000000", u"RECEITAS DE CAPITAL"},
    {"24000000", u"TRANSFERÊNCIAS DE CAPITAL"},
    {"70000000", u"RECEITAS CORRENTES INTRAORÇAMENTÁRIAS"},
    {"95000000", u"DEDUÇÕES DA RECEITA CORRENTE"},
};

// Codes the court classification lists besides those of the table.
const char* const kClassificationOnly[] = {"11120400", "11130300", "19220000", "24210000"};

// The codes are plain ASCII, so Latin-1 conversion keeps them unchanged.
QString str(const char* s)
{
    return QString::fromLatin1(s);
}

// Builds the plan code of a deduction by putting the group prefix "95" in front of the first eight
// characters that digitsOnly returns for the revenue code.
QString deductionCode(const char* revenue)
{
    return QStringLiteral("95") + digitsOnly(str(revenue)).left(8);
}

// Share of the year's amount that falls in a month, in thousandths.
int monthWeight(Profile p, int month)
{
    // The weights are divided by totalWeight, so a profile's weights need not sum to 1000. For
    // example, Iptu gives 300+220+160+9×40 = 1040, and January gets 300/1040 of the year.
    switch (p) {
    case Profile::Iptu:
        return month == 1 ? 300 : month == 2 ? 220 : month == 3 ? 160 : 40;
    case Profile::Agreement:
        // 4×250 = 1000, so the whole year falls in the four agreement months and the other months
        // are skipped because their amount is zero.
        return (month == 2 || month == 5 || month == 8 || month == 11) ? 250 : 0;
    case Profile::Refund:
        // Months 3 to 12 share the year equally (10×100). January has no posting, and February is
        // replaced by the refund in buildRevenue.
        return month < 3 ? 0 : 100;
    case Profile::Flat:
        break;
    }
    // Flat gives 83 per month. Twelve months make 996, and 83/996 is exactly one twelfth, so each
    // month gets yearCents/12.
    return 1000 / 12;
}

// The divisor that turns the month weights into shares summing to the whole year, e.g. 996 for
// Flat and 1040 for Iptu.
int totalWeight(Profile p)
{
    int sum = 0;
    for (int m = 1; m <= 12; ++m)
        sum += monthWeight(p, m);
    return sum;
}

// The description given to every ordinary posting of a revenue, built from the plan name.
QString history(const Revenue& r)
{
    return QStringLiteral("Arrecadação de ") + QString::fromUtf16(r.name);
}

// Linear search that returns the first plan entry with the code. Every code used in kLines and in
// the regional list must be in kRevenues, because a missing code reaches Q_UNREACHABLE.
const Revenue& revenueOf(const char* codre)
{
    for (const Revenue& r : kRevenues)
        if (qstrcmp(r.codre, codre) == 0)
            return r;
    Q_UNREACHABLE();
}

} // namespace

// Builds the court revenue table as headings (flag false), then the court code of each plan
// revenue and each deduction (flag true). The result is sorted by code.
QList<CourtRevenue> sampleCourtRevenues()
{
    QList<CourtRevenue> out;
    for (const CourtHeading& h : kHeadings)
        out.append({str(h.codre), QString::fromUtf16(h.name), false});
    for (const Revenue& r : kRevenues) {
        // "Serviços Administrativos" carries a code the court does not know.
        if (!r.codTce || qstrcmp(r.codTce, "16001399") == 0)
            continue;
        // A revenue whose court code equals a heading, such as the rent revenue with 13100000, is
        // not added again; the heading entry stands for it.
        bool heading = false;
        for (const CourtHeading& h : kHeadings)
            heading = heading || qstrcmp(h.codre, r.codTce) == 0;
        if (!heading)
            out.append({str(r.codTce), QString::fromUtf16(r.name).toUpper(), true});
    }
    for (const Deduction& d : kDeductions)
        out.append({str(d.codTce), QString::fromUtf16(d.name).toUpper(), true});
    // Every code has eight digits, so sorting the strings also gives numeric order.
    std::sort(out.begin(), out.end(), [](const CourtRevenue& a, const CourtRevenue& b) { return a.codre < b.codre; });
    return out;
}

// The classification is every code of the court table plus the extra codes, sorted. Duplicates are
// not removed.
QStringList sampleCourtClassification()
{
    QStringList codes;
    for (const CourtRevenue& r : sampleCourtRevenues())
        codes << r.codre;
    for (const char* code : kClassificationOnly)
        codes << str(code);
    codes.sort();
    return codes;
}

// Fills the revenue plan, budget lines, FUNDEB deductions, postings and reestimates. Deduction
// lines must be written first because the ordinary postings look up their line numbers in
// deductionFicha. All amounts are computed in integer cents and divided by 100 only when stored.
void buildRevenue(Context& c)
{
    Table plan(c.db, QStringLiteral("RECTAB"),
               {QStringLiteral("CODRE"), QStringLiteral("CODRE_ORIGEM"), QStringLiteral("NOMRE"), QStringLiteral("COD_TCE")});
    // The origin code of a plan revenue is its own code. A missing court code is stored as a null
    // QVariant.
    for (const Revenue& r : kRevenues)
        plan.insert({str(r.codre), str(r.codre), QString::fromUtf16(r.name), r.codTce ? QVariant(str(r.codTce)) : QVariant()});
    // The deduction account points to the revenue it deducts from as its origin. Its court code
    // goes into RECORC_DEDUCOES rather than the plan.
    for (const Deduction& d : kDeductions)
        plan.insert({deductionCode(d.revenue), str(d.revenue), QString::fromUtf16(d.name), QVariant()});

    Table lines(c.db, QStringLiteral("RECDIS"),
                {QStringLiteral("FICHA"), QStringLiteral("CODRE"), QStringLiteral("EMPRESA"), QStringLiteral("FUNDO"),
                 QStringLiteral("EXTRA"), QStringLiteral("FONCODIGO"), QStringLiteral("TOTOR")});
    Table deductions(c.db, QStringLiteral("RECORC_DEDUCOES"),
                     {QStringLiteral("CODRE"), QStringLiteral("CODRE_REF"), QStringLiteral("VALOR"), QStringLiteral("COD_TCE")});
    Table postings(c.db, QStringLiteral("RECEIT"),
                   {QStringLiteral("NUMLAN"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("VAREC"),
                    QStringLiteral("FICHADEDUZ"), QStringLiteral("HISTORICO")});
    Table reestimates(c.db, QStringLiteral("RECALP"),
                      {QStringLiteral("NUMLAN"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("VALOR")});

    // Revenue budget lines first (numbered 1...), then one deduction line per deducted
    // revenue (numbered from 101).
    QHash<QString, int> deductionFicha;
    int dedFicha = 101;
    for (const Deduction& d : kDeductions) {
        // Keeps the last kLines entry with the revenue code, so each deducted revenue must appear
        // there for source to be set.
        const Line* source = nullptr;
        for (const Line& l : kLines)
            if (qstrcmp(l.codre, d.revenue) == 0)
                source = &l;
        // The deduction budget is minus one fifth of the source forecast, in cents. For example,
        // FPM at 19,000,000 reais and scale 1 gives −1,900,000,000/5 = −380,000,000 cents, stored
        // as −3,800,000.00.
        const qint64 budget = -source->reais * 100 * c.scale / 5;
        lines.insert({dedFicha, deductionCode(d.revenue), 1, QVariant(), QStringLiteral("N"), QStringLiteral("001"),
                      double(budget) / 100.0});
        deductions.insert({deductionCode(d.revenue), deductionCode(d.revenue), double(budget) / 100.0, str(d.codTce)});
        // Maps the revenue code to its deduction line (101, 102, …) so the postings below can fill
        // FICHADEDUZ.
        deductionFicha.insert(str(d.revenue), dedFicha++);
    }

    int numlan = 1;
    int alp = 1;
    int ficha = 1;
    for (const Line& l : kLines) {
        const Revenue& r = revenueOf(l.codre);
        // Yearly forecast in cents, e.g. 1,200,000 reais × 100 × scale 2 = 240,000,000 cents.
        const qint64 yearCents = l.reais * 100 * c.scale;
        // A fund of zero is stored as null. An empty source goes through textOrNull.
        lines.insert({ficha, str(l.codre), l.empresa, l.fundo ? QVariant(l.fundo) : QVariant(),
                      l.extra ? QStringLiteral("S") : QStringLiteral("N"), textOrNull(str(l.fonte)),
                      double(yearCents) / 100.0});
        const int weights = totalWeight(l.profile);
        for (int month = 1; month <= 12; ++month) {
            const QDate first(c.year, month, 1);
            // The refund replaces all of February with one negative posting scaled by c.scale. It
            // takes no posting number slot beyond its own and is not split.
            if (l.profile == Profile::Refund && month == 2) {
                // A fee paid twice last year, given back.
                postings.insert({numlan++, ficha, dayOf(c.year, 2, 17), money(-35000 * c.scale), QVariant(),
                                 QStringLiteral("Restituição de receita recolhida em duplicidade")});
                continue;
            }
            // Integer share of the year for this month, e.g. Iptu January at scale 1: 120,000,000
            // × 300 / 1040 = 34,615,384 cents.
            qint64 monthCents = yearCents * monthWeight(l.profile, month) / weights;
            // This override must come before the zero check. Extra-budget lines have a zero
            // forecast and would otherwise never get postings.
            if (l.extra)
                monthCents = qint64(c.random.between(40000, 90000)) * 100 * c.scale;
            // Months whose weight is zero, such as the non-agreement months or January of Refund,
            // get no postings.
            if (monthCents <= 0)
                continue;
            const int n = l.postings * c.scale;
            for (int k = 0; k < n; ++k) {
                // Spreads the n postings evenly over the month and then shifts each by 0 to 2
                // days. For example, with n = 4 in a 28-day February the base days are 1, 8, 15
                // and 22.
                const int day = 1 + (k * first.daysInMonth()) / n + c.random.between(0, 2);
                // Each posting is its equal share varied by ±15%, so a month's total only roughly
                // matches the forecast. A posting is never below 100 cents.
                const qint64 cents = qMax<qint64>(100, monthCents / n * c.random.between(85, 115) / 100);
                const QDate date = dayOf(c.year, month, day);
                postings.insert({numlan++, ficha, date, money(cents), QVariant(), history(r)});
                // The FUNDEB posting takes the same date and a new number right after its revenue
                // posting. It is minus one fifth of the amount, truncated toward zero: 1,234 cents
                // gives −246.
                if (l.fundebDeduction)
                    postings.insert({numlan++, ficha, date, money(-(cents / 5)), deductionFicha.value(str(l.codre)),
                                     QStringLiteral("Dedução para formação do FUNDEB")});
            }
        }
        for (const Reestimate& e : kReestimates)
            if (qstrcmp(l.codre, e.codre) == 0 && l.empresa == 1)
                reestimates.insert({alp++, ficha, dayOf(c.year, e.month, 30), money(yearCents * e.percent / 100)});
        ++ficha;
    }

    // A larger municipality: each regional administration collects its own fees and
    // the overdue taxes of its area, on budget lines of its own (numbered from 1001),
    // booked to one of the town's own sources.
    static const char* const regionalRevenues[] = {"1.1.2.1.00.00", "1.1.2.2.00.00", "1.9.3.1.11.00", "1.3.2.5.01.00"};
    static const char* const regionalSources[] = {"001", "130", "150"};
    ficha = 1001;
    // Runs scale − 1 times, so scale 1 adds no regional lines. Each region gets four lines
    // numbered on from 1001.
    for (int region = 1; region < c.scale; ++region) {
        for (const char* codre : regionalRevenues) {
            const Revenue& r = revenueOf(codre);
            // Regional forecasts are random and are not multiplied by the scale.
            const qint64 yearCents = qint64(c.random.between(20000, 120000)) * 100;
            // The source rotates with the region: region 1 uses "130", region 2 uses "150", region
            // 3 uses "001", and the cycle repeats.
            lines.insert({ficha, str(codre), 1, QVariant(), QStringLiteral("N"), str(regionalSources[region % 3]),
                          double(yearCents) / 100.0});
            for (int month = 1; month <= 12; ++month) {
                // One or two postings a month on random days 1 to 28, which exist in every month.
                // Each posting is about yearCents/12/n, varied by ±15%, with a floor of 100 cents.
                const int n = c.random.between(1, 2);
                for (int k = 0; k < n; ++k) {
                    const qint64 cents = qMax<qint64>(100, yearCents / 12 / n * c.random.between(85, 115) / 100);
                    postings.insert({numlan++, ficha, dayOf(c.year, month, c.random.between(1, 28)), money(cents),
                                     QVariant(), history(r)});
                }
            }
            ++ficha;
        }
    }
}

} // namespace tcezq::sample
