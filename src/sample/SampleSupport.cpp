// The pieces every step of the sample builder shares: the generator, the prepared
// inserts, tax numbers, the build's state.
#include "SampleBuild.h"

#include "platform/AppError.h"
#include "app/Progress.h"

#include <QSqlError>

namespace tcezq::sample {

// A SplitMix64 step: the state advances by a fixed increment and is then scrambled by xor-shifts
// and multiplications, so one seed always yields the same sequence.
quint64 Random::next()
{
    quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::between(int low, int high)
{
    return int(between64(low, high));
}

// Both bounds are inclusive: between64(5, 7) maps next() % 3 onto 5, 6 or 7. When high <= low it
// returns low without advancing the generator.
qint64 Random::between64(qint64 low, qint64 high)
{
    if (high <= low)
        return low;
    const quint64 span = quint64(high - low) + 1;
    return low + qint64(next() % span);
}

// u is built from the top 53 bits of next(); with low 0 and high 1000, a u of 0.5 gives 250.
qint64 Random::skewed(qint64 low, qint64 high)
{
    // u^2 with u uniform in [0, 1): half of the values fall in the lowest quarter.
    const double u = double(next() >> 11) / double(1ULL << 53);
    return low + qint64(double(high - low) * u * u);
}

// chance(70) succeeds on draws 0 to 69 out of 0 to 99; chance(0) never succeeds and chance(100)
// always does.
bool Random::chance(int percent)
{
    return between(0, 99) < percent;
}

// One positional marker per column: columns A, B, C of table T give INSERT INTO T (A, B, C) VALUES
// (?, ?, ?). A failed prepare throws, so insert can rely on a prepared query.
Table::Table(const QSqlDatabase& db, const QString& table, const QStringList& columns)
    : table_(table), columns_(int(columns.size())), query_(db)
{
    QStringList marks;
    for (int i = 0; i < columns_; ++i)
        marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!query_.prepare(sql))
        throw AppError(QStringLiteral("Não foi possível preparar a gravação em %1:\n%2")
                           .arg(table, query_.lastError().text()));
}

// Values bind in the constructor's column order; the count check is only an assertion.
void Table::insert(const QVariantList& values)
{
    Q_ASSERT(values.size() == columns_);
    for (int i = 0; i < columns_; ++i)
        query_.bindValue(i, values[i]);
    if (!query_.exec())
        throw AppError(QStringLiteral("Não foi possível gravar em %1:\n%2").arg(table_, query_.lastError().text()));
}

// Two decimals after a point, with the sign in front: -1205 gives -12.05 and 7 gives 0.07. The
// amount reaches the database as text.
QVariant money(qint64 cents)
{
    const qint64 a = cents < 0 ? -cents : cents;
    return QString::fromLatin1(cents < 0 ? "-" : "") + QString::number(a / 100) + QLatin1Char('.')
        + QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Day 31 of a 30-day month gives the 30th and day 0 gives the 1st, so callers can draw days
// without knowing the month's length.
QDate dayOf(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return QDate(year, month, qBound(1, day, first.daysInMonth()));
}

QDate clampToYear(const QDate& date, int year)
{
    const QDate last(year, 12, 31);
    return date > last ? last : date;
}

namespace {

// Modulo-11 check digit of CPF and CNPJ: remainders 0 and 1 give 0, and any other remainder r
// gives 11 - r. A weighted sum of 123 leaves 2 and gives 9.
int checkDigit(const QList<int>& digits, const QList<int>& weights)
{
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += digits[i] * weights[i];
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

// digitValue yields -1 for a non-digit, so only zero-padded numbers are passed in.
QList<int> digitList(const QString& text)
{
    QList<int> out;
    for (const QChar ch : text)
        out << ch.digitValue();
    return out;
}

} // namespace

// Twelve digits (eight from base8, reduced modulo 100000000, and four from branch) get a first
// check digit, then a second one over all thirteen. Base 123 and branch 1 give the body
// 000001230001 and the layout NN.NNN.NNN/NNNN-NN.
QString cnpj(quint32 base8, int branch)
{
    const QString body = QString::number(base8 % 100000000).rightJustified(8, QLatin1Char('0'))
        + QString::number(branch).rightJustified(4, QLatin1Char('0'));
    QList<int> d = digitList(body);
    d << checkDigit(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    d << checkDigit(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    QString s;
    for (int x : d)
        s += QChar(u'0' + x);
    return s.mid(0, 2) + QLatin1Char('.') + s.mid(2, 3) + QLatin1Char('.') + s.mid(5, 3) + QLatin1Char('/')
        + s.mid(8, 4) + QLatin1Char('-') + s.mid(12, 2);
}

// The same scheme over nine digits, laid out as NNN.NNN.NNN-NN.
QString cpf(quint32 base9)
{
    QList<int> d = digitList(QString::number(base9 % 1000000000).rightJustified(9, QLatin1Char('0')));
    d << checkDigit(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    d << checkDigit(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    QString s;
    for (int x : d)
        s += QChar(u'0' + x);
    return s.mid(0, 3) + QLatin1Char('.') + s.mid(3, 3) + QLatin1Char('.') + s.mid(6, 3) + QLatin1Char('-')
        + s.mid(9, 2);
}

// Drops punctuation, so an 18-character formatted CNPJ leaves its 14 digits.
QString digitsOnly(const QString& text)
{
    QString out;
    for (const QChar ch : text)
        if (ch.isDigit())
            out += ch;
    return out;
}

// True only for the eight kinds listed.
bool BudgetLine::monthly() const
{
    switch (kind) {
    case LineKind::Payroll:
    case LineKind::Payroll60:
    case LineKind::Employer:
    case LineKind::Employer60:
    case LineKind::Intra:
    case LineKind::Pension:
    case LineKind::Debt:
    case LineKind::Tax:
        return true;
    default:
        return false;
    }
}

QString BudgetLine::cfpro() const
{
    return funcao + QLatin1Char('.') + subfuncao + QLatin1Char('.') + programa + QLatin1Char('.') + projativ;
}

// The seed is fixed, so builds that ask for numbers in the same order draw the same values.
Context::Context(const QSqlDatabase& database, int fiscalYear, int buildScale, Progress* buildProgress)
    : db(database), year(fiscalYear), scale(buildScale), progress(buildProgress), random(0x5A0E2014ULL)
{
}

// suppliersByKind holds indices into suppliers; one index is drawn uniformly from that kind's
// pool, which must not be empty.
int Context::pickSupplier(SupplierKind kind)
{
    const QList<int>& pool = suppliersByKind[int(kind)];
    Q_ASSERT(!pool.isEmpty());
    return suppliers[pool[random.between(0, int(pool.size()) - 1)]].codif;
}

// Returns a reference into accounts so callers can advance its cheque counter; an unknown number
// throws AppError.
BankAccount& Context::account(const QString& conta)
{
    for (BankAccount& a : accounts)
        if (a.conta == conta)
            return a;
    throw AppError(QStringLiteral("Conta bancária do exemplo não cadastrada: %1").arg(conta));
}

// The first match wins, checked in the order empresa, fundo, fonte. Only the fallback draws a
// number (70 per cent for the first account), so an earlier match leaves the generator untouched.
BankAccount& Context::accountFor(const BudgetLine& line)
{
    if (line.empresa == 2)
        return account(QStringLiteral("21.100-3"));
    if (line.empresa == 3)
        return account(QStringLiteral("33.100-0"));
    if (line.fundo == 1)
        return account(QStringLiteral("10.500-2"));
    if (line.fundo == 2)
        return account(QStringLiteral("58.300-8"));
    if (line.fundo == 3)
        return account(QStringLiteral("58.500-9"));
    if (line.fonte == QLatin1String("101"))
        return account(QStringLiteral("58.200-1"));
    if (line.fonte == QLatin1String("192"))
        return account(QStringLiteral("58.400-5"));
    return account(random.chance(70) ? QStringLiteral("58.123-4") : QStringLiteral("10.456-7"));
}

// Lines without a fonte are skipped; nullptr comes back when none matches.
const BudgetLine* Context::findLine(int empresa, int fundo, LineKind kind) const
{
    for (const BudgetLine& l : lines)
        if (l.empresa == empresa && l.fundo == fundo && l.kind == kind && !l.fonte.isEmpty())
            return &l;
    return nullptr;
}

void Context::step(int value)
{
    if (progress) {
        progress->setOverallValue(value);
        progress->pump();
    }
}

void Context::pump()
{
    if (progress)
        progress->pump();
}

// Each column list fixes the order in which the methods below must pass their values.
Ledger::Ledger(Context& c)
    : c_(c),
      despes_(c.db, QStringLiteral("DESPES"),
              {QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("FICHA"), QStringLiteral("DATAE"),
               QStringLiteral("VADEM"), QStringLiteral("TPEM"), QStringLiteral("CODIF"), QStringLiteral("PROC"),
               QStringLiteral("PRODU"), QStringLiteral("NUMLIC"), QStringLiteral("PKEMPA"), QStringLiteral("CONTRATO"),
               QStringLiteral("CONVENIO"), QStringLiteral("CATEC_ANT"), QStringLiteral("CFPRO_ANT"),
               QStringLiteral("CODLO_ANT"), QStringLiteral("FRC")}),
      desliq_(c.db, QStringLiteral("DESLIQ"),
              {QStringLiteral("PKEMP"), QStringLiteral("NUMLIQ"), QStringLiteral("DATAE"), QStringLiteral("VALOR"),
               QStringLiteral("HISTORICO")}),
      dessub_(c.db, QStringLiteral("DESSUB"),
              {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NUMLIQ"), QStringLiteral("VALOR"),
               QStringLiteral("DTVENC")}),
      nota_(c.db, QStringLiteral("NOTA"),
            {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NOTA"), QStringLiteral("SERIE"),
             QStringLiteral("DTLAN"), QStringLiteral("CHAVE_NOTA"), QStringLiteral("VALOR")}),
      ordpag_(c.db, QStringLiteral("ORDPAG"),
              {QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"), QStringLiteral("EMPRESA"), QStringLiteral("DTPAG"),
               QStringLiteral("COMP"), QStringLiteral("VALOR"), QStringLiteral("CONTA"), QStringLiteral("CHEQN")}),
      subord_(c.db, QStringLiteral("SUBORD"), {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("ORDPG")}),
      rateio_(c.db, QStringLiteral("RATEIO_PAGAMENTO"),
              {QStringLiteral("ID"), QStringLiteral("ORDPG"), QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"),
               QStringLiteral("NEMPG"), QStringLiteral("DTLAN"), QStringLiteral("VALOR"), QStringLiteral("CONTA"),
               QStringLiteral("CHEQN")}),
      despesad_(c.db, QStringLiteral("DESPESAD"), {QStringLiteral("PKEMP"), QStringLiteral("DTPRESTACAO")})
{
}

void Ledger::commitment(const Commitment& r)
{
    despes_.insert({r.pkemp, r.nempg, r.ficha, r.date, money(r.cents), r.tpem, r.codif, r.proc, r.produ, r.numlic,
                    r.pkempa, r.contrato, r.convenio, r.catecAnt, r.cfproAnt, r.codloAnt, r.frc});
}

// The DESSUB row reuses the liquidation number as its sub number and falls due ten days later.
void Ledger::liquidation(int pkemp, int numliq, const QDate& date, qint64 cents)
{
    desliq_.insert({pkemp, numliq, date, money(cents), QStringLiteral("Liquidação conforme documento fiscal")});
    dessub_.insert({pkemp, numliq, numliq, money(cents), date.addDays(10)});
}

// Only a DESLIQ row is written, with the amount negated: 1500 cents becomes -15.00.
void Ledger::reversal(int pkemp, int numliq, const QDate& date, qint64 cents)
{
    desliq_.insert({pkemp, numliq, date, money(-cents), QStringLiteral("Estorno de liquidação")});
}

void Ledger::invoice(int pkemp, int numsub, const QString& number, const QString& series, const QDate& date,
                     const QVariant& key, qint64 cents)
{
    nota_.insert({pkemp, numsub, number, series, date, key, money(cents)});
}

// Order numbers come from the shared context counter, and a cheque number is taken only for a
// cheque account when it is not suppressed. The per-empresa sequence treats an entry still at 0 as
// 1, so empresa 2's first payment gets 1 and its next gets 2. Only a compensated payment gets a
// RATEIO row.
Ledger::Payment Ledger::pay(int empresa, int pkemp, int numsub, int nempg, const QDate& date, qint64 cents,
                            BankAccount& account, bool compensated, bool withoutChequeNumber)
{
    Payment p;
    p.ordpg = c_.nextOrdpg++;
    p.conta = account.conta;
    if (account.cheque && !withoutChequeNumber)
        p.cheque = QString::number(account.nextCheque++);
    int& seq = c_.nextOrdpgSeq[empresa];
    if (seq == 0)
        seq = 1;
    ordpag_.insert({p.ordpg, seq++, empresa, date, compensated ? QStringLiteral("S") : QStringLiteral("N"), money(cents),
                    p.conta, p.cheque});
    subord_.insert({pkemp, numsub, p.ordpg});
    if (compensated)
        apportion(p, pkemp, numsub, nempg, date, cents);
    return p;
}

// RATEIO IDs come from the context's own counter.
void Ledger::apportion(const Payment& order, int pkemp, int numsub, int nempg, const QDate& date, qint64 cents)
{
    rateio_.insert({c_.nextRateio++, order.ordpg, pkemp, numsub, nempg, date, money(cents), order.conta, order.cheque});
}

void Ledger::advanceRendered(int pkemp, const QDate& date)
{
    despesad_.insert({pkemp, date});
}

} // namespace tcezq::sample
