// Procurement of the sample municipality: procedures with their participants and
// quoted items, the contracts signed with the winners and their amendments, the
// works contracts paid by the agreements, and contracts by dispensation.
#include "SampleBuild.h"

#include <algorithm>

namespace tcezq::sample {
namespace {

// code goes to CADLIC and is matched by prefix in topicFor. prefix starts the procedure's PROCLIC
// text. words goes into each contract row. When contracts is false, procedure() stops after
// writing the quotes.
struct Modality {
    const char* code;       // CADLIC.MODLIC
    const char* prefix;     // of the procedure's number
    const char16_t* words;  // CONTRATOS.MODALI
    bool contracts;         // whether winners sign contracts
};

// In the order the year's procedures take them. "RDC1" is a modality the court file
// has no code for.
const Modality kModalities[] = {
    {"PP01", "PP", u"PREGÃO PRESENCIAL", true},
    {"TOM3", "TP", u"TOMADA DE PREÇOS", true},
    {"CCO2", "CC", u"CONVITE", true},
    {"PE01", "PE", u"PREGÃO ELETRÔNICO", true},
    {"DIS8", "DL", u"DISPENSA DE LICITAÇÃO", false},
    {"CON4", "CP", u"CONCORRÊNCIA", true},
    {"INE9", "IN", u"INEXIGIBILIDADE", true},
    {"PP01", "PP", u"PREGÃO PRESENCIAL", true},
    {"DIS1", "DL", u"DISPENSA DE LICITAÇÃO", false},
    {"TOM6", "TP", u"TOMADA DE PREÇOS", true},
    {"LE10", "LE", u"LEILÃO", false},
    {"CCO5", "CC", u"CONVITE", true},
    {"CON7", "CP", u"CONCORRÊNCIA", true},
    {"RDC1", "RD", u"REGIME DIFERENCIADO DE CONTRATAÇÕES", true},
};

// A kind of purchase with its object and item text; topicFor and dispensation pick entries by
// fixed index ranges.
struct Subject {
    LineKind kind;
    const char16_t* object;
    const char16_t* item;
};

// Order matters. Indexes 0 to 4 are the materials that convites and dispensations draw from, 7 is
// the only subject of an inexigibility, and 11 and 12 are the works that tomadas, concorrências
// and the RDC draw from. dispensation draws from 0 to 8.
const Subject kSubjects[] = {
    {LineKind::Material, u"Aquisição de material de expediente para as secretarias municipais", u"Resma de papel A4, caneta, grampeador e afins"},
    {LineKind::Material, u"Aquisição de gêneros alimentícios para a merenda escolar", u"Gêneros alimentícios (arroz, feijão, açúcar, leite)"},
    {LineKind::Material, u"Aquisição de medicamentos para a rede municipal de saúde", u"Medicamentos da atenção básica"},
    {LineKind::Material, u"Aquisição de combustíveis e lubrificantes para a frota municipal", u"Óleo diesel, gasolina comum e lubrificantes"},
    {LineKind::Material, u"Aquisição de material de limpeza e higienização", u"Material de limpeza (água sanitária, sabão, detergente)"},
    {LineKind::Services, u"Locação de veículos para o transporte escolar da zona rural", u"Locação de veículo tipo micro-ônibus por quilômetro rodado"},
    {LineKind::Services, u"Contratação de serviços de coleta de lixo e limpeza urbana", u"Coleta e transporte de resíduos sólidos por tonelada"},
    {LineKind::Services, u"Contratação de serviços gráficos para as campanhas de saúde", u"Impressão de cartazes, folders e cartilhas"},
    {LineKind::Services, u"Contratação de serviços de manutenção preventiva da frota", u"Manutenção mecânica por hora trabalhada"},
    {LineKind::Equipment, u"Aquisição de equipamentos de informática para as escolas", u"Computador, monitor, impressora e estabilizador"},
    {LineKind::Equipment, u"Aquisição de mobiliário escolar", u"Conjunto aluno (mesa e cadeira), armário de aço"},
    {LineKind::Works, u"Reforma e ampliação da Escola Municipal José de Alencar", u"Serviços de reforma conforme planilha orçamentária"},
    {LineKind::Works, u"Construção de calçadas na Avenida Getúlio Vargas", u"Execução de calçada em concreto por metro quadrado"},
};

// What a procedure buys.
struct Topic {
    LineKind kind;
    QString object;
    QString item;
};

// Copies the UTF-16 texts of a subject into a Topic that owns them.
Topic topic(const Subject& s)
{
    return {s.kind, QString::fromUtf16(s.object), QString::fromUtf16(s.item)};
}

// Chooses what a procedure buys from its modality code, and the order of the tests matters. "CON4"
// and "CON7" take the works branch. "CCO" codes do not start with "CON", so they fall to the
// materials branch. "LE10" and the "PP" and "PE" codes reach the last line.
Topic topicFor(Context& c, const QString& modality)
{
    if (modality.startsWith(QLatin1String("TOM")) || modality.startsWith(QLatin1String("CON"))
        || modality == QLatin1String("RDC1"))
        return topic(kSubjects[11 + c.random.between(0, 1)]);
    if (modality.startsWith(QLatin1String("CCO")) || modality.startsWith(QLatin1String("DIS")))
        return topic(kSubjects[c.random.between(0, 4)]);
    if (modality == QLatin1String("INE9"))
        return topic(kSubjects[7]);
    return topic(kSubjects[c.random.between(0, 10)]);
}

class Procurement {
public:
    explicit Procurement(Context& c)
        : c_(c),
          cadlic_(c.db, QStringLiteral("CADLIC"),
                  {QStringLiteral("NUMLIC"), QStringLiteral("PROCESSO"), QStringLiteral("PROCLIC"),
                   QStringLiteral("RECIBO_TCE_ZQ"), QStringLiteral("DISCR"), QStringLiteral("MODLIC"),
                   QStringLiteral("DATAE"), QStringLiteral("DTPUB"), QStringLiteral("VALOR"), QStringLiteral("EMPRESA")}),
          cadlicitacao_(c.db, QStringLiteral("CADLICITACAO"),
                        {QStringLiteral("NLICITACAO"), QStringLiteral("NUMLIC"), QStringLiteral("LICITACAO")}),
          prolic_(c.db, QStringLiteral("PROLIC"), {QStringLiteral("NUMLIC"), QStringLiteral("CODIF")}),
          cadpro_(c.db, QStringLiteral("CADPRO"),
                  {QStringLiteral("NUMLIC"), QStringLiteral("CODIF"), QStringLiteral("ITEM"), QStringLiteral("SUBEM"),
                   QStringLiteral("DESCRICAO"), QStringLiteral("VATO1")}),
          contratos_(c.db, QStringLiteral("CONTRATOS"),
                     {QStringLiteral("CODIGO"), QStringLiteral("CODIF"), QStringLiteral("NUMLIC"), QStringLiteral("NPROLI"),
                      QStringLiteral("MODALI"), QStringLiteral("OBJETO"), QStringLiteral("VALCON"), QStringLiteral("VIGENI"),
                      QStringLiteral("VIGENF"), QStringLiteral("DTASSI"), QStringLiteral("DTPUBL")}),
          aditamento_(c.db, QStringLiteral("CONTRATOSADITAMENTO"),
                      {QStringLiteral("CONTRATO"), QStringLiteral("TERMO"), QStringLiteral("DESCRICAO"),
                       QStringLiteral("VALOR"), QStringLiteral("DTLAN"), QStringLiteral("DATAENCERRAMENTO")})
    {
    }

