// Annexes 11 and 26: the Annex 8 document by court line with four decimals and the
// 2014 layout, and the bank accounts of the bimester within the run's scope.
#include "ImportFixture.h"

#include "app/IniFile.h"
#include "courtdb/ImportPreconditions.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Three rows of table 1 for bimester bim. LINHARR gives the court field (3, 7 and 1), and SEQ 165
// and 171 fall in the range whose period and accumulated figures swap from 2014 on.
MemTable anexo08(int bim = 6)
{
    return document({"QUADRO:i4", "SEQ:i4", "NOME:string", "PREV_INICIAL:r8", "PREV_ATUAL:r8", "PERIODO:r8",
                     "ACUMULADO:r8", "PERCENTUAL:r8", "LINHAMA:i4", "LINHARR:i4", "BIM:i4", "UNIDADE:i4"},
                    {{1, 10, "RECEITA", 1000.0, 1100.0, 200.0, 900.0, 12.345678, 1, 3, bim, 1},
                     {1, 165, "DESPESA", 1.0, 2.0, 3.0, 4.0, 5.0, 2, 7, bim, 1},
                     {1, 171, "DESPESA", 1.00006, 2.0, 30.0, 40.0, 0.0, 3, 1, bim, 1}});
}

// Builds a run for one annex and bimester, answering yes to the first two boxes.
ImportRun run(const QString& annex, int bimester = 6)
{
    ImportRun r;
    r.imports = {annex};
    r.bimester = bimester;
    r.answers = {true, true};
    return r;
}

// Four accounts and five movements, with dates written as dd.mm.yyyy. For bimester 5 (September
// and October), 4004 moves only on 01.11 and is left out. 1001 moves twice but gives one row, a
// blank agency becomes NULL, and '0123-4' is stored as '0123'.
const QString kAccounts = QStringLiteral(
    "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, RECUR, EMPRESA, FUNDO) VALUES ('1001', '001', '0123-4', 'MOVIMENTO', 1, NULL);"
    "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, RECUR, EMPRESA, FUNDO) VALUES ('2002', '104', '   ', 'CÂMARA', 2, NULL);"
    "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, RECUR, EMPRESA, FUNDO) VALUES ('3003', '237', '9999', 'SAÚDE', 1, 10);"
    "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, RECUR, EMPRESA, FUNDO) VALUES ('4004', '001', '1111', 'PARADA', 1, NULL);"
    "INSERT INTO ORDCAI (NUMLAN, CONTA, DTLAN, VALOR) VALUES (1, '1001', '05.09.2014', 10);"
    "INSERT INTO ORDCAI (NUMLAN, CONTA, DTLAN, VALOR) VALUES (2, '1001', '20.10.2014', 10);"
    "INSERT INTO ORDCAI (NUMLAN, CONTA, DTLAN, VALOR) VALUES (3, '2002', '01.10.2014', 10);"
    "INSERT INTO ORDCAI (NUMLAN, CONTA, DTLAN, VALOR) VALUES (4, '3003', '30.09.2014', 10);"
    "INSERT INTO ORDCAI (NUMLAN, CONTA, DTLAN, VALOR) VALUES (5, '4004', '01.11.2014', 10);");

} // namespace

