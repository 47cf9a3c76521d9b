// The expense authoriser of a budget unit (authorizerFor) on a real database:
// each attribute comes from the first of the four look-ups that has it, in order:
// the entity's period in force, the unit's authoriser, the entity's own, the client
// record's.
#include "FixtureDb.h"
#include "QtPrinters.h"
#include "generation/Authorizer.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Entity 1 has a period in force from January to June 2014 without a CPF, and an
// open-ended one from July (no end date, so never in force); its own authoriser is
// complete. Entity 2 has only a post of its own. Unit U1 has an authoriser with a
// blank post; U2 one with nothing filled in.
const QString kData = QStringLiteral(
    "INSERT INTO CADCLI (ID, EMPRESA, MEXER, AUTORIZN, AUTORIZC) VALUES (1, 1, '2014', 'CLIENTE NOME', "
    "'CLIENTE CARGO');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_ORDENA, CARGO_ORDENA, CPF_ORDENA) VALUES "
    "(1, 'PREFEITURA', 'EMPRESA NOME', 'EMPRESA CARGO', '111.111.111-11');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_ORDENA, CARGO_ORDENA, CPF_ORDENA) VALUES "
    "(2, 'CÂMARA', NULL, 'EMPRESA2 CARGO', NULL);"
    "INSERT INTO ORDENPER (EMPRESA, PERINICI, PERFINAL, AUTORIZADOR_NOME, AUTORIZADOR_CARGO, CPF) VALUES "
    "(1, '2014-01-01', '2014-06-30', 'PERIODO NOME', 'PERIODO CARGO', NULL);"
    "INSERT INTO ORDENPER (EMPRESA, PERINICI, PERFINAL, AUTORIZADOR_NOME, AUTORIZADOR_CARGO, CPF) VALUES "
    "(1, '2014-07-01', NULL, 'ABERTO NOME', 'ABERTO CARGO', '333.333.333-33');"
    "INSERT INTO TABAUTORIZADOR (CODLO, NOME, CARGO, CPF) VALUES ('U1', 'UNIDADE NOME', '  ', '222.222.222-22');"
    "INSERT INTO TABAUTORIZADOR (CODLO, NOME, CARGO, CPF) VALUES ('U2', NULL, NULL, NULL);");

const QDate kMarch(2014, 3, 5);

struct Case {
    const char* name;
    const char* campo;
    QDate data;
    const char* codLo;
    int entidade;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class AuthorizerTest : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { db_ = new FixtureDb(kData); }
    static void TearDownTestSuite()
    {
        delete db_;
        db_ = nullptr;
    }
    static FixtureDb* db_;
};
FixtureDb* AuthorizerTest::db_ = nullptr;

TEST_P(AuthorizerTest, TakesTheFirstLookUpThatHasTheAttribute)
{
    const Case& c = GetParam();
    EXPECT_EQ(authorizerFor(db_->db(), QString::fromLatin1(c.campo), c.data, QString::fromLatin1(c.codLo),
                                  c.entidade),
              QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    LookUps, AuthorizerTest,
    ::testing::Values(
        // 1. The period in force comes before the unit's authoriser.
        Case{"PeriodInForceFirst", "NOME", kMarch, "U1", 1, "PERIODO NOME"},
        Case{"PeriodsLastDayCounts", "CARGO", QDate(2014, 6, 30), "U1", 1, "PERIODO CARGO"},
        // 2. A blank attribute of the period goes on to the unit's authoriser.
        Case{"PeriodWithoutCpfThenUnit", "CPF", kMarch, "U1", 1, "222.222.222-22"},
        // No date, or the consolidated body: no period is looked at.
        Case{"WithoutDateNoPeriod", "NOME", QDate(), "U1", 1, "UNIDADE NOME"},
        Case{"ConsolidatedNoPeriod", "NOME", kMarch, "U1", 0, "UNIDADE NOME"},
        // The unit compares as the engine compares it: a trailing blank does not count.
        Case{"UnitWithATrailingBlank", "CPF", kMarch, "U1 ", 0, "222.222.222-22"},
        // 3. No period in force (an open-ended period never is) and a blank post of the
        // unit: the entity's own authoriser.
        Case{"OpenEndedPeriodThenEntity", "CARGO", QDate(2014, 8, 1), "U1", 1, "EMPRESA CARGO"},
        Case{"PeriodWithoutCpfUnitUnknownThenEntity", "CPF", kMarch, "U9", 1, "111.111.111-11"},
        Case{"NoUnitThenEntity", "CARGO", kMarch, "", 2, "EMPRESA2 CARGO"},
        // 4. Still blank: the client record's authoriser, which has no CPF.
        Case{"EntityWithoutNameThenClient", "NOME", kMarch, "U2", 2, "CLIENTE NOME"},
        Case{"ConsolidatedUnknownUnitThenClient", "CARGO", kMarch, "U9", 0, "CLIENTE CARGO"},
        Case{"ClientHasNoCpf", "CPF", kMarch, "U2", 0, ""},
        Case{"OtherAttributeIsEmpty", "MATRICULA", kMarch, "U1", 1, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// One Authorizer answers for unit after unit, each attribute from its own source.
TEST_F(AuthorizerTest, FindsTheThreeAttributesOfEachUnit)
{
    struct Expected {
        const char* codLo;
        int entidade;
        AuthorizerInfo info;
    };
    const Expected cases[] = {
        {"U1", 1, {QStringLiteral("PERIODO NOME"), QStringLiteral("PERIODO CARGO"), QStringLiteral("222.222.222-22")}},
        {"U2", 2, {QStringLiteral("CLIENTE NOME"), QStringLiteral("EMPRESA2 CARGO"), QString()}},
        {"U9", 0, {QStringLiteral("CLIENTE NOME"), QStringLiteral("CLIENTE CARGO"), QString()}},
        {"U1", 1, {QStringLiteral("PERIODO NOME"), QStringLiteral("PERIODO CARGO"), QStringLiteral("222.222.222-22")}},
    };
    Authorizer a(db_->db());
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.codLo);
        const AuthorizerInfo info = a.find(kMarch, QString::fromLatin1(e.codLo), e.entidade);
        EXPECT_EQ(info.name, e.info.name);
        EXPECT_EQ(info.position, e.info.position);
        EXPECT_EQ(info.taxId, e.info.taxId);
    }
}

} // namespace
