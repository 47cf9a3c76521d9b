#pragma once
// Inside the sample installation builder: the shared state of one build and the steps
// that fill the accounting database, one file per subject (SampleRegistry.cpp,
// SampleBudget.cpp, SampleRevenue.cpp, ...). Not for use outside src/sample.
#include "schema/CourtCodeDocuments.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tcezq {
class Progress;
}

namespace tcezq::sample {

// A small deterministic generator (SplitMix64): the same seed gives the same
// installation on every machine, whatever the standard library.
class Random {
public:
    explicit Random(quint64 seed) : state_(seed) {}
    quint64 next();
    int between(int low, int high);                  // inclusive
    qint64 between64(qint64 low, qint64 high);       // inclusive
    // Skewed towards low: many small amounts, a few large ones.
    qint64 skewed(qint64 low, qint64 high);
    bool chance(int percent);

private:
    quint64 state_;
};

// A prepared INSERT for one table, executed once per row inside the build's
// transaction. A failing row throws AppError naming the table.
class Table {
public:
    Table(const QSqlDatabase& db, const QString& table, const QStringList& columns);
    void insert(const QVariantList& values);

private:
    QString table_;
    int columns_;
    QSqlQuery query_;
};

// Amount in cents as the text of a NUMERIC(18,2) parameter ("-1234.56").
QVariant money(qint64 cents);
// Empty text becomes NULL.
QVariant textOrNull(const QString& text);
QDate dayOf(int year, int month, int day);           // day clamped to the month's length
QDate clampToYear(const QDate& date, int year);      // no later than 31 December

// Tax numbers with right check digits, formatted ("12.345.678/0001-95", "123.456.789-09").
QString cnpj(quint32 base8, int branch = 1);
QString cpf(quint32 base9);
QString digitsOnly(const QString& text);

enum class SupplierKind { Company, Builder, Person, Servant, Entity, Association, Government, Bank };

struct Supplier {
    int codif = 0;
    SupplierKind kind = SupplierKind::Company;
    QString name;
    QString document;   // as stored in DESFOR.INSMF (may be empty)
};

// What a budget line pays for; decides the creditors, the amounts and the rhythm of
// its commitments.
enum class LineKind {
    Payroll,        // monthly estimated commitment to the entity's own payroll
    Payroll60,      // the same on FUNDEB 60% (type FM)
    Employer,       // employer contributions to the INSS, monthly estimated
    Employer60,     // the same on FUNDEB 60% (type FM)
    Intra,          // employer contributions to the municipal pension institute (modality 91)
    Pension,        // retirement and pension payroll of the institute
    Debt,           // debt service to the bank, monthly
    Tax,            // PASEP to the federal revenue, monthly
    Material,
    Services,
    PersonServices,
    Travel,         // daily allowances of servants
    Equipment,
    Works,
    Subsidy,        // grants to associations
    Reserve,        // contingency reserve: never committed
};

struct BudgetLine {
    int ficha = 0;
    int empresa = 0;
    int fundo = 0;          // 0: none
    QString poder, orgao, unidade, codlo;
    QString funcao, subfuncao, programa, projativ;
    QString catec;          // "c.g.mm.ee"
    QString fonte;          // empty: not informed
    LineKind kind = LineKind::Material;
    qint64 dotacCents = 0;  // initial appropriation
    bool fundeb40 = false;  // commitments of type FO

    bool monthly() const;
    QString cfpro() const;  // "ff.sss.pppp.aaaa"
};

struct BankAccount {
    QString conta;
    bool cheque = false;    // balance account outside 3111: paid by cheque
    int nextCheque = 0;
};

// A contract the expense steps commit against (type GL).
struct ContractInfo {
    QString code;
    int codif = 0;
    int numlic = 0;         // CADLIC.NUMLIC; 0 for a dispensation contract
    QString process;
    QDate signature;
    qint64 valueCents = 0;
    LineKind kind = LineKind::Services;
    int empresa = 1;
    int convenio = 0;       // agreement that pays it, 0: none
};

struct AgreementInfo {
    int convenio = 0;
    QString process;
    QDate date;
    qint64 valueCents = 0;
    QString object;
};

struct Context {
    Context(const QSqlDatabase& database, int fiscalYear, int buildScale, Progress* buildProgress);

