// The year's commitments of the sample municipality and what follows each of them:
// liquidations with their invoices, payment orders apportioned to the instalments,
// annulments, payment annulments. Month by month, commitment numbers following the
// dates, as the accounting product numbers them.
#include "SampleBuild.h"

#include "app/Progress.h"

#include <algorithm>

namespace tcezq::sample {
namespace {

// One commitment to issue in a month. A month's plan is collected first, then sorted by day and
// committed, so commitment numbers follow the dates. Type selects both the TPEM code and the
// settlement path.
struct Planned {
    enum class Type { Monthly, Ordinary, Contract, Advance };
    Type type = Type::Ordinary;
    const BudgetLine* line = nullptr;
    const ContractInfo* contract = nullptr;
    int day = 1;
    int order = 0;          // keeps the sort stable
    qint64 cents = 0;
    // CODIF of the creditor; Context::supplier reads suppliers[codif - 1].
    int codif = 0;
    // Events and data problems of this commitment.
    bool mustSettle = false;          // liquidated and paid within a few days
    bool blankProcess = false;        // process typed as blanks (reported)
    bool nullProcess = false;         // no process (the commitment number stands for it)
    QString invoiceNumber;            // forced invoice number
    QString forcedAccount;            // forced paying account
    bool chequeWithoutNumber = false; // cheque payment whose cheque number is missing (reported)
    bool paymentAnnulment = false;    // payment annulled a few days later, commitment annulled with it
    bool partialAnnulment = false;    // part of the amount annulled
    bool bankReturn = false;          // payment given back by the bank two months later
    bool returnsBalance = false;      // advance: part of it returned
};

// Relative chance of a line being picked for ordinary commitments. Monthly kinds and Reserve get
// zero through the default branch, so they are never picked.
int kindWeight(LineKind kind)
{
    switch (kind) {
    case LineKind::Material: return 30;
    case LineKind::Services: return 20;
    case LineKind::PersonServices: return 15;
    case LineKind::Travel: return 200;
    case LineKind::Equipment: return 5;
    case LineKind::Works: return 1;
    case LineKind::Subsidy: return 3;
    default: return 0;
    }
}

// Kinds not listed, such as Material, Services and Equipment, are bought from companies.
SupplierKind creditorKind(LineKind kind)
{
    switch (kind) {
    case LineKind::Works: return SupplierKind::Builder;
    case LineKind::PersonServices: return SupplierKind::Person;
    case LineKind::Travel: return SupplierKind::Servant;
    case LineKind::Subsidy: return SupplierKind::Association;
    default: return SupplierKind::Company;
    }
}

// Bounds are in cents and skewed towards the low end; Material, for instance, ranges from 80.00 to
// 12,000.00.
qint64 ordinaryAmount(Random& r, LineKind kind)
{
    switch (kind) {
    case LineKind::Material: return r.skewed(8000, 1200000);
    case LineKind::Services: return r.skewed(30000, 4500000);
    case LineKind::PersonServices: return r.skewed(20000, 500000);
    case LineKind::Travel: return r.skewed(12000, 180000);
    case LineKind::Equipment: return r.skewed(90000, 6000000);
    case LineKind::Works: return r.skewed(1500000, 25000000);
    case LineKind::Subsidy: return r.skewed(500000, 3000000);
    default: return r.skewed(10000, 100000);
    }
}

// For Material and Services, variant modulo 6 chooses one of six texts. commit passes the
// commitment number, so consecutive numbers cycle through them. Other kinds ignore variant, and
// Reserve yields empty text.
QString description(LineKind kind, int variant)
{
    static const char16_t* const material[] = {
        u"Aquisição de material de expediente", u"Aquisição de gêneros alimentícios",
        u"Aquisição de combustível para os veículos da secretaria", u"Aquisição de material de limpeza",
        u"Aquisição de medicamentos e material hospitalar", u"Aquisição de peças para manutenção de veículos"};
    static const char16_t* const services[] = {
        u"Prestação de serviços de manutenção de veículos", u"Serviços de reprografia e impressão",
        u"Fornecimento de energia elétrica", u"Serviços de telefonia e internet",
        u"Locação de imóvel para funcionamento de setor", u"Serviços de publicação de atos oficiais"};
    const int i = variant % 6;
    switch (kind) {
    case LineKind::Material: return QString::fromUtf16(material[i]);
    case LineKind::Services: return QString::fromUtf16(services[i]);
    case LineKind::PersonServices: return QStringLiteral("Serviços prestados por pessoa física - RPA");
    case LineKind::Travel: return QStringLiteral("Diárias para viagem a serviço à capital do Estado");
    case LineKind::Equipment: return QStringLiteral("Aquisição de equipamento e material permanente");
    case LineKind::Works: return QStringLiteral("Execução de obra conforme planilha orçamentária");
    case LineKind::Subsidy: return QStringLiteral("Subvenção social conforme termo de colaboração");
    case LineKind::Payroll:
    case LineKind::Payroll60: return QStringLiteral("Folha de pagamento dos servidores - competência do mês");
    case LineKind::Employer:
    case LineKind::Employer60: return QStringLiteral("Contribuição patronal ao INSS - competência do mês");
    case LineKind::Intra: return QStringLiteral("Contribuição patronal ao regime próprio - competência do mês");
    case LineKind::Pension: return QStringLiteral("Folha de aposentados e pensionistas - competência do mês");
    case LineKind::Debt: return QStringLiteral("Parcela de financiamento com o Banco do Brasil");
    case LineKind::Tax: return QStringLiteral("Contribuição para o PASEP - competência do mês");
    case LineKind::Reserve: break;
    }
    return QString();
}

class Expense {
public:
    // Builds a cumulative weight table. Each eligible line adds its kind weight times
    // (appropriation in 10,000.00 units + 1). A Material line of 2,500,000.00 (250,000,000 cents)
    // adds 30 × 251 = 7530. weights_ holds pointers into c.lines, so the list must not change
    // while this object lives.
    explicit Expense(Context& c) : c_(c), ledger_(c)
    {
        for (const BudgetLine& l : c.lines) {
            const int w = kindWeight(l.kind);
            if (w == 0 || l.monthly())
                continue;
            totalWeight_ += qint64(w) * (l.dotacCents / 1000000 + 1);
            weights_.append({&l, totalWeight_});
        }
    }

