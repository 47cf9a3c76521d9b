#pragma once
// The sample installation: a complete local installation of a small, made-up
// municipality (São João do Vale Quieto, fiscal year 2014) on which the product can be
// run, shown and measured.
//
//   DIR/QUBA.INI                                [QUBA] Ano=2014, Caminho_Base_Dados=DIR/QUBA_8/BASE/
//   DIR/QUBA_8/BASE/ARQ2014/QUBA2014.FDB        the year's accounting database, filled
//   DIR/QUBA_8/BASE/ARQ2013/QUBA2013.FDB        the previous year's database (registries only)
//   DIR/QUBA_8/TABDEF/CODRE_TCE_ZQ.XML          court revenue table
//   DIR/QUBA_8/TABDEF/TCEZQ_REC2009.XML         court revenue classification
//   DIR/KELU/Kelu.mdb                           the court's desktop database (SQLite)
//   DIR/RELATORIOS/BIM03/*.XML                  fiscal-report documents of bimester 3
//                                               (those of bimester 6 are in XMLFORFILES)
//
// The data are the same on every build (a fixed seed): three entities and three funds
// with their court codes, revenues with court codes and deductions, budget lines,
// commitments with liquidations, invoices, payments (every compensated payment order
// apportioned), annulments and payment annulments, carried-over commitments,
// procurement with participants, items, contracts and amendments, agreements, cash
// advances, budget units, public works, the planning (LDO) tables - enough for every
// annex file of the first and the sixth bimester to have lines, with a few rows
// whose data problems the files' error logs report, while the run's own validations
// pass.
#include <QString>

namespace tcezq {

class Progress;

struct SampleSummary {
    QString destination;        // absolute, "/" separators, no trailing separator
    QString iniPath;
    QString currentDatabase;    // DIR/QUBA_8/BASE/ARQ2014/QUBA2014.FDB
    QString previousDatabase;   // DIR/QUBA_8/BASE/ARQ2013/QUBA2013.FDB
    QString tablesFolder;       // DIR/QUBA_8/TABDEF/
    QString courtDatabase;      // DIR/KELU/Kelu.mdb, named by QUBA.INI [KELU<year> <CNPJ>]
    QString thirdBimesterReports; // DIR/RELATORIOS/BIM03/: the report documents of bimester 3
    int year = 0;
    int scale = 0;
    int entities = 0;           // TABEMPRESA
    int funds = 0;              // CADFUNDO
    int budgetUnits = 0;        // TABUNIDADE
    int budgetLines = 0;        // DESDIS
    int suppliers = 0;          // DESFOR
    int commitments = 0;        // commitments issued in the year (DESPES, positive amount)
    int commitmentsFirstBimester = 0;
    int carriedOver = 0;        // commitments of earlier years carried over (restos a pagar)
    int annulments = 0;         // annulment and advance-return rows (DESPES, negative amount)
    int payments = 0;           // apportioned payments (RATEIO_PAGAMENTO, positive amount)
    int revenuePostings = 0;    // RECEIT
    int procurements = 0;       // CADLIC
    int contracts = 0;          // CONTRATOS
    int agreements = 0;         // CADCONV
    int works = 0;              // TCEZQ_OBRA
};

inline constexpr int kSampleYear = 2014;
inline constexpr int kSampleMaxScale = 1000;

// Builds the sample installation in destination, which must be an empty folder or
// not exist yet (it is then created). scale (1 to kSampleMaxScale) multiplies the
// municipality: its budget (each step of scale adds a regional administration with
// its own budget units, programs, actions and some 70 budget lines of distinct
// classifications, and regional revenue lines) and its movement: commitments,
// payments, revenue postings, procurement, agreements, suppliers, carried-over
// commitments, works. At scale 1 the first bimester holds some 500 commitments and
// the budget 56 classifications; at scale 50 some 25,000 commitments and 3,500
// classifications.
// Throws AppError with the text to show when the destination is not usable or
// anything fails; what the build had made by then is removed again.
SampleSummary buildSampleInstallation(const QString& destination, int scale, Progress* progress = nullptr);

} // namespace tcezq
