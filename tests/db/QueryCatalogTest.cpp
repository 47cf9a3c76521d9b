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

struct CatalogQuery {
    std::string name;
    QString sql;
    QVariantList values;
    int minRows;  // rows a select must return on the catalogue data; -1 for other statements
};

std::ostream& operator<<(std::ostream& os, const CatalogQuery& q)
{
    return os << q.name;
}

// Reference values: bimester 2 of 2014, entity 1, fund 3.
const QDate D1(2014, 3, 1);
const QDate D2(2014, 4, 30);
const QVariant M1 = QStringLiteral("03");
const QVariant M2 = QStringLiteral("04");
const QVariant Y = QStringLiteral("2014");
const QVariant E = QStringLiteral("1");
const QVariant F = QStringLiteral("3");

QString sc(const QString& alias = QStringLiteral("B"))
{
    return QStringLiteral(" AND %1.EMPRESA = ? ").arg(alias);
}

// ---- procurement (annex 13) ----

QString procurements()
{
    return QStringLiteral(
               "SELECT A.PROCESSO AS PROCESSO, A.PROCLIC AS NUM_LICITACAO, A.NUMLIC, A.RECIBO_TCE_ZQ, A.DISCR AS "
               "OBJETO,CASE WHEN A.MODLIC = 'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC "
               "= 'TOM6' THEN '02' WHEN A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN "
               "'05' WHEN A.MODLIC = 'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '07' WHEN "
               "A.MODLIC = 'DIS1' THEN '08' WHEN A.MODLIC = 'INE9' THEN '09' END AS MODALIDADE, CASE WHEN A.MODLIC = "
               "'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC = 'TOM6' THEN '02' WHEN "
               "A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN '05' WHEN A.MODLIC = "
               "'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '21' WHEN A.MODLIC = 'DIS1' THEN "
               "'76' WHEN A.MODLIC = 'INE9' THEN '47' END AS FUNDAMENTO, A.DATAE AS DATA_EMISSAO, A.DTPUB AS "
               "DATA_PUBLICACAO, A.Valor as ValorDaLicitacao FROM CADLIC A WHERE EXTRACT(MONTH FROM A.DATAE) IN (")
           + QStringLiteral("?,?) ") + QStringLiteral(" AND A.EMPRESA = ? ") + QStringLiteral(" ")
           + QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ?  ");
}

const QString kContractColumns = QStringLiteral(
    "A.CODIGO AS CONTRATO,A.VALCON AS VALOR,A.VIGENI AS DATA_INICIO,A.VIGENF AS DATA_FIM,A.DTASSI AS DATA_ASS,"
    "A.DTPUBL AS DATA_PUB FROM CONTRATOS A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF ");

// ---- works (annex 23) ----

const QString kWorks = QStringLiteral(
    "select a.codigo as idobra, a.descricao as obra, a.objetivo, a.localizacao, a.codcidade as idcidade, a.fonte1, "
    "a.vlr_fonte1, a.fonte2, a.vlr_fonte2, a.fonte3, a.vlr_fonte3, a.vlrorcamento, a.projetoexistente, a.obs from "
    "tcezq_obra a where a.ano = ? and a.mes in (?,?) ");

const QString kWorkContracts = QStringLiteral(
    "SELECT A.CODIGO AS IDSERVICO, A.codobra AS IDOBRA, A.SERVICO, A.PROCLICIT AS PROCESSOLICITATORIO, A.empresa, "
    "A.CNPJ, A.NUMEROCONTRATO AS NCONTRATO, A.VALORCONTRATO,A.executadoexercicio, A.aexecutar, A.iniciocontrato, "
    "A.fimcontrato, A.art, A.iss,A.cma, A.inss, A.fiscalcontrato FROM tcezq_contobra A INNER JOIN TCEZQ_OBRA B ON "
    "B.CODIGO = A.CODOBRA where a.ano = ? and a.mes in (?,?) ");

const QString kWorkEvents = QStringLiteral(
    "select a.codigo as idacompanhamento,a.codcontobra as idservico, a.dataevento, a.responsaveis, a.sitobra, "
    "a.justificativa from tcezq_acompobra a inner join tcezq_contobra b on b.codigo = a.codcontobra inner join "
    "tcezq_obra c on c.codigo = b.codobra where extract(month from a.dataevento) in (?,?) and extract(year from "
    "a.dataevento) = ? ");

const QString kWorkAmendments = QStringLiteral(
    "select a.codigo as idaditivo, a.codcontobra as idservico, a.numeroaditivo, a.dataaditivo, a.prazo, "
    "a.prazoaditado, a.valor, a.valoraditado, a.art, a.motivo from tcezq_aditobra a inner join tcezq_contobra b on "
    "b.codigo = a.codcontobra inner join tcezq_obra c on c.codigo = b.codobra where extract(month from "
    "a.dataaditivo) in (?,?) and extract(year from a.dataaditivo) = ? ");