    // Plans the month in this order: every monthly line, the contracts signed this month, 250 ×
    // scale ordinary commitments, 2 × scale advances, then the flawed cases. The plan is sorted by
    // day and committed in order.
    void month(int month)
    {
        QList<Planned> plan;
        int order = 0;
        // Stamps each entry with its insertion index, which breaks ties between entries planned
        // for the same day.
        const auto add = [&](Planned p) {
            p.order = order++;
            plan.append(p);
        };

        for (const BudgetLine& l : c_.lines) {
            if (!l.monthly())
                continue;
            Planned p;
            p.type = Planned::Type::Monthly;
            p.line = &l;
            p.day = l.kind == LineKind::Debt || l.kind == LineKind::Tax ? 10 : 2;
            // Estimates 5% above a twelfth, truncating first. An appropriation of 1,200,000 cents
            // gives 100,000, then 105,000.
            p.cents = l.dotacCents / 12 * 105 / 100;
            p.codif = monthlyCreditor(l);
            add(p);
        }
        for (const ContractInfo& k : c_.contracts) {
            if (k.signature.month() != month)
                continue;
            Planned p;
            p.type = Planned::Type::Contract;
            p.contract = &k;
            p.line = contractLine(k);
            // Issued 1 to 6 days after signature, never later than day 28, so the day exists in
            // every month.
            p.day = qMin(k.signature.day() + c_.random.between(1, 6), 28);
            // Covers the months left including the signature month, with a floor of 100.00. A
            // 120,000.00 contract signed in April gives 12,000,000 × 9 / 12 = 9,000,000 cents.
            p.cents = qMax<qint64>(10000, k.valueCents * (13 - month) / 12);
            p.codif = k.codif;
            add(p);
        }
        const int ordinary = 250 * c_.scale;
        for (int i = 0; i < ordinary; ++i) {
            Planned p;
            p.line = pickLine();
            // Days up to 31 are clamped to the month's length by dayOf in commit. Clamping keeps
            // the sorted order ascending.
            p.day = c_.random.between(1, 31);
            p.cents = ordinaryAmount(c_.random, p.line->kind);
            p.codif = c_.pickSupplier(creditorKind(p.line->kind));
            p.nullProcess = c_.random.chance(6);
            p.partialAnnulment = c_.random.chance(3);
            // Each has about a 1 in 250 chance. A bank return is drawn only when there is no
            // payment annulment, so at most one of the two applies.
            p.paymentAnnulment = c_.random.between(0, 249) == 0;
            p.bankReturn = !p.paymentAnnulment && c_.random.between(0, 249) == 0;
            add(p);
        }
        for (int i = 0; i < 2 * c_.scale; ++i) {
            Planned p;
            p.type = Planned::Type::Advance;
            p.line = advanceLine();
            p.day = c_.random.between(1, 20);
            p.cents = c_.random.skewed(50000, 400000);
            p.codif = c_.pickSupplier(SupplierKind::Servant);
            p.returnsBalance = c_.random.chance(60);
            add(p);
        }
        addFlawed(month, add);

        std::stable_sort(plan.begin(), plan.end(), [](const Planned& a, const Planned& b) {
            return a.day != b.day ? a.day < b.day : a.order < b.order;
        });
        for (const Planned& p : plan)
            commit(month, p);
    }

private:
    template <typename Add>
    void addFlawed(int month, Add& add)
    {
        // base reads line->kind, so entity 1 must have unfunded Material and PersonServices lines.
        const BudgetLine* material = c_.findLine(1, 0, LineKind::Material);
        const BudgetLine* person = c_.findLine(1, 0, LineKind::PersonServices);
        const auto base = [&](const BudgetLine* line, int day) {
            Planned p;
            p.line = line;
            p.day = day;
            p.cents = ordinaryAmount(c_.random, line->kind);
            p.codif = c_.pickSupplier(creditorKind(line->kind));
            p.mustSettle = true;
            return p;
        };
        // Paid on day 7 (commitment day 5, liquidation and payment a day apart each), then
        // returned 55 to 62 days later, in November or December.
        if (month == 9 || month == 10) {
            // Payments the bank gives back in the sixth bimester.
            Planned p = base(material, 5);
            p.bankReturn = true;
            add(p);
        }
        // January and November each get ten flawed ordinary commitments and two flawed advances.
        if (month != 1 && month != 11)
            return;
        Planned p = base(material, 3);
        p.blankProcess = true;
        add(p);
        p = base(material, 3);
        p.codif = c_.invalidCnpjSupplier;
        add(p);
        p = base(person, 4);
        p.codif = c_.invalidCpfSupplier;
        add(p);
        p = base(material, 4);
        p.codif = c_.noDocumentSupplier;
        add(p);
        p = base(material, 5);
        p.invoiceNumber = QStringLiteral("NF-12");
        add(p);
        p = base(material, 5);
        p.invoiceNumber = QStringLiteral("12.345");
        add(p);
        p = base(material, 6);
        p.forcedAccount = QStringLiteral("10.456-7");
        p.chequeWithoutNumber = true;
        add(p);
        p = base(material, 6);
        p.paymentAnnulment = true;
        add(p);
        p = base(material, 7);
        p.mustSettle = false;
        p.partialAnnulment = true;
        add(p);
        p = base(material, 7);
        p.nullProcess = true;
        add(p);
        // Advances: one without a process, one to a servant without CPF.
        Planned a = base(advanceLine(), 8);
        a.type = Planned::Type::Advance;
        a.cents = 150000;
        a.codif = c_.pickSupplier(SupplierKind::Servant);
        a.nullProcess = true;
        a.returnsBalance = true;
        add(a);
        a.nullProcess = false;
        a.codif = c_.noCpfServant;
        add(a);
    }

