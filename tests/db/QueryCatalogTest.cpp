// Every statement the product sends to the accounting database, in the shape it is
// sent (values bound as parameters, never spliced), must prepare against the schema
// and run with its values on a small installation. This keeps the schema honest:
// a renamed column, a missing table or an ambiguous name fails here first.
// The writers' statements come from the writers' own query builders (every scope);
// the others are listed below as their code sends them.
#include "FixtureDb.h"
#include "QueryCatalogData.h"
#include "generation/RunContext.h"
#include "generation/Writer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cctype>
#include <memory>

namespace {

using tcezq::test::FixtureDb;

// One catalogue case. Its name becomes the gtest case name, so it must hold only letters, digits
// and underscores. The values are bound by position, in the order the placeholders appear in the
// SQL.
struct CatalogQuery {
    std::string name;
    QString sql;
    QVariantList values;
    // A negative value makes runStatement check that exactly one row was affected instead of
    // counting rows.
    int minRows;  // rows a select must return on the catalogue data; -1 for other statements
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const CatalogQuery& q)
{
    return os << q.name;
}

// Reference values: bimester 2 of 2014, entity 1, fund 3.
const QDate D1(2014, 3, 1);
// D1 and D2 are the first and last days of bimester 2, bound where a statement takes dates. M1 and
// M2 are its two months as two-digit text.
const QDate D2(2014, 4, 30);
const QVariant M1 = QStringLiteral("03");
const QVariant M2 = QStringLiteral("04");
const QVariant Y = QStringLiteral("2014");
const QVariant E = QStringLiteral("1");
const QVariant F = QStringLiteral("3");

// The minimum row counts are set against the catalogue data. Zero is used where the data need not
// match, so that such a statement only has to prepare and run.
std::vector<CatalogQuery> catalogue()
{
    // StoredDocument uses the named placeholder :NOME, yet runStatement binds it by position 0
    // like every other statement. Every write is set up to touch one existing catalogue row, such
    // as entity 1, fund 3 or work amendment 1.
    std::vector<CatalogQuery> q = {
        // start-up, connections, generation run
        {"LockCheck", QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"), {}, 1},
        {"EntityList", QStringLiteral("SELECT * FROM TABEMPRESA"), {}, 2},
        {"ExerciseYear", QStringLiteral("select mexer from cadcli"), {}, 1},
        {"EntityRow", QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"), {E}, 1},
        {"MainEntityRow", QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"), {}, 1},
        {"FundRow", QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "), {F}, 1},
        {"CarriedOverWithoutFunctional",
         QStringLiteral("SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE SUBSTRING(B.BALCO FROM "
                        "1 FOR 4) = '3211' AND A.CFPRO_ANT IS NULL "),
         {}, 0},
        {"CarriedOverWithoutCategory",
         QStringLiteral("SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE SUBSTRING(B.BALCO FROM "
                        "1 FOR 4) = '3211' AND A.CATEC_ANT IS NULL "),
         {}, 0},
        {"PaymentsWithoutApportionment",
         QStringLiteral("SELECT ORDPAG.ORDPG, ORDPAG.ORDPGSEQ, ORDPAG.EMPRESA FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP "
                        "ON RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND ORDPAG.COMP='S' AND EXTRACT(MONTH FROM "
                        "ORDPAG.DTPAG) <= ? AND EXTRACT(YEAR FROM ORDPAG.DTPAG)=?"),
         {M2, Y}, 1},
        // annex 26 import
        {"BankAccountsMoved",
         QStringLiteral("SELECT DISTINCT B.BANCO, SUBSTRING(B.AGENCIA FROM 1 FOR 4) AS AGENCIA,A.CONTA AS "
                        "CONTA_CORRENTE, B.RECUR AS DESCRICAO_CONTA, C.NOME AS TITULAR_CONTA FROM ORDCAI A INNER JOIN "
                        "DESCON B ON B.CONTA = A.CONTA INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE "
                        "EXTRACT(MONTH FROM A.DTLAN) IN (?,?) AND B.EMPRESA = ? "),
         {M1, M2, E}, 1},
        {"BankAccountsMovedFund",
         QStringLiteral("SELECT DISTINCT B.BANCO, SUBSTRING(B.AGENCIA FROM 1 FOR 4) AS AGENCIA,A.CONTA AS "
                        "CONTA_CORRENTE, B.RECUR AS DESCRICAO_CONTA, C.NOME AS TITULAR_CONTA FROM ORDCAI A INNER JOIN "
                        "DESCON B ON B.CONTA = A.CONTA INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE "
                        "EXTRACT(MONTH FROM A.DTLAN) IN (?,?) AND B.FUNDO = ? "),
         {M1, M2, F}, 0},
        // revenue classification
        {"LocalRevenues",
         QStringLiteral("SELECT A.* FROM RECTAB A\nINNER JOIN RECDIS B ON B.CODRE = A.CODRE\nWHERE B.EXTRA = 'N' AND  "
                        "(B.CODRE NOT LIKE '95%')\nORDER BY A.CODRE ASCENDING"),
         {}, 2},
        // deduction revenues
        {"DeductionsGroup95", QStringLiteral("select a.* from recorc_deducoes a order by codre"), {}, 1},
        {"DeductionsGroup97",
         QStringLiteral("select B.FICHA, B.cod_tce, B.codre, B.codre AS CODRE_REF, B.vingrupo, B.vincodigo, B.totor "
                        "AS VALOR from RECDIS B WHERE B.CODRE LIKE '97%' "),
         {}, 1},
        {"RevenueNames", QStringLiteral("SELECT CODRE,NOMRE FROM RECTAB"), {}, 3},
        // entities, funds, budget units
        {"EntitiesByName", QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY NOME ASCENDING"), {}, 2},
        {"FundsByName", QStringLiteral("SELECT * FROM CADFUNDO ORDER BY NOMEFUNDO ASCENDING"), {}, 1},
        {"BudgetUnitList",
         QStringLiteral("SELECT * FROM TABUNIDADE\nWHERE\nTABUNIDADE.poder <> '99'\nORDER BY NOME ASCENDING"), {}, 1},
        // works registry
        {"WorkList", QStringLiteral("SELECT * FROM TCEZQ_OBRA ORDER BY CODIGO DESC"), {}, 1},
        {"WorkContractList", QStringLiteral("SELECT * FROM TCEZQ_CONTOBRA ORDER BY CODIGO DESC"), {}, 1},
        {"WorkEventList", QStringLiteral("SELECT * FROM TCEZQ_ACOMPOBRA ORDER BY CODIGO DESC"), {}, 1},
        {"WorkAmendmentList", QStringLiteral("SELECT * FROM TCEZQ_ADITOBRA ORDER BY CODIGO DESC"), {}, 1},
        {"EntityCheck", QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ? "), {E}, 1},
        {"WorkCheck", QStringLiteral("select * from TCEZQ_OBRA where CODIGO = ? "), {QStringLiteral("1")}, 1},
        {"WorkContractCheck", QStringLiteral("select * from TCEZQ_CONTOBRA where CODIGO = ? "), {QStringLiteral("1")}, 1},
        {"EntityLookup", QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"), {}, 2},
        // stored report documents
        {"StoredDocument", QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO =:NOME"),
         {QStringLiteral("RGF_ANEXO01.XML")}, 1},
        // the period procedures on their own
        {"RevenueProcedure", QStringLiteral("SELECT * FROM RECEITA_NIVEL(?, ?)"), {D1, D2}, 3},
        {"ExpenseProcedure", QStringLiteral("SELECT * FROM DESPESA_NIVEL(?, ?)"), {D1, D2}, 2},
        // what the maintenance windows and the document store write
        {"SetRevenueCourtCode", QStringLiteral("UPDATE RECTAB SET COD_TCE = ? WHERE CODRE = ?"),
         {QStringLiteral("11120200"), QStringLiteral("1.1.1.2.02.00")}, -1},
        {"SetDeductionCourtCode95",
         QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = ? WHERE CODRE = ? AND CODRE_REF = ? AND VINGRUPO = ? AND "
                        "VINCODIGO = ? AND VALOR = ?"),
         {QStringLiteral("97210102"), QStringLiteral("95172101"), QStringLiteral("95172101"), QStringLiteral("1"),
          QStringLiteral("1"), -1000.0},
         -1},
        {"SetDeductionCourtCode97", QStringLiteral("UPDATE RECDIS SET COD_TCE = ? WHERE FICHA = ?"),
         {QStringLiteral("97210102"), 2}, -1},
        {"SetEntityCourtCode", QStringLiteral("UPDATE TABEMPRESA SET COD_TCE = ? WHERE EMPRESA = ?"),
         {QStringLiteral("0101"), E}, -1},
        {"SetFundCourtCode", QStringLiteral("UPDATE CADFUNDO SET COD_TCE = ? WHERE FUNDO = ?"),
         {QStringLiteral("0301"), F}, -1},
        {"SetUnitLaw",
         QStringLiteral("UPDATE TABUNIDADE SET LEI_NUMERO = ?, DT_LEI = ? WHERE PODER = ? AND ORGAO = ? AND UNIDADE = ?"),
         {1234, QDate(2009, 3, 1), QStringLiteral("02"), QStringLiteral("02"), QStringLiteral("01")}, -1},
        {"NewWork",
         QStringLiteral("INSERT INTO TCEZQ_OBRA (CODIGO, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, FONTE1, "
                        "VLR_FONTE1, EMPRESA, MES, ANO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {0, QStringLiteral("PONTE"), QStringLiteral("LIGAR BAIRROS"), QStringLiteral("RIO"), QStringLiteral("123"),
          QStringLiteral("001"), QStringLiteral("1500.25"), E, QStringLiteral("04"), Y},
         -1},
        {"NewWorkContract",
         QStringLiteral("INSERT INTO TCEZQ_CONTOBRA (CODIGO, CODOBRA, SERVICO, CNPJ, INICIOCONTRATO, MES, ANO) VALUES "
                        "(?, ?, ?, ?, ?, ?, ?)"),
         {0, 1, QStringLiteral("PONTE"), QStringLiteral("11222333000181"), QDate(2014, 4, 1), M2, Y}, -1},
        {"NewWorkEvent",
         QStringLiteral("INSERT INTO TCEZQ_ACOMPOBRA (CODIGO, CODCONTOBRA, DATAEVENTO, RESPONSAVEIS, SITOBRA) VALUES "
                        "(?, ?, ?, ?, ?)"),
         {0, 1, QDate(2014, 4, 2), QStringLiteral("ENG."), QStringLiteral("1")}, -1},
        {"NewWorkAmendment",
         QStringLiteral("INSERT INTO TCEZQ_ADITOBRA (CODIGO, CODCONTOBRA, NUMEROADITIVO, VALOR) VALUES (?, ?, ?, ?)"),
         {0, 1, QStringLiteral("02"), QStringLiteral("10.50")}, -1},
        {"DeleteWorkAmendment", QStringLiteral("DELETE FROM TCEZQ_ADITOBRA WHERE CODIGO = ?"), {1}, -1},
        {"StoreDocument", QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)"),
         {QStringLiteral("RREO_ANEXO05.XML"), QByteArray("<?xml version=\"1.0\"?><DATAPACKET/>")}, -1},
        {"ReplaceDocument", QStringLiteral("UPDATE XMLFORFILES SET ARQUIVO = ? WHERE NOMEARQUIVO = ?"),
         {QByteArray("<DATAPACKET Version=\"2.0\"/>"), QStringLiteral("RGF_ANEXO01.XML")}, -1},
    };
    // The list is returned by value; everyStatement then appends the writer statements to it.
    return q;
}

// The statements of every built writer, as the writer's own query builders make them,
// for bimester 2 of 2014 in each scope: entity 1, fund 3 and the consolidated body.
std::vector<CatalogQuery> writerStatements()
{
    // A scope is the entity code and fund flag a run is made for. The fund and consolidated scopes
    // both use entity "0" and differ only in the flag.
    struct Scope {
        const char* name;
        QString empresa;
        bool fund;
    };
    const Scope scopes[] = {{"Entity", QStringLiteral("1"), false},
                            {"Fund", QStringLiteral("0"), true},
                            {"Consolidated", QStringLiteral("0"), false}};
    std::vector<CatalogQuery> list;
    // Writers whose table entry has no statements builder add no cases.
    for (const tcezq::WriterInfo& w : tcezq::writerTable()) {
        if (!w.statements)
            continue;
        for (const Scope& scope : scopes) {
            // A fresh context per writer and scope is filled as for bimester 2 of 2014, an
            // ordinary ("O") submission, so each builder sees only these settings.
            tcezq::RunContext c;
            c.year = QStringLiteral("2014");
            c.exerciseYear = c.year;
            c.period = tcezq::Period::of(2, 2014);
            c.submissionKind = QStringLiteral("O");
            c.entity = scope.empresa;
            c.fundScope = scope.fund;
            // A fund code is set only in the fund scope; the other scopes get an empty string.
            c.fundCode = scope.fund ? F.toString() : QString();
            for (const tcezq::NamedSql& n : w.statements(c)) {
                // The statement name and scope are joined and every character that is not a letter
                // or digit becomes '_'. For example, a statement named "Part 2.A" in the Fund
                // scope gives "Part_2_A_Fund", which gtest accepts as a case name.
                std::string name = n.name.toStdString() + " " + scope.name;
                for (char& ch : name)
                    if (!std::isalnum(static_cast<unsigned char>(ch)))
                        ch = '_';
                // minRows is 0: a writer statement only has to prepare and run, whatever rows it
                // finds.
                list.push_back({name, n.sql.text, n.sql.values, 0});
            }
        }
    }
    return list;
}

std::vector<CatalogQuery> everyStatement()
{
    // Hand-listed statements come first, then each writer's statements in writer order and, within
    // a writer, by scope.
    std::vector<CatalogQuery> list = catalogue();
    for (CatalogQuery& q : writerStatements())
        list.push_back(std::move(q));
    return list;
}

// All cases share one database that is built once per suite from the catalogue data. Each case
// undoes its own writes through a rollback.
class QueryCatalogue : public ::testing::TestWithParam<CatalogQuery> {
protected:
    // Loading the catalogue data happens once, before the first case, instead of once per
    // statement.
    static void SetUpTestSuite() { fixture_ = new FixtureDb(QString::fromUtf8(tcezq::test::kQueryCatalogData)); }
    static void TearDownTestSuite()
    {
        // The pointer is reset so that a later suite set-up starts from null.
        delete fixture_;
        fixture_ = nullptr;
    }
    static FixtureDb* fixture_;
};
FixtureDb* QueryCatalogue::fixture_ = nullptr;

// Each statement runs in a transaction of its own that is rolled back, so every
// case sees the catalogue data as written, whatever ran before it.
void runStatement(QSqlDatabase db, const CatalogQuery& c)
{
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // ASSERT_ in this void helper returns only from the helper, so the caller still rolls back.
    // The SQL is added to the message to show which statement failed.
    ASSERT_TRUE(q.prepare(c.sql)) << q.lastError().text().toStdString() << "\n" << c.sql.toStdString();
    // Binding is positional, using the index of each value in the case's list.
    for (int i = 0; i < c.values.size(); ++i)
        q.bindValue(i, c.values.at(i));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString() << "\n" << c.sql.toStdString();
    // Write statements are checked by affected rows, since they return no result set to count.
    if (c.minRows < 0) {
        EXPECT_EQ(q.numRowsAffected(), 1);
        return;
    }
    int rows = 0;
    while (q.next())
        ++rows;
    EXPECT_FALSE(q.lastError().isValid()) << q.lastError().text().toStdString();
    EXPECT_GE(rows, c.minRows);
}

TEST_P(QueryCatalogue, PreparesAndRunsWithItsValues)
{
    QSqlDatabase db = fixture_->db();
    // Each case has its own transaction, and the rollback keeps an UPDATE, INSERT or DELETE from
    // changing the data later cases rely on.
    ASSERT_TRUE(db.transaction());
    runStatement(db, GetParam());
    EXPECT_TRUE(db.rollback());
}

// everyStatement runs when the cases are registered, so the writer builders are called before any
// test starts. Each case is named by its CatalogQuery name.
INSTANTIATE_TEST_SUITE_P(Statements, QueryCatalogue, ::testing::ValuesIn(everyStatement()),
                         [](const ::testing::TestParamInfo<CatalogQuery>& info) { return info.param.name; });

} // namespace