std::vector<CatalogQuery> catalogue()
{
    const QString none;
    const QString fund = QStringLiteral(" and B.FUNDO = ? ");
    const QString fundY = QStringLiteral(" and Y.FUNDO = ? ");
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
        // procurement file
        {"Procurements", procurements(), {M1, M2, E, Y}, 1},
        {"ProcurementParticipants",
         QStringLiteral("SELECT A.PROCESSO AS PROCESSO,P.CODIF, B.CODTIP AS TIPO_DOC,B.INSMF AS DOCUMENTO,B.NOME AS NOME "
                        "FROM PROLIC P INNER JOIN CADLIC A ON A.NUMLIC = P.NUMLIC INNER JOIN DESFOR B ON B.CODIF = "
                        "P.CODIF WHERE P.NUMLIC = ? "),
         {QStringLiteral("7")}, 1},
        {"ParticipantItems",
         QStringLiteral("SELECT A.ITEM AS ITEM,A.VATO1 AS VALOR FROM CADPRO A WHERE A.NUMLIC = ? AND A.SUBEM = 1 AND "
                        "A.CODIF = ? ORDER BY A.ITEM ASCENDING "),
         {QStringLiteral("7"), QStringLiteral("100")}, 2},
        {"ProcurementContracts",
         QStringLiteral("SELECT B.INSMF AS DOCUMENTO,COALESCE(D.PROCESSO,A.NPROLI) AS PROCESSO,") + kContractColumns
             + QStringLiteral("LEFT JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC LEFT JOIN CADLIC D ON D.NUMLIC = "
                              "C.NUMLIC WHERE EXTRACT(MONTH FROM DTASSI) IN (?,?) AND C.NUMLIC = ? AND EXTRACT(YEAR FROM "
                              "DTASSI) = ? "),
         {M1, M2, QStringLiteral("7"), Y}, 1},
        {"ContractAmendments",
         QStringLiteral("SELECT A.CONTRATO AS CONTRATO,A.TERMO AS ADITIVO,A.DESCRICAO AS OBJETO,A.VALOR AS VALOR,"
                        "A.DTLAN AS INICIO,A.DATAENCERRAMENTO AS FIM,A.DTLAN AS ASSINATURA,A.DTLAN AS PUBL FROM "
                        "CONTRATOSADITAMENTO A WHERE CONTRATO = ? "),
         {QStringLiteral("CT-01/2014")}, 1},
        {"DispensationContracts",
         QStringLiteral("SELECT B.INSMF AS DOCUMENTO,A.NPROLI AS PROCESSO,") + kContractColumns
             + QStringLiteral("WHERE EXTRACT(MONTH FROM DTASSI) IN (?,?) AND A.MODALI LIKE '%DISPENSA%' AND EXTRACT(YEAR "
                              "FROM DTASSI) = ? "),
         {M1, M2, Y}, 1},
        // advances file
        {"Advances",
         QStringLiteral("SELECT A.PROC AS PROCESSO,T.NOME as ORGAO_BENEFICIADO,CAST(SUBSTRING(A.PRODU FROM 1 FOR 50) AS "
                        "VARCHAR(50)) AS OBJETO,CAST('06' AS VARCHAR(2)) AS FUNDAMENTACAO_LEGAL,C.NOME AS NOME,C.INSMF "
                        "as CPF,C.MATRICULA, C.CARGO, A.DATAE AS DATA_CONCESSAO,A.NEMPG AS EMPENHO,A.VADEM AS "
                        "VALOR_SUPRIMENTO FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN DESFOR C ON "
                        "C.CODIF = A.CODIF INNER JOIN TABORGAO T ON T.PODER = B.PODER AND T.ORGAO = B.ORGAO WHERE "
                        "A.TPEM = 'AD' AND B.EXTRA = 'N' ")
             + sc()
             + QStringLiteral("AND A.VADEM > 0 AND EXTRACT(MONTH FROM A.DATAE) IN (?,?) AND EXTRACT(YEAR FROM A.DATAE) = ? "),
         {E, M1, M2, Y}, 1},
        {"AdvanceAccounting",
         QStringLiteral("SELECT A.PROC AS PROCESSO,(SELECT FIRST 1 Z.DATAE FROM DESPES Z WHERE Z.proc = A.proc and "
                        "Z.tpem = 'AD') AS DATAENTREGA, (SELECT SUM(Z.VADEM) FROM DESPES Z WHERE Z.proc = A.proc and "
                        "Z.tpem = 'AD') AS VALOR, CAST('30' AS VARCHAR(2)) AS PRAZO,SUM(A.VADEM) * -1 AS SALDO,A.DATAE "
                        "AS DATARECOLHIMENTO,B.DTPRESTACAO AS DATAPRESTACAO FROM DESPES A LEFT JOIN DESPESAD B ON "
                        "B.PKEMP = A.PKEMP INNER JOIN DESDIS C ON C.FICHA = A.FICHA WHERE C.EXTRA = 'N' ")
             + sc(QStringLiteral("C"))
             + QStringLiteral("AND A.TPEM = 'DA' AND A.NEMPG = ? GROUP BY A.PROC, A.DATAE,B.DTPRESTACAO "),
         {E, QStringLiteral("30")}, 1},
        // annual planning files
        {"PlanningTargets", QStringLiteral("SELECT * FROM LDO_META WHERE ANO = ? "), {Y}, 1},
        {"PlanningEvaluation", QStringLiteral("SELECT * FROM LDO_AVALIACAO WHERE ANO = ? "), {Y}, 1},
        {"PlanningCompared", QStringLiteral("SELECT * FROM LDO_COMPARADA WHERE ANO = ? "), {Y}, 1},
        {"PlanningNetAssets", QStringLiteral("SELECT * FROM LDO_PATRIMONIO WHERE ANO = ? "), {Y}, 1},
        {"PlanningAssetSales", QStringLiteral("SELECT * FROM LDO_ALIENACAO WHERE ANO = ? "), {Y}, 1},
        {"PlanningWaivers", QStringLiteral("SELECT * FROM LDO_RENUNCIA WHERE ANO = ? "), {Y}, 1},
        {"PlanningMargin", QStringLiteral("SELECT * FROM LDO_MARGEM WHERE ANO = ? "), {Y}, 1},
        {"PlanningRisks", QStringLiteral("SELECT * FROM LDO_RISCOS WHERE ANO = ? "), {Y}, 1},
        // works file
        {"Works", kWorks + QStringLiteral(" AND A.EMPRESA = ? "), {Y, M1, M2, E}, 1},
        {"WorksConsolidated", kWorks, {Y, M1, M2}, 1},
        {"WorkContracts", kWorkContracts + QStringLiteral(" AND B.EMPRESA = ? "), {Y, M1, M2, E}, 1},
        {"WorkEvents", kWorkEvents + QStringLiteral(" AND C.EMPRESA = ? "), {M1, M2, Y, E}, 1},
        {"WorkAmendments", kWorkAmendments + QStringLiteral(" AND C.EMPRESA = ? "), {M1, M2, Y, E}, 1},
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
    return q;
}