    int monthlyCreditor(const BudgetLine& l) const
    {
        switch (l.kind) {
        case LineKind::Employer:
        case LineKind::Employer60: return c_.inssSupplier;
        case LineKind::Intra:
        // Intra-budgetary contributions and pensions are owed to entity 3's own supplier record.
        case LineKind::Pension: return c_.entitySupplier.value(3);
        case LineKind::Debt: return c_.bankSupplier;
        case LineKind::Tax: return c_.revenueServiceSupplier;
        default: return c_.entitySupplier.value(l.empresa);
        }
    }

    const BudgetLine* pickLine()
    {
        // x is uniform over 1..total, and lower_bound finds the first running total not below x.
        // With totals 30, 50 and 250, x from 31 to 50 picks the second line.
        const qint64 x = c_.random.between64(1, totalWeight_);
        const auto it = std::lower_bound(weights_.begin(), weights_.end(), x,
                                         [](const auto& w, qint64 v) { return w.second < v; });
        return it->first;
    }

    const BudgetLine* advanceLine()
    {
        // Entity 1 three times in four and entity 2 otherwise. Entity 1 uses fund 1 30% of the
        // time. A missing line falls back to entity 1's unfunded Material line.
        static const int empresas[] = {1, 1, 1, 2};
        const int empresa = empresas[c_.random.between(0, 3)];
        const int fundo = empresa == 1 && c_.random.chance(30) ? 1 : 0;
        const BudgetLine* l = c_.findLine(empresa, fundo, LineKind::Material);
        return l ? l : c_.findLine(1, 0, LineKind::Material);
    }