    // Data problems planted in a procedure (and what hangs on it), reported by the
    // procurement file's error log.
    struct Flaws {
        bool noProcess = false;          // the procedure has no process number
        bool noPublication = false;      // nor a publication date
        bool undocumentedBidder = false; // a bidder without tax number
        bool noValidityEnd = false;      // its first contract lacks the end of validity
        bool noValidityStart = false;    // ... the start of validity
        bool noClosingDate = false;      // its first amendment lacks its date and the closing date
        bool oddKindBidder = false;      // a bidder whose kind code is no number, without items
    };

    void procedure(int month, const Modality& m, const Topic* forced, int empresa, const Flaws& flaws,
                   int convenio = 0)
    {
        // Procedure numbers run from 1 in the order of the calls, across all months.
        const int numlic = nextNumlic_++;
        const Topic s = forced ? *forced : topicFor(c_, QString::fromLatin1(m.code));
        // The number padded to three digits, a slash and the year; number 7 in 2015 gives
        // "007/2015".
        const QString process = QStringLiteral("%1/%2").arg(numlic, 3, 10, QLatin1Char('0')).arg(c_.year);
        // The opening day is drawn from between(2, 18) in the month, and publication follows one
        // to four days later.
        const QDate date = dayOf(c_.year, month, c_.random.between(2, 18));
        const QDate published = date.addDays(c_.random.between(1, 4));

        // Bidders: builders for works, companies otherwise.
        const SupplierKind kind = s.kind == LineKind::Works ? SupplierKind::Builder : SupplierKind::Company;
        // An inexigibility, or the works of an agreement, has one bidder.
        const bool single = QByteArray(m.code) == "INE9" || convenio != 0;
        const int bidders = single ? 1 : c_.random.between(2, 4);
        QList<int> codifs;
        // The supplier without a tax number is placed first and counts toward the number of
        // bidders, so it quotes every item like the others.
        if (flaws.undocumentedBidder)
            codifs << c_.noDocumentSupplier;
        // Draws until there are enough distinct suppliers, which needs at least as many distinct
        // suppliers of the kind as there are bidders.
        while (codifs.size() < bidders) {
            const int codif = c_.pickSupplier(kind);
            if (!codifs.contains(codif))
                codifs << codif;
        }

        // Items: every bidder quotes every item; the lowest quote wins it.
        const int items = s.kind == LineKind::Works ? c_.random.between(1, 3) : c_.random.between(3, 10);
        // Per winning supplier, won holds the sum of its winning quotes and wonItems holds the
        // numbers of the items it won.
        QHash<int, qint64> won;         // codif -> value of the items won
        QHash<int, QList<int>> wonItems;
        qint64 estimate = 0;
        struct Quote {
            int codif, item;
            qint64 cents;
        };
        QList<Quote> quotes;
        for (int item = 1; item <= items; ++item) {
            // Each item gets its own base price in cents, larger for works; the estimate adds 10%
            // to each base.
            const qint64 base = s.kind == LineKind::Works ? c_.random.skewed(8000000, 60000000)
                                                            : c_.random.skewed(20000, 2500000);
            int bestCodif = 0;
            qint64 best = 0;
            for (const int codif : codifs) {
                // Each quote lands between 95% and 125% of the base, and in codifs order.
                const qint64 cents = base * c_.random.between(95, 125) / 100;
                quotes.append({codif, item, cents});
                // A codif of 0 can mark "no winner yet" because supplier codes start at 1. The
                // strict comparison gives a tie to the bidder listed first.
                if (bestCodif == 0 || cents < best) {
                    bestCodif = codif;
                    best = cents;
                }
            }
            won[bestCodif] += best;
            wonItems[bestCodif] << item;
            estimate += base * 110 / 100;
        }

        // PROCLIC joins prefix and padded number, for example "PP 007/2015". The receipt is the
        // two-digit year followed by 400000000 + 37 × number, padded to nine digits: number 7 in
        // 2015 gives "15400000259".
        cadlic_.insert({numlic, flaws.noProcess ? QVariant() : QVariant(process),
                        QStringLiteral("%1 %2/%3").arg(QString::fromLatin1(m.prefix)).arg(numlic, 3, 10, QLatin1Char('0')).arg(c_.year),
                        QStringLiteral("%1%2").arg(c_.year % 100).arg(400000000 + numlic * 37, 9, 10, QLatin1Char('0')),
                        s.object, QString::fromLatin1(m.code), date,
                        flaws.noPublication ? QVariant() : QVariant(published), money(estimate), empresa});
        // NLICITACAO is the procedure number plus 5000; contract() writes the same number into the
        // contract row, which links the two.
        cadlicitacao_.insert({5000 + numlic, numlic, flaws.noProcess ? QVariant() : QVariant(process)});
        for (const int codif : codifs)
            prolic_.insert({numlic, codif});
        // The odd-kind bidder is added after the quotes were drawn, so it takes part in the
        // procedure without any CADPRO row.
        if (flaws.oddKindBidder)
            prolic_.insert({numlic, oddKindSupplier()});
        for (const Quote& q : quotes)
            cadpro_.insert({numlic, q.codif, q.item, wonItems[q.codif].contains(q.item) ? 1 : 0,
                            QStringLiteral("Item %1 - ").arg(q.item) + s.item, money(q.cents)});

        // For modalities without contracts, such as dispensations and auctions, the procedure ends
        // here.
        if (!m.contracts)
            return;
        bool firstContract = true;
        // One contract per bidder that won at least one item, in bidder order; its value is the
        // sum of the items it won.
        for (const int codif : codifs) {
            if (!won.contains(codif))
                continue;
            ContractInfo k;
            k.code = QStringLiteral("%1/%2").arg(nextContract_++, 3, 10, QLatin1Char('0')).arg(c_.year);
            k.codif = codif;
            k.numlic = numlic;
            // A procedure without its own process is contracted under another one.
            k.process = flaws.noProcess ? QStringLiteral("%1-A/%2").arg(numlic, 3, 10, QLatin1Char('0')).arg(c_.year)
                                        : process;
            // Signing falls three to eight days after publication, clamped into the year.
            k.signature = clampToYear(published.addDays(c_.random.between(3, 8)), c_.year);
            k.valueCents = won.value(codif);
            k.kind = s.kind;
            k.empresa = empresa;
            k.convenio = convenio;
            // The flaws land on the first contract only. A missing closing date forces an
            // amendment, so that the flaw is written. The works of an agreement are always
            // amended, and other contracts are amended with a 30% chance.
            const bool noClosingDate = firstContract && flaws.noClosingDate;
            contract(k, QString::fromUtf16(m.words), s.object, firstContract && flaws.noValidityStart,
                     firstContract && flaws.noValidityEnd, noClosingDate || convenio != 0 || c_.random.chance(30),
                     noClosingDate);
            firstContract = false;
        }
    }