// The statements of every built writer, as the writer's own query builders make them,
// for bimester 2 of 2014 in each scope: entity 1, fund 3 and the consolidated body.
std::vector<CatalogQuery> writerStatements()
{
    struct Scope {
        const char* name;
        QString empresa;
        bool fund;
    };
    const Scope scopes[] = {{"Entity", QStringLiteral("1"), false},
                            {"Fund", QStringLiteral("0"), true},
                            {"Consolidated", QStringLiteral("0"), false}};
    std::vector<CatalogQuery> list;
    for (const tcezq::WriterInfo& w : tcezq::writerTable()) {
        if (!w.statements)
            continue;
        for (const Scope& scope : scopes) {
            tcezq::RunContext c;
            c.ano = QStringLiteral("2014");
            c.mexer = c.ano;
            c.period = tcezq::BimesterPeriod::of(2, 2014);
            c.bim = c.period.bim;
            c.tipo = QStringLiteral("O");
            c.empresa = scope.empresa;
            c.fundScope = scope.fund;
            c.fundCode = scope.fund ? F.toString() : QString();
            for (const tcezq::NamedSql& n : w.statements(c)) {
                std::string name = n.name.toStdString() + " " + scope.name;
                for (char& ch : name)
                    if (!std::isalnum(static_cast<unsigned char>(ch)))
                        ch = '_';
                list.push_back({name, n.sql.text, n.sql.values, 0});
            }
        }
    }
    return list;
}

std::vector<CatalogQuery> everyStatement()
{
    std::vector<CatalogQuery> list = catalogue();
    for (CatalogQuery& q : writerStatements())
        list.push_back(std::move(q));
    return list;
}

class QueryCatalogue : public ::testing::TestWithParam<CatalogQuery> {
protected:
    static void SetUpTestSuite() { fixture_ = new FixtureDb(QString::fromUtf8(tcezq::test::kQueryCatalogData)); }
    static void TearDownTestSuite()
    {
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
    ASSERT_TRUE(q.prepare(c.sql)) << q.lastError().text().toStdString() << "\n" << c.sql.toStdString();
    for (int i = 0; i < c.values.size(); ++i)
        q.bindValue(i, c.values.at(i));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString() << "\n" << c.sql.toStdString();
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
    ASSERT_TRUE(db.transaction());
    runStatement(db, GetParam());
    EXPECT_TRUE(db.rollback());
}

INSTANTIATE_TEST_SUITE_P(Statements, QueryCatalogue, ::testing::ValuesIn(everyStatement()),
                         [](const ::testing::TestParamInfo<CatalogQuery>& info) { return info.param.name; });

} // namespace