    const BudgetLine* contractLine(const ContractInfo& k) const
    {
        // An agreement-funded contract goes to entity 1's unfunded Works line on source 192.
        // Otherwise the search tries the contract's kind, then Services, then Material, each over
        // funds 0 to 3.
        if (k.convenio) {
            for (const BudgetLine& l : c_.lines)
                if (l.kind == LineKind::Works && l.fonte == QLatin1String("192") && l.empresa == 1 && l.fundo == 0)
                    return &l;
        }
        for (const LineKind kind : {k.kind, LineKind::Services, LineKind::Material})
            for (int fundo : {0, 1, 2, 3})
                if (const BudgetLine* l = c_.findLine(k.empresa, fundo, kind))
                    return l;
        return c_.findLine(1, 0, LineKind::Services);
    }

    QString tpem(const Planned& p) const
    {
        // AD for advances and GL for contracts. Monthly commitments are FM on FUNDEB 60% lines and
        // ES otherwise. Ordinary ones are FO on FUNDEB 40% lines and OR otherwise.
        switch (p.type) {
        case Planned::Type::Advance: return QStringLiteral("AD");
        case Planned::Type::Contract: return QStringLiteral("GL");
        case Planned::Type::Monthly:
            return p.line->kind == LineKind::Payroll60 || p.line->kind == LineKind::Employer60 ? QStringLiteral("FM")
                                                                                                : QStringLiteral("ES");
        case Planned::Type::Ordinary: break;
        }
        return p.line->fundeb40 ? QStringLiteral("FO") : QStringLiteral("OR");
    }