TEST(Annex11Import, LinesByCourtFieldWithFourDecimals)
{
    struct Case {
        const char* mexer;
        QString field1;
        QString field7;
    };
    // SEQ 165 to 171 from 2014 on: the period and the accumulated figures swap.
    const Case cases[] = {
        {"2014", QStringLiteral("201406|1|1.0001|2|40|30|0|0"), QStringLiteral("201406|7|1|2|4|3|0|5")},
        {"2013", QStringLiteral("201306|1|1.0001|2|30|40|0|0"), QStringLiteral("201306|7|1|2|3|4|0|5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mexer);
        ImportFixture f;
        // MEXER sets the year used in BimReferencia: 201406 for 2014, 201306 for 2013.
        f.fixture().runSql(2014, QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(QLatin1String(c.mexer)));
        // The fixture's own court path is cleared and the path is written into the INI under the
        // section built from that year and kImportCnpj, so the import finds the court database
        // only through that section.
        f.setCourtPath(QString());
        IniFile(f.fixture().iniPath())
            .setValue(courtPathSection(QLatin1String(c.mexer), kImportCnpj), QLatin1String(kCourtPathKey), f.courtPath());
        f.store(QStringLiteral("RREO_ANEXO08.XML"), anexo08());
        const ImportOutcome o = f.run(run(QStringLiteral("11")));
        EXPECT_EQ(o.result.outcome, RunOutcome::Success);
        EXPECT_EQ(o.waits, QStringList{QStringLiteral("Importando Anx.11")});
        const QStringList all = f.courtRows(QStringLiteral("SELECT * FROM TABANEXO11MOVIMENTO ORDER BY Campo"));
        // 40 court fields are written, and those with no line in the document get zeros, as field
        // 2 shows.
        ASSERT_EQ(all.size(), 40);
        const QString ref = QLatin1String(c.mexer) + QStringLiteral("06");
        EXPECT_EQ(all[0], c.field1);
        EXPECT_EQ(all[1], ref + QStringLiteral("|2|0|0|0|0|0|0"));
        // The percentage 12.345678 is stored as 12.3457; in field 1, 1.00006 becomes 1.0001.
        EXPECT_EQ(all[2], ref + QStringLiteral("|3|1000|1100|200|900|0|12.3457"));
        EXPECT_EQ(all[6], c.field7);
    }
}

TEST(Annex26Import, AccountsThatMovedInTheBimesterWithinTheScope)
{
    struct Case {
        const char* name;
        QString entityItem;
        bool fund;
        QString fundCode;
        QStringList rows;
    };
    // Consolidated takes every entity; entity 2 keeps only the account with EMPRESA 2; fund 10
    // keeps only the account with FUNDO 10. idConta is numbered from 1 within each result.
    const Case cases[] = {
        {"consolidated", QStringLiteral("0000 - CONSOLIDADO"), false, QString(),
         {QStringLiteral("1|201405|001|0123|1001|MOVIMENTO|PREFEITURA MUNICIPAL DE VALE QUIETO"),
          QStringLiteral("2|201405|104|NULL|2002|CÂMARA|CÂMARA MUNICIPAL DE VALE QUIETO"),
          QStringLiteral("3|201405|237|9999|3003|SAÚDE|PREFEITURA MUNICIPAL DE VALE QUIETO")}},
        {"entity 2", QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO"), false, QString(),
         {QStringLiteral("1|201405|104|NULL|2002|CÂMARA|CÂMARA MUNICIPAL DE VALE QUIETO")}},
        {"fund 10", QStringLiteral("0001 - PREFEITURA MUNICIPAL DE VALE QUIETO"), true, QStringLiteral("10"),
         {QStringLiteral("1|201405|237|9999|3003|SAÚDE|PREFEITURA MUNICIPAL DE VALE QUIETO")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportFixture f(kAccounts);
        // The existing 201405 row (idConta 7) is replaced by the run, while the 201404 row belongs
        // to another bimester and stays.
        f.courtSql(QStringLiteral("INSERT INTO TABANEXO26EXTRATOS (idConta, BimReferencia, Banco) VALUES (7, '201405', "
                                  "'999'), (1, '201404', '998')"));
        // Bimester 5 gives the reference 201405.
        ImportRun r = run(QStringLiteral("26"), 5);
        r.entityItem = c.entityItem;
        r.fund = c.fund;
        r.fundCode = c.fundCode;
        const ImportOutcome o = f.run(r);
        EXPECT_EQ(o.result.outcome, RunOutcome::Success);
        EXPECT_EQ(f.courtRows(QStringLiteral("SELECT idConta, BimReferencia, Banco, Agencia, Conta_Corrente, "
                                             "Descricao_Conta, Titular_Conta FROM TABANEXO26EXTRATOS WHERE "
                                             "BimReferencia = '201405' ORDER BY idConta")),
                  c.rows);
        EXPECT_EQ(f.courtRows(QStringLiteral("SELECT idConta, Banco FROM TABANEXO26EXTRATOS WHERE BimReferencia = "
                                             "'201404'")),
                  QStringList{"1|998"});
    }
}
