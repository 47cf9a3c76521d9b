// The script splitter: statement boundaries, SET TERM, comments and quoted text.
#include "schema/SqlScript.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

// Each case is named for gtest, holds the script as UTF-8 and lists the statements expected in
// order.
struct SplitCase {
    const char* name;
    const char* script;
    QStringList expected;
};

// Makes gtest name the case in failure output.
std::ostream& operator<<(std::ostream& os, const SplitCase& c)
{
    return os << c.name;
}

class SplitSqlScript : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitSqlScript, GivesTheStatementsInOrder)
{
    const SplitCase& c = GetParam();
    // Statements come back trimmed and without their terminators; empty ones are dropped.
    EXPECT_EQ(tcezq::splitSqlScript(QString::fromUtf8(c.script)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitSqlScript,
    ::testing::Values(
        SplitCase{"TwoStatements", "SELECT 1 FROM RDB$DATABASE;\nSELECT 2 FROM RDB$DATABASE;\n",
                  {"SELECT 1 FROM RDB$DATABASE", "SELECT 2 FROM RDB$DATABASE"}},
        SplitCase{"LastStatementWithoutTerminator", "DELETE FROM T;\n  UPDATE T SET A = 1  \n",
                  {"DELETE FROM T", "UPDATE T SET A = 1"}},
        SplitCase{"EmptyStatementsDropped", " ; ;\n;  ", {}},
        SplitCase{"TerminatorInsideString", "INSERT INTO T VALUES ('a;b'); SELECT 1 FROM T",
                  {"INSERT INTO T VALUES ('a;b')", "SELECT 1 FROM T"}},
        SplitCase{"DoubledQuoteInsideString", "INSERT INTO T VALUES ('it''s; ok');INSERT INTO T VALUES ('');",
                  {"INSERT INTO T VALUES ('it''s; ok')", "INSERT INTO T VALUES ('')"}},
        SplitCase{"TerminatorInsideQuotedIdentifier", "SELECT \"A;B\" FROM \"T\"\"X\";",
                  {"SELECT \"A;B\" FROM \"T\"\"X\""}},
        SplitCase{"LineCommentDropped", "SELECT 1 -- not; here\nFROM T;\n-- last; words",
                  {"SELECT 1 \nFROM T"}},
        SplitCase{"BlockCommentDropped", "/* header;\n still header */ CREATE TABLE T (A INTEGER); /* trailer; */",
                  {"CREATE TABLE T (A INTEGER)"}},
        SplitCase{"BlockCommentKeepsWordsApart", "SELECT/*x*/1 FROM T;", {"SELECT 1 FROM T"}},
        SplitCase{"CommentMarksInsideStrings", "INSERT INTO T VALUES ('--a', '/*b*/');",
                  {"INSERT INTO T VALUES ('--a', '/*b*/')"}},
        SplitCase{"UnfinishedBlockCommentAtEnd", "SELECT 1 FROM T; /* never closed ;", {"SELECT 1 FROM T"}},
        SplitCase{"SetTermAroundProcedure",
                  "SET TERM ^ ;\nCREATE PROCEDURE P AS\nBEGIN\n  EXIT;\nEND^\nSET TERM ; ^\nSELECT 1 FROM RDB$DATABASE;",
                  {"CREATE PROCEDURE P AS\nBEGIN\n  EXIT;\nEND", "SELECT 1 FROM RDB$DATABASE"}},
        SplitCase{"SetTermLowerCaseAndLongTerminator", "set term !! ;\nA; B!!\nset term ; !!\nC;", {"A; B", "C"}},
        SplitCase{"NewTerminatorInsideString", "SET TERM ^ ;\nINSERT INTO T VALUES ('^');^\nSET TERM ; ^",
                  {"INSERT INTO T VALUES ('^');"}},
        SplitCase{"CommentBetweenSetTermWords", "SET TERM /* new */ ^ ;\nA;B^", {"A;B"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

} // namespace