    void commit(int month, const Planned& p)
    {
        Ledger::Commitment row;
        // Keys are drawn at commit time, so the day-sorted plan yields ascending numbers.
        row.pkemp = c_.nextPkemp++;
        row.nempg = c_.nextNempg++;
        row.ficha = p.line->ficha;
        row.date = dayOf(c_.year, month, p.day);
        row.cents = p.cents;
        row.tpem = tpem(p);
        row.codif = p.codif;
        row.produ = description(p.line->kind, row.nempg);
        // The process is chosen in this order: blanks, the contract's process, SF-number/year for
        // advances, then (number + 1000)/year. With nullProcess set it stays null; commitment 37
        // gets "1037/" plus the year.
        if (p.blankProcess)
            row.proc = QStringLiteral("   ");
        else if (p.contract)
            row.proc = p.contract->process;
        else if (p.type == Planned::Type::Advance && !p.nullProcess)
            row.proc = QStringLiteral("SF-%1/%2").arg(row.nempg).arg(c_.year);
        else if (!p.nullProcess)
            row.proc = QStringLiteral("%1/%2").arg(row.nempg + 1000).arg(c_.year);
        if (p.contract) {
            row.contrato = p.contract->code;
            row.produ = QStringLiteral("Empenho global do contrato nº ") + p.contract->code;
            if (p.contract->numlic)
                row.numlic = p.contract->numlic;
            if (p.contract->convenio)
                row.convenio = p.contract->convenio;
        }
        if (p.type == Planned::Type::Advance) {
            row.produ = QStringLiteral("Suprimento de fundos para despesas de pronto pagamento");
            // Advances are written by settleAdvance itself, so this path returns before
            // ledger_.commitment.
            settleAdvance(c_, ledger_, row, p.returnsBalance);
            return;
        }
        ledger_.commitment(row);

        switch (p.type) {
        case Planned::Type::Monthly: settleMonthly(p, row); break;
        case Planned::Type::Contract: settleContract(p, row); break;
        default: settleOrdinary(p, row); break;
        }
    }

    // Estimated monthly commitments: liquidated at the end of the month for what was
    // really due, paid, and the rest annulled.
    void settleMonthly(const Planned& p, const Ledger::Commitment& row)
    {
        // Due is 96% to 100% of a twelfth, always under the 105% estimate. For 100,000 cents per
        // month this gives 96,000 to 100,000 against 105,000, leaving 5,000 to 9,000 to annul.
        const qint64 due = p.line->dotacCents / 12 * c_.random.between(96, 100) / 100;
        const QDate liq = dayOf(c_.year, row.date.month(), 25);
        ledger_.liquidation(row.pkemp, 1, liq, due);
        // December's payroll is paid before the year is closed.
        const int month = row.date.month();
        // Paid on day 28 to 30, clamped for February. December is paid on the 20th, before the
        // closing window, so it is compensated.
        const QDate paid = dayOf(c_.year, month, month == 12 ? 20 : 28 + c_.random.between(0, 2));
        ledger_.pay(p.line->empresa, row.pkemp, 1, row.nempg, paid, due, c_.accountFor(*p.line), !closing(paid));
        // Day 31 is clamped to the month's last day.
        annul(row, dayOf(c_.year, row.date.month(), 31), row.cents - due,
              QStringLiteral("Anulação do saldo do empenho estimativo"));
    }

    void settleContract(const Planned& p, const Ledger::Commitment& row)
    {
        // One to three instalments, 30 days apart, starting 15 days after the commitment. The last
        // takes the remainder, so 100,000 cents in three parts gives 33,333, 33,333 and 33,334. An
        // instalment falling in the next year ends the loop and leaves the balance unliquidated.
        const int parts = c_.random.between(1, 3);
        qint64 left = row.cents;
        BankAccount& account = c_.accountFor(*p.line);
        for (int i = 1; i <= parts; ++i) {
            const QDate liq = row.date.addDays(15 + 30 * (i - 1));
            if (liq.year() != c_.year)
                break;
            const qint64 cents = i == parts ? left : row.cents / parts;
            left -= cents;
            // Liquidation i and the invoice's instalment i use the same number.
            ledger_.liquidation(row.pkemp, i, liq, cents);
            invoiceFor(row, i, liq, cents, QString());
            const QDate paid = liq.addDays(c_.random.between(2, 12));
            if (paid.year() == c_.year)
                ledger_.pay(p.line->empresa, row.pkemp, i, row.nempg, paid, cents, account, !closing(paid));
        }
    }

