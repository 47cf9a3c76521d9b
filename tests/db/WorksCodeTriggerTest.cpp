// The works registry tables give a row sent with CODIGO 0 or NULL the next free code.
#include "FixtureDb.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

using tcezq::test::FixtureDb;

// For each works table: an INSERT with CODIGO as parameter 0 and a text value as parameter 1, plus
// the name of the column that keeps that text.
struct WorksTable {
    const char* table;
    const char* insert;   // binds CODIGO and a label kept in a text column
    const char* label;    // that text column
};

std::ostream& operator<<(std::ostream& os, const WorksTable& t)
{
    return os << t.table;
}

// Each case runs on a fixture of its own, so codes start from an empty table.
class WorksCode : public ::testing::TestWithParam<WorksTable> {};

TEST_P(WorksCode, ZeroOrNullTakesTheNextFreeCode)
{
    const WorksTable& t = GetParam();
    FixtureDb fixture;
    QSqlQuery q(fixture.db());
    // The INSERT is prepared once and run once per row with new bound values.
    ASSERT_TRUE(q.prepare(QLatin1String(t.insert))) << q.lastError().text().toStdString();

    // CODIGO sent, label: zero, NULL, an explicit 3 (kept), then zeros that skip 3.
    const QList<QPair<QVariant, QString>> rows = {
        {QVariant(0), QStringLiteral("zero")},
        {QVariant(), QStringLiteral("null")},
        {QVariant(3), QStringLiteral("explicit")},
        {QVariant(0), QStringLiteral("after")},
        {QVariant(0), QStringLiteral("skips")},
    };
    // Rows go in the order listed: 0 gives 1, NULL gives 2, an explicit 3 is kept, and the next
    // two zeros get 4 and 5 because 3 is taken.
    for (const auto& row : rows) {
        // A QVariant typed as int with no value binds a NULL; a plain QVariant() has no type.
        q.bindValue(0, row.first.isNull() ? QVariant(QMetaType::fromType<int>()) : row.first);
        q.bindValue(1, row.second);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // Reading the label back ties each code to the row that got it, so the check covers the order
    // as well as the set of codes.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT CODIGO, %1 FROM %2 ORDER BY CODIGO").arg(QLatin1String(t.label),
                                                                                      QLatin1String(t.table))));
    QStringList codes;
    while (q.next())
        codes << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
    EXPECT_EQ(codes, (QStringList{"1=zero", "2=null", "3=explicit", "4=after", "5=skips"}));
}

TEST_P(WorksCode, ReturningGivesTheAssignedCode)
{
    const WorksTable& t = GetParam();
    FixtureDb fixture;
    QSqlQuery q(fixture.db());
    // RETURNING CODIGO makes the INSERT yield a result row holding the code it was given.
    ASSERT_TRUE(q.prepare(QLatin1String(t.insert) + QStringLiteral(" RETURNING CODIGO")))
        << q.lastError().text().toStdString();
    q.bindValue(0, 0);
    q.bindValue(1, QStringLiteral("first"));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // The first code on an empty table is 1.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

// Each INSERT sets a fixed parent or entity of 1 and takes CODIGO plus one text column.
INSTANTIATE_TEST_SUITE_P(
    Tables, WorksCode,
    ::testing::Values(
        WorksTable{"TCEZQ_OBRA", "INSERT INTO TCEZQ_OBRA (CODIGO, EMPRESA, OBS) VALUES (?, 1, ?)", "OBS"},
        WorksTable{"TCEZQ_CONTOBRA", "INSERT INTO TCEZQ_CONTOBRA (CODIGO, CODOBRA, SERVICO) VALUES (?, 1, ?)",
                   "SERVICO"},
        WorksTable{"TCEZQ_ACOMPOBRA",
                   "INSERT INTO TCEZQ_ACOMPOBRA (CODIGO, CODCONTOBRA, JUSTIFICATIVA) VALUES (?, 1, ?)",
                   "JUSTIFICATIVA"},
        WorksTable{"TCEZQ_ADITOBRA", "INSERT INTO TCEZQ_ADITOBRA (CODIGO, CODCONTOBRA, MOTIVO) VALUES (?, 1, ?)",
                   "MOTIVO"}),
    [](const ::testing::TestParamInfo<WorksTable>& info) { return std::string(info.param.table); });

} // namespace