    // A contract by dispensation of procurement, without a procedure of its own. A
    // flawed one is registered without publication date nor process, with a supplier
    // without tax number.
    void dispensation(int month, bool flawed)
    {
        // Only subjects 0 to 8, so a dispensation never buys equipment or works.
        const Subject& s = kSubjects[c_.random.between(0, 8)];
        ContractInfo k;
        // Codes run from "DL-001/2015" on, apart from the procedures' contract numbers.
        k.code = QStringLiteral("DL-%1/%2").arg(nextDispensation_, 3, 10, QLatin1Char('0')).arg(c_.year);
        k.codif = c_.pickSupplier(SupplierKind::Company);
        // A flawed dispensation replaces the supplier it picked with the one without a tax number.
        if (flawed)
            k.codif = c_.noDocumentSupplier;
        // The process number adds 600 to the dispensation number: the first is "601/2015".
        k.process = QStringLiteral("%1/%2").arg(600 + nextDispensation_, 3, 10, QLatin1Char('0')).arg(c_.year);
        k.signature = dayOf(c_.year, month, c_.random.between(2, 26));
        k.valueCents = c_.random.skewed(150000, 790000);
        k.kind = s.kind;
        ++nextDispensation_;
        // A flawed dispensation loses both its publication date and its process.
        contract(k, QStringLiteral("DISPENSA DE LICITAÇÃO"), QString::fromUtf16(s.object), false, false,
                 c_.random.chance(20), false, flawed, flawed);
    }

private:
    // noProcess: the contract row lacks its process (the commitments still carry it).
    void contract(ContractInfo& k, const QString& modality, const QString& object, bool noStart, bool noEnd,
                  bool amended, bool noClosingDate, bool noPublication = false, bool noProcess = false)
    {
        // The validity ends one year after signing, less one day: 10 March 2015 gives 9 March
        // 2016.
        const QDate end = k.signature.addYears(1).addDays(-1);
        // NUMLIC is null when the contract has no procedure number (zero), as with dispensations;
        // DTASSI always holds the signing date, even when the start of validity is blanked.
        contratos_.insert({k.code, k.codif, k.numlic ? QVariant(5000 + k.numlic) : QVariant(),
                           noProcess ? QVariant() : QVariant(k.process), modality,
                           object, money(k.valueCents), noStart ? QVariant() : QVariant(k.signature),
                           noEnd ? QVariant() : QVariant(end), k.signature,
                           noPublication ? QVariant() : QVariant(clampToYear(k.signature.addDays(2), c_.year))});
        // The first amendment adds a quarter of the value and moves the end six months forward;
        // with noClosingDate both of its dates are null.
        if (amended) {
            const QDate when = clampToYear(k.signature.addDays(c_.random.between(20, 90)), c_.year);
            aditamento_.insert({k.code, QStringLiteral("1º TERMO ADITIVO"),
                                QStringLiteral("Acréscimo de quantitativos e prorrogação do prazo de vigência por mais "
                                               "seis meses, conforme justificativa técnica"),
                                money(k.valueCents / 4), noClosingDate ? QVariant() : QVariant(when),
                                noClosingDate ? QVariant() : QVariant(end.addMonths(6))});
            // A second amendment, with a 25% chance, adds a twentieth of the value and moves the
            // end twelve months. It always carries both dates, even on a contract whose first
            // amendment lacks them.
            if (c_.random.chance(25))
                aditamento_.insert({k.code, QStringLiteral("2º TERMO ADITIVO"),
                                    QStringLiteral("Reequilíbrio econômico-financeiro do contrato"),
                                    money(k.valueCents / 20), clampToYear(when.addDays(45), c_.year),
                                    QVariant(end.addMonths(12))});
        }
        // Appended after its rows are written, with the process kept even when the contract row
        // omits it.
        c_.contracts.append(k);
    }