    QSqlDatabase db;
    int year;
    int scale;
    Progress* progress;
    Random random;

    QList<Supplier> suppliers;
    QHash<int, QList<int>> suppliersByKind;   // SupplierKind -> indexes into suppliers
    QHash<int, int> entitySupplier;           // entity -> CODIF of its own record
    int inssSupplier = 0, revenueServiceSupplier = 0, bankSupplier = 0;
    int invalidCnpjSupplier = 0, invalidCpfSupplier = 0, noDocumentSupplier = 0, noCpfServant = 0;

    QList<BudgetLine> lines;
    QList<BankAccount> accounts;
    QList<AgreementInfo> agreements;
    QList<ContractInfo> contracts;

    int nextPkemp = 1;
    int nextNempg = 1;
    int nextOrdpg = 1;
    int nextRateio = 1;
    QHash<int, int> nextOrdpgSeq;             // entity -> next order number

    const Supplier& supplier(int codif) const { return suppliers[codif - 1]; }
    int pickSupplier(SupplierKind kind);
    BankAccount& account(const QString& conta);
    // The account a budget line's payments leave from.
    BankAccount& accountFor(const BudgetLine& line);
    const BudgetLine* findLine(int empresa, int fundo, LineKind kind) const;
    void step(int value);
    void pump();
};

// Liquidations, invoices, payment orders and their apportionment: the statements the
// expense steps share.
class Ledger {
public:
    explicit Ledger(Context& c);

    struct Commitment {
        int pkemp = 0;
        int nempg = 0;
        int ficha = 0;
        QDate date;
        qint64 cents = 0;
        QString tpem;
        int codif = 0;
        QVariant proc;
        QString produ;
        QVariant numlic, pkempa, contrato, convenio;
        QVariant catecAnt, cfproAnt, codloAnt, frc;
    };
    void commitment(const Commitment& row);
    // Liquidation numliq (and its payable instalment numsub = numliq).
    void liquidation(int pkemp, int numliq, const QDate& date, qint64 cents);
    void reversal(int pkemp, int numliq, const QDate& date, qint64 cents); // negative liquidation
    void invoice(int pkemp, int numsub, const QString& number, const QString& series, const QDate& date,
                 const QVariant& key, qint64 cents);
    // A payment order; compensated ones are apportioned to the instalment. Returns ORDPG.
    struct Payment {
        int ordpg = 0;
        QString conta;
        QVariant cheque;
    };
    Payment pay(int empresa, int pkemp, int numsub, int nempg, const QDate& date, qint64 cents, BankAccount& account,
                bool compensated, bool withoutChequeNumber = false);
    // A further apportionment row on an existing order (negative: a payment annulment).
    void apportion(const Payment& order, int pkemp, int numsub, int nempg, const QDate& date, qint64 cents);
    void advanceRendered(int pkemp, const QDate& date);

private:
    Context& c_;
    Table despes_, desliq_, dessub_, nota_, ordpag_, subord_, rateio_, despesad_;
};

// The steps, in the order the build runs them.
void buildRegistry(Context& c);            // client, entities, funds, organs, units, programs, suppliers, accounts
void buildBudget(Context& c);              // expense budget lines and their changes
void buildRevenue(Context& c);             // revenue plan, budget lines, deductions, postings, reestimates
void buildAgreements(Context& c);          // agreements and their settlements
void buildProcurement(Context& c);         // procedures, participants, items, contracts, amendments
void buildExpense(Context& c);             // the year's commitments and everything that follows them
void buildCarriedOver(Context& c);         // commitments of earlier years carried over
void buildWorks(Context& c);               // public-works registry
void buildPlanning(Context& c);            // LDO tables

// Advances are commitments of their own kind, planned by the expense step with the
// others (commitment numbers follow the dates) and settled here: the advance is
// committed, liquidated and paid; with returnsBalance the servant gives part of it
// back within the month.
void settleAdvance(Context& c, Ledger& ledger, const Ledger::Commitment& advance, bool returnsBalance);

// The court revenue documents consistent with the revenue plan.
QList<CourtRevenue> sampleCourtRevenues();
QStringList sampleCourtClassification();

} // namespace tcezq::sample