    void settleOrdinary(const Planned& p, const Ledger::Commitment& row)
    {
        const bool liquidated = p.mustSettle || c_.random.chance(88);
        QDate liq = row.date.addDays(p.mustSettle ? 1 : c_.random.between(0, 25));
        // Commitments left unliquidated include those whose liquidation would fall in the next
        // year. 60% of those issued before December are fully annulled between 27 and 31 December.
        if (!liquidated || liq.year() != c_.year) {
            // Not liquidated: most are annulled when the year is closed.
            if (row.date.month() < 12 && c_.random.chance(60))
                annul(row, dayOf(c_.year, 12, c_.random.between(27, 31)), row.cents,
                      QStringLiteral("Anulação de empenho não liquidado no encerramento do exercício"));
            else if (p.partialAnnulment)
                partial(row);
            return;
        }
        // A partial annulment liquidates 60% to 85%. The rest is annulled two days later, at most
        // on 31 December.
        const qint64 cents = p.partialAnnulment ? row.cents * c_.random.between(60, 85) / 100 : row.cents;
        ledger_.liquidation(row.pkemp, 1, liq, cents);
        invoiceFor(row, 1, liq, cents, p.invoiceNumber);
        if (p.partialAnnulment)
            annul(row, clampToYear(liq.addDays(2), c_.year), row.cents - cents,
                  QStringLiteral("Anulação parcial - valor empenhado a maior"));

        const bool paid = p.mustSettle || c_.random.chance(95);
        const QDate when = liq.addDays(p.mustSettle ? 1 : c_.random.between(0, 20));
        if (!paid || when.year() != c_.year)
            return;
        BankAccount& account = p.forcedAccount.isEmpty() ? c_.accountFor(*p.line) : c_.account(p.forcedAccount);
        // Orders in the closing window stay uncompensated, and no annulment or bank return follows
        // them.
        const bool compensated = !closing(when);
        const Ledger::Payment order = ledger_.pay(p.line->empresa, row.pkemp, 1, row.nempg, when, cents, account,
                                                  compensated, p.chequeWithoutNumber);
        if (!compensated)
            return;
        // Not applied together with a partial annulment. The reversal is liquidation 2, and the
        // negative apportionment is keyed on the annulment row's key.
        if (p.paymentAnnulment && !p.partialAnnulment) {
            // The payment is annulled and the commitment with it: the annulment row carries
            // the negative apportionment.
            const QDate back = clampToYear(when.addDays(2), c_.year);
            const int annulment = annul(row, back, cents, QStringLiteral("Estorno de pagamento e anulação do empenho"));
            ledger_.reversal(row.pkemp, 2, back, cents);
            ledger_.apportion(order, annulment, 1, row.nempg, back, -cents);
        } else if (p.bankReturn) {
            // The bank gives the transfer back two months later.
            const QDate back = when.addDays(c_.random.between(55, 62));
            // Returns that would fall in the next year are not written.
            if (back.year() == c_.year)
                ledger_.apportion(order, row.pkemp, 1, row.nempg, back, -cents);
        }
    }

    void partial(const Ledger::Commitment& row)
    {
        // Annuls 10% to 30% of the amount, 3 to 20 days after the commitment date.
        annul(row, clampToYear(row.date.addDays(c_.random.between(3, 20)), c_.year),
              row.cents * c_.random.between(10, 30) / 100, QStringLiteral("Anulação parcial - valor empenhado a maior"));
    }

