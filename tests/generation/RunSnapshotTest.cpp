// A run reads one snapshot of the accounting database from its validations to its last
// file: a posting committed by someone else while the run goes does not reach the
// files written after it, so the files of one run agree with each other.
#include "WriterTestRun.h"

#include <gtest/gtest.h>

namespace {

using namespace tcezq;
using namespace tcezq::test;

const QString kData = kWriterTestBodies + QStringLiteral(
    "INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('001', 'RECURSOS ORDINÁRIOS');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (1, '1112.02.00', 1, 'N', '001', 1000);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (1, 1, '15.01.2014', 100.00);");

// Posts a revenue entry through its own connection as soon as the first file is done.
class PostingAfterFirstFile : public NoProgress {
public:
    explicit PostingAfterFirstFile(FixtureInstallation& fixture) : fixture_(fixture) {}
    void setOverallValue(int value) override
    {
        if (value == 1 && !posted) {
            fixture_.runSql(2014, QStringLiteral(
                "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (2, 1, '16.01.2014', 50.00);"));
            posted = true;
        }
    }
    bool posted = false;

private:
    FixtureInstallation& fixture_;
};

TEST(RunSnapshot, EntriesPostedDuringTheRunStayOutOfItsLaterFiles)
{
    WriterTestRun t(kData);
    PostingAfterFirstFile progress(t.fixture());
    // The expense file is written first, then the revenue file.
    const WriterOutput out = t.run(QStringList{QStringLiteral("DES"), QStringLiteral("REC")},
                                   QStringLiteral("REC0114S"), progress);
    ASSERT_TRUE(progress.posted);
    ASSERT_EQ(out.result.outcome, RunOutcome::Success) << out.result.error.toStdString();
    ASSERT_EQ(out.lines.size(), 4);
    EXPECT_TRUE(out.lines[2].startsWith(QStringLiteral("2 11120200 0000000010000000000000100000"
                                                       "0000000001000000000000010000")))
        << out.lines[2].toStdString();

    // The next run sees the posting.
    const WriterOutput again = t.run(QStringLiteral("REC"), QStringLiteral("REC0114S"));
    EXPECT_TRUE(again.lines[2].startsWith(QStringLiteral("2 11120200 0000000010000000000000100000"
                                                         "0000000001500000000000015000")))
        << again.lines[2].toStdString();
}

} // namespace
