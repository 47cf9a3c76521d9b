// The budget guidelines law (LDO) of the sample year, as the planning module keeps it
// in the accounting database: fiscal targets, their evaluation and comparison, net
// assets, asset sales, revenue waivers, the expansion margin and the fiscal risks.
#include "SampleBuild.h"

namespace tcezq::sample {
namespace {

// Labels of the fiscal targets; a row's COD is its index plus one, and kTargetValues must hold a
// value at every index, because the loop in buildPlanning runs over this array's size and reads
// the values by the same index.
const char16_t* const kTargets[] = {
    u"Receita Total", u"Receitas Primárias (I)", u"Despesa Total", u"Despesas Primárias (II)",
    u"Resultado Primário (III) = (I - II)", u"Resultado Nominal", u"Dívida Pública Consolidada",
    u"Dívida Consolidada Líquida",
};

// Values of the targets for the year, in thousands of reais.
const qint64 kTargetValues[] = {68500, 67200, 67900, 64800, 2400, -850, 9800, 6100};

// Labels of the net assets rows, paired by index with assetValues in buildPlanning, which must
// have the same seven entries.
const char16_t* const kAssets[] = {
    u"Patrimônio/Capital", u"Reservas", u"Resultado Acumulado", u"Total",
    u"Patrimônio - Regime Previdenciário", u"Reservas - Regime Previdenciário",
    u"Lucros ou Prejuízos Acumulados - Regime Previdenciário",
};

// Labels of the asset sales rows, paired by index with saleValues in buildPlanning; both hold
// thirteen entries.
const char16_t* const kSales[] = {
    u"RECEITAS DE CAPITAL", u"Alienação de Ativos", u"Alienação de Bens Móveis", u"Alienação de Bens Imóveis",
    u"Total das Receitas", u"Saldo do Exercício Anterior", u"APLICAÇÃO DOS RECURSOS", u"Despesas de Capital",
    u"Investimentos", u"Inversões Financeiras", u"Amortização da Dívida",
    u"Despesas Correntes dos Regimes de Previdência", u"Saldo Financeiro a Aplicar",
};

// A revenue waiver row; thousands is the amount in thousands of reais for the first year, grown at
// the default rate for the two later years.
struct Waiver {
    const char16_t* sector;
    const char16_t* tribute;
    const char16_t* modality;
    const char16_t* compensation;
    qint64 thousands;
};

// Rows are written in this order, so moving an entry changes its COD.
const Waiver kWaivers[] = {
    {u"Comércio e Serviços", u"ISSQN", u"Isenção", u"Ampliação da fiscalização do ISSQN", 85},
    {u"Habitação Popular", u"IPTU", u"Isenção", u"Atualização da planta genérica de valores", 120},
    {u"Entidades Filantrópicas", u"Taxas de Licença", u"Isenção", u"Recadastramento imobiliário", 18},
    {u"Agricultura Familiar", u"ITBI", u"Redução de alíquota", u"Cobrança da dívida ativa", 25},
};

// Labels of the expansion margin rows, paired by index with marginValues, whose numbers follow the
// formulas spelled out in these labels.
const char16_t* const kMargin[] = {
    u"Aumento Permanente da Receita", u"(-) Transferências Constitucionais", u"(-) Transferências ao FUNDEB",
    u"Saldo Final do Aumento Permanente de Receita (I)", u"Redução Permanente de Despesa (II)",
    u"Margem Bruta (III) = (I + II)", u"Saldo Utilizado da Margem Bruta (IV)",
    u"Novas Despesas Obrigatórias de Caráter Continuado", u"Margem Líquida de Expansão de DOCC (V) = (III - IV)",
};

// A fiscal risk with its amount in thousands of reais and the measure that covers it; the same
// amount fills both value columns.
struct Risk {
    const char16_t* risk;
    qint64 thousands;
    const char16_t* measure;
};

const Risk kRisks[] = {
    {u"Demandas judiciais trabalhistas", 350, u"Créditos adicionais pela reserva de contingência"},
    {u"Frustração da arrecadação de transferências", 900, u"Limitação de empenho e movimentação financeira"},
    {u"Dívidas em processo de reconhecimento", 180, u"Redução de despesas discricionárias"},
    {u"Avais e garantias concedidas", 60, u"Remanejamento de dotações"},
};

// No null check here, so every string passed in must be non-null.
QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Thousands of reais to the money parameter, grown by percent per year for y years.
QVariant grown(qint64 thousands, int y, int percent = 6)
{
    // One thousand reais is 100000 cents, so 68500 becomes 6,850,000,000 cents.
    qint64 cents = thousands * 100000;
    // Each year multiplies and then truncates, so growth compounds: 6,850,000,000 at 6% gives
    // 7,261,000,000 after one year and 7,696,660,000 after two. With y equal to 0 the loop does
    // not run and percent has no effect.
    for (int i = 0; i < y; ++i)
        cents = cents * (100 + percent) / 100;
    return money(cents);
}

// Thousands of reais changed once by percent.
QVariant changed(qint64 thousands, int percent)
{
    // A single step of grown, so a negative percent shrinks the value: 68500 at -5 gives
    // 6,507,500,000 cents.
    return grown(thousands, 1, percent);
}

} // namespace

void buildPlanning(Context& c)
{
    // The three groups of columns, ending in A, B and C, hold the year and the two years after it,
    // each with a value at 6%, a value at 1% and a GDP share.
    Table meta(c.db, QStringLiteral("LDO_META"),
               {QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("DESCRICAO"), QStringLiteral("VCRRA"),
                QStringLiteral("VCSTA"), QStringLiteral("VPIBA"), QStringLiteral("VCRRB"), QStringLiteral("VCSTB"),
                QStringLiteral("VPIBB"), QStringLiteral("VCRRC"), QStringLiteral("VCSTC"), QStringLiteral("VPIBC")});
    Table evaluation(c.db, QStringLiteral("LDO_AVALIACAO"),
                     {QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("DESCRICAO"), QStringLiteral("VPREA"),
                      QStringLiteral("VPIBA"), QStringLiteral("VMREB"), QStringLiteral("VPIBB"), QStringLiteral("VCBAC"),
                      QStringLiteral("VCA1C")});
    Table compared(c.db, QStringLiteral("LDO_COMPARADA"),
                   {QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("DESCRICAO"), QStringLiteral("VANO1"),
                    QStringLiteral("VANO2"), QStringLiteral("VANO3"), QStringLiteral("VANO4"), QStringLiteral("VANO5"),
                    QStringLiteral("VANO6"), QStringLiteral("VPER1"), QStringLiteral("VPER2"), QStringLiteral("VPER3"),
                    QStringLiteral("VPER4"), QStringLiteral("VPER5")});
    // Each target writes one row into each of the three tables, with the same COD and description
    // in all of them.
    for (int i = 0; i < int(std::size(kTargets)); ++i) {
        const qint64 v = kTargetValues[i];
        const QString d = text(kTargets[i]);
        // Share of the municipal GDP, in hundredths of a percent.
        const auto gdp = [&](int y) { return money(v * 100 / 4100 + y * 3); };
        // VCRRA and VCSTA come out equal, since zero years leave the rate unused; in the later
        // groups they part, at 6% and 1%.
        meta.insert({c.year, i + 1, d, grown(v, 0), grown(v, 0, 0), gdp(0), grown(v, 1), grown(v, 1, 1), gdp(1),
                     grown(v, 2), grown(v, 2, 1), gdp(2)});
        // Evaluation rows use the target cut by 5% and by 3%, the GDP share of the first year in
        // both share columns, 2% of the target in whole thousands (68500 gives 1370, -850 gives
        // -17), and a fixed 200 cents.
        evaluation.insert({c.year, i + 1, d, changed(v, -5), gdp(0), changed(v, -3), gdp(0), grown(v * 2 / 100, 0),
                           money(200)});
        // The first three columns are three earlier years at -8%, -5% and -2%, then come the year
        // and its two projections at 6%; the five percentage columns are fixed for every row.
        compared.insert({c.year, i + 1, d, changed(v, -8), changed(v, -5), changed(v, -2), grown(v, 0), grown(v, 1),
                         grown(v, 2), money(350), money(320), money(610), money(600), money(600)});
    }

    Table assets(c.db, QStringLiteral("LDO_PATRIMONIO"),
                 {QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("DESCRICAO"), QStringLiteral("VANO1"),
                  QStringLiteral("VPER1"), QStringLiteral("VANO2"), QStringLiteral("VPER2"), QStringLiteral("VANO3"),
                  QStringLiteral("VPER3")});
    // The zero row stays zero in every year; the percentage columns are the same fixed numbers on
    // every row.
    const qint64 assetValues[] = {42000, 1500, 8700, 52200, 11800, 0, 2300};
    for (int i = 0; i < int(std::size(kAssets)); ++i)
        assets.insert({c.year, i + 1, text(kAssets[i]), grown(assetValues[i], 0), money(8046), grown(assetValues[i], 1),
                       money(8120), grown(assetValues[i], 2), money(8210)});

    Table sales(c.db, QStringLiteral("LDO_ALIENACAO"),
                {QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("DESCRICAO"), QStringLiteral("VANO1"),
                 QStringLiteral("VANO2"), QStringLiteral("VANO3")});
    // VANO1 is cut by 20%, VANO2 raised by 10% and VANO3 is the base: 120 gives 9,600,000,
    // 13,200,000 and 12,000,000 cents.
    const qint64 saleValues[] = {120, 120, 85, 35, 120, 40, 160, 160, 160, 0, 0, 0, 0};
    for (int i = 0; i < int(std::size(kSales)); ++i)
        sales.insert({c.year, i + 1, text(kSales[i]), changed(saleValues[i], -20), changed(saleValues[i], 10),
                      grown(saleValues[i], 0)});

    Table waivers(c.db, QStringLiteral("LDO_RENUNCIA"),
                  {QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("SETOR"), QStringLiteral("TRIBUTO"),
                   QStringLiteral("MODALIDADE"), QStringLiteral("COMPENSACAO"), QStringLiteral("VANO1"),
                   QStringLiteral("VANO2"), QStringLiteral("VANO3")});
    for (int i = 0; i < int(std::size(kWaivers)); ++i) {
        const Waiver& w = kWaivers[i];
        waivers.insert({c.year, i + 1, text(w.sector), text(w.tribute), text(w.modality), text(w.compensation),
                        grown(w.thousands, 0), grown(w.thousands, 1), grown(w.thousands, 2)});
    }

    Table margin(c.db, QStringLiteral("LDO_MARGEM"),
                 {QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("DESCRICAO"), QStringLiteral("VANO1")});
    // The rows agree with the labels: 2100 - 420 - 380 = 1300, 1300 + 150 = 1450, and 1450 - 600 =
    // 850, so changing one input means changing the rows derived from it.
    const qint64 marginValues[] = {2100, -420, -380, 1300, 150, 1450, 600, 600, 850};
    for (int i = 0; i < int(std::size(kMargin)); ++i)
        margin.insert({c.year, i + 1, text(kMargin[i]), grown(marginValues[i], 0)});

    Table risks(c.db, QStringLiteral("LDO_RISCOS"),
                {QStringLiteral("ANO"), QStringLiteral("COD"), QStringLiteral("DESC1"), QStringLiteral("VANO1"),
                 QStringLiteral("DESC2"), QStringLiteral("VANO2")});
    // The risk and its measure carry the same amount, since both are grown for zero years.
    for (int i = 0; i < int(std::size(kRisks)); ++i)
        risks.insert({c.year, i + 1, text(kRisks[i].risk), grown(kRisks[i].thousands, 0), text(kRisks[i].measure),
                      grown(kRisks[i].thousands, 0)});
}

} // namespace tcezq::sample