    // An annulment row of the commitment; returns its key.
    int annul(const Ledger::Commitment& of, const QDate& date, qint64 cents, const QString& reason)
    {
        // Zero or negative amounts write nothing and return 0, so there is no annulment row for an
        // empty balance.
        if (cents <= 0)
            return 0;
        Ledger::Commitment a;
        a.pkemp = c_.nextPkemp++;
        a.nempg = of.nempg;
        a.ficha = of.ficha;
        a.date = date;
        a.cents = -cents;
        a.tpem = QStringLiteral("AN");
        a.codif = of.codif;
        a.proc = of.proc;
        a.produ = reason;
        // The annulment gets a new key but keeps the commitment number, with a negative amount,
        // TPEM AN and PKEMPA pointing at the original.
        a.pkempa = of.pkemp;
        a.contrato = of.contrato;
        a.convenio = of.convenio;
        ledger_.commitment(a);
        return a.pkemp;
    }

    void invoiceFor(const Ledger::Commitment& row, int numsub, const QDate& date, qint64 cents, const QString& forced)
    {
        const Supplier& s = c_.supplier(row.codif);
        // Only companies and builders get invoices, unless a number is forced.
        if (forced.isEmpty() && s.kind != SupplierKind::Company && s.kind != SupplierKind::Builder)
            return;
        const int number = c_.random.between(1, 99999);
        QString text = forced;
        // About 2% of numbers of at least 1000 get a thousands dot: 12345 becomes "12.345".
        if (text.isEmpty())
            text = c_.random.chance(2) && number >= 1000
                ? QStringLiteral("%1.%2").arg(number / 1000).arg(number % 1000, 3, 10, QLatin1Char('0'))
                : QString::number(number);
        QVariant key;
        if (c_.random.chance(60)) {
            // A 43-digit body built from fixed digits, the date's yyMM, the supplier's document
            // digits padded to 14, the invoice number padded to 9, and 8 random digits.
            QString digits = QStringLiteral("21") + date.toString(QStringLiteral("yyMM"))
                + digitsOnly(s.document).rightJustified(14, QLatin1Char('0')) + QStringLiteral("55001")
                + QString::number(number).rightJustified(9, QLatin1Char('0')) + QStringLiteral("1")
                + QString::number(c_.random.between(10000000, 99999999));
            int sum = 0;
            int weight = 2;
            for (qsizetype i = digits.size() - 1; i >= 0; --i) {
                sum += digits[i].digitValue() * weight;
                weight = weight == 9 ? 2 : weight + 1;
            }
            // Modulus-11 check digit with weights 2 to 9 cycling from the rightmost digit.
            // Remainders 0 and 1 give 0; a remainder of 7 gives 4. The full key has 44 digits.
            const int dv = sum % 11 < 2 ? 0 : 11 - sum % 11;
            key = digits + QString::number(dv);
        }
        // Series "1" 80% of the time, otherwise "A".
        ledger_.invoice(row.pkemp, numsub, text, c_.random.chance(80) ? QStringLiteral("1") : QStringLiteral("A"), date,
                        key, cents);
    }

    // Orders of the last days of December are not yet compensated when the year closes.
    bool closing(const QDate& date) const { return date.month() == 12 && date.day() >= 22; }

    Context& c_;
    Ledger ledger_;
    // Pairs of line and running weight total in ascending order, the table pickLine searches.
    QList<QPair<const BudgetLine*, qint64>> weights_;
    qint64 totalWeight_ = 0;
};

} // namespace

void buildExpense(Context& c)
{
    // One Expense serves the whole year, so its weight table and ledger are built once. Months run
    // in order, which keeps commitment numbers ascending across the year.
    Expense e(c);
    for (int month = 1; month <= 12; ++month) {
        e.month(month);
        if (c.progress) {
            c.progress->setFileRange(12);
            c.progress->setFileValue(month);
        }
        c.pump();
    }
}

} // namespace tcezq::sample