    // A supplier registered with a kind code that is not a number ("PJ" for "01"); never
    // picked as a creditor.
    int oddKindSupplier()
    {
        // Created on the first call only; later procedures reuse the same code.
        if (oddKind_ == 0) {
            Supplier s;
            // Follows the same numbering as the registry: the next code after the suppliers
            // already registered.
            s.codif = int(c_.suppliers.size()) + 1;
            s.name = QStringLiteral("Papelaria e Livraria Vale Quieto Ltda");
            s.document = cnpj(41502639);
            // Written straight into DESFOR and kept out of suppliersByKind, which is why
            // pickSupplier never returns it.
            Table(c_.db, QStringLiteral("DESFOR"),
                  {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("CODTIP"), QStringLiteral("INSMF")})
                .insert({s.codif, s.name, QStringLiteral("PJ"), s.document});
            c_.suppliers.append(s);
            oddKind_ = s.codif;
        }
        return oddKind_;
    }

    // The six tables are open for the whole run; each procedure and contract appends rows to them.
    Context& c_;
    Table cadlic_, cadlicitacao_, prolic_, cadpro_, contratos_, aditamento_;
    // Counters for procedure numbers, contract numbers and dispensation numbers, each starting at
    // 1; oddKind_ stays 0 until the odd-kind supplier exists.
    int nextNumlic_ = 1;
    int nextContract_ = 1;
    int nextDispensation_ = 1;
    int oddKind_ = 0;
};

} // namespace

void buildProcurement(Context& c)
{
    Procurement p(c);
    // Runs across all months, so the year's procedures walk kModalities in order and wrap around.
    int cycle = 0;
    for (int month = 1; month <= 12; ++month) {
        // The works of the agreements signed this month, by "Tomada de Preços".
        for (const AgreementInfo& a : c.agreements) {
            if (a.date.month() != month)
                continue;
            const Topic works{LineKind::Works, a.object, QStringLiteral("Execução da obra conforme projeto básico")};
            // Index 1 is the "TOM3" tomada de preços. Because an agreement is passed, the
            // procedure has a single bidder and its contract is always amended.
            p.procedure(month, kModalities[1], &works, 1, {}, a.convenio);
        }
        // Problems are planted in the first procedures of January and November, so that
        // the first and the sixth bimester both show them.
        const bool flawed = month == 1 || month == 11;
        // With scale 1 there are three procedures a month, which is exactly enough for the three
        // flawed cases in January and November.
        const int count = 3 * c.scale;
        for (int i = 0; i < count; ++i) {
            Procurement::Flaws flaws;
            // The modality is taken before any override, so a flawed procedure still advances the
            // cycle.
            const Modality* m = &kModalities[cycle++ % std::size(kModalities)];
            // The first two flawed procedures are forced to "PP01" and "PE01", which sign
            // contracts, so their contract and amendment flaws are written.
            if (flawed && i == 0) {
                flaws.noProcess = true;
                flaws.noValidityEnd = true;
                flaws.noClosingDate = true;
                m = &kModalities[0];
            } else if (flawed && i == 1) {
                flaws.noPublication = true;
                flaws.noValidityStart = true;
                m = &kModalities[3];
            } else if (flawed && i == 2) {
                flaws.undocumentedBidder = true;
                flaws.oddKindBidder = true;
            }
            // Entity 2 when i % 9 is 4, else entity 3 when i % 13 is 7, else entity 1: i = 4 gives
            // 2, i = 7 gives 3, and i = 13 gives 2 because its first test also holds.
            const int empresa = i % 9 == 4 ? 2 : i % 13 == 7 ? 3 : 1;
            p.procedure(month, *m, nullptr, empresa, flaws);
        }
        // Each month gets scale dispensations, and only the first one of January and November is
        // flawed.
        for (int i = 0; i < c.scale; ++i)
            p.dispensation(month, flawed && i == 0);
        c.pump();
    }
}

} // namespace tcezq::sample
