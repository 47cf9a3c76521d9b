// The writers that read each source once give, on the sample installation, the same
// files and error logs byte for byte as the per-line reference queries: every scope,
// the first, second and sixth bimester.
#include "QtPrinters.h"
#include "ReferenceRun.h"
#include "WriterTestRun.h"
#include "sample/SampleInstallation.h"
#include "app/AppError.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// One sample installation built under a temporary folder. QTemporaryDir removes the folder when
// this struct is destroyed, which for the static below is at program exit. error stays empty on
// success and otherwise holds the AppError message.
struct SampleFolder {
    QTemporaryDir dir;
    QString root;
    QString error;
};

const SampleFolder& sample()
{
    // The installation is built once, on the first call, and every later call returns the same
    // folder, so all tests in this binary share one build.
    static const std::unique_ptr<SampleFolder> s = [] {
        auto f = std::make_unique<SampleFolder>();
        // The installation goes into the subfolder "exemplo" of the temporary folder, not into its
        // root.
        f->root = f->dir.path() + QStringLiteral("/exemplo");
        try {
            buildSampleInstallation(f->root, 1);
        } catch (const AppError& e) {
            // The failure is stored instead of rethrown, so a throw never escapes the static
            // initialisation; the test reports the message through ASSERT_TRUE.
            f->error = e.message();
        }
        return f;
    }();
    return *s;
}

// Classification keys whose parts compare in the ways a grouping can get wrong: a unit
// with a trailing blank beside the same unit without (one classification), a NULL
// source beside an empty one (two lines, both matched by the empty one), no function,
// no nature, no modality, modality 91, a nature longer than its nine characters; and
// carried-over commitments without a previous-year unit or source (the budget line's
// are taken), with a short previous-year functional code, liquidated before the
// exercise year (left out) or in it (counted), of entity 2 and of fund 10.
const QString kKeyData = kWriterTestBodies + QStringLiteral(R"(
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (10, 1, NULL, 'N', NULL, '0200101 ', '04', '122', '0001', '2001', '3.1.90.11', '90', '001', 10.00);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (11, 1, NULL, 'N', NULL, '0200101', '04', '122', '0001', '2001', '3.1.90.11', '90', '001', 20.00);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (12, 1, 10, 'N', NULL, '0200201', '10', '301', '0002', '2002', '3.3.90.39', '90', NULL, 30.00);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (13, 1, 10, 'N', NULL, '0200201', '10', '301', '0002', '2002', '3.3.90.39', '90', '', 40.00);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (14, 2, NULL, 'N', NULL, '0100101', NULL, '031', '0003', '2003', '3.3.91.39', '91', '001', 50.00);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (15, 2, NULL, 'N', NULL, '0100101', '01', '031', '0003', '2003', NULL, NULL, '001', 60.00);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (16, 1, NULL, 'N', NULL, '0200101', '04', '122', '0001', '2001', '3.1.90.11.01.99', '90', '001', 70.00);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (90, 1, 10, 'S', '32110101', '0200101', '04', '122', '0050', '0050', NULL, NULL, '001', 0);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (91, 2, NULL, 'S', '32110102', '0100101', '01', '031', '0050', '0050', NULL, NULL, '002', 0);
INSERT INTO DESALT (NUMLAN, FICHA, DTLAN, VALOR) VALUES (1, 10, '2014-03-10', 1.00);
INSERT INTO DESALT (NUMLAN, FICHA, DTLAN, VALOR) VALUES (2, 12, '2014-11-10', 2.00);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 1, 10, '2014-01-10', 100.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (2, 2, 11, '2014-03-05', 200.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (3, 3, 13, '2014-11-02', 300.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (4, 4, 14, '2014-04-02', 400.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (5, 5, 16, '2014-02-02', 500.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (6, 6, 12, '2014-12-02', 600.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (500, 500, 90, '2013-11-10', 7.00, 'OR', '3.1.90.11', '04.122.0001.2001', NULL, NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (501, 501, 90, '2013-11-11', 11.00, 'OR', '3.3.91.30', '04.1', '0200901', '003');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (502, 502, 90, '2013-10-01', 13.00, 'OR', '3.3.91.30', '04.1', '0200901', '003');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (503, 503, 90, '2013-12-01', 17.00, 'OR', '3.3.90.39', '10.301.0002.2002', '0200201', '');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (504, 504, 91, '2013-12-02', 19.00, 'OR', '3.3.91.39', '01.031.0003.2003', '0100101', '001');
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (1, 1, '2014-02-01', 40.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (4, 1, '2014-11-30', 100.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (501, 1, '2013-12-20', 11.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (502, 1, '2014-01-15', 13.00);
)");

TEST(OnePassEquivalence, AwkwardClassificationKeysGiveTheReferenceBytes)
{
    // The awkward rows of kKeyData are compared for the two names DES and DPF only.
    expectSameAsReference(kKeyData, {QStringLiteral("DES"), QStringLiteral("DPF")});
}

// A fund of "" means the run has no fund scope (see fundScope below); any other text is the fund
// code that is chosen.
struct ScopeCase {
    const char* entityItem;
    const char* fund;
};

TEST(OnePassEquivalence, TheSampleGivesTheReferenceBytesInEveryScope)
{
    const SampleFolder& s = sample();
    // ASSERT stops the test at once if the sample could not be built, and prints the stored
    // message, so no run is tried against a half-built folder.
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    const ScopeCase scopes[] = {
        {"0000 - CONSOLIDADO", ""},
        {"0001 - Prefeitura Municipal de São João do Vale Quieto", ""},
        {"0002 - Câmara Municipal de São João do Vale Quieto", ""},
        {"0003 - Instituto de Previdência dos Servidores de São João - IPSJ", ""},
        {"0001 - Prefeitura Municipal de São João do Vale Quieto", "1"},
        {"0001 - Prefeitura Municipal de São João do Vale Quieto", "2"},
        {"0001 - Prefeitura Municipal de São João do Vale Quieto", "3"},
    };
    // 3 bimesters times 7 scopes gives 21 runs, and each run compares every file pair it returns.
    for (const int bimester : {1, 2, 6}) {
        for (const ScopeCase& scope : scopes) {
            // The trace labels a failing pair with its entity, fund and bimester, e.g. "0001 -
            // Prefeitura ... fund '2' bimester 6".
            SCOPED_TRACE(std::string(scope.entityItem) + " fund '" + scope.fund + "' bimester "
                         + std::to_string(bimester));
            RunChoices choices;
            choices.bimester = bimester;
            choices.entityItem = QString::fromUtf8(scope.entityItem);
            // A non-empty fund string turns on fund scope: "" gives false, "1" gives true with
            // fund code "1".
            choices.fundScope = *scope.fund != '\0';
            choices.fundCode = QString::fromUtf8(scope.fund);
            for (const WrittenPair& p : runWithReferences(s.root, choices)) {
                // firstDifference gives an empty string only when written and reference agree;
                // otherwise its text and the file name show in the failure.
                EXPECT_EQ(firstDifference(p.written, p.reference), "") << p.name.toStdString();
                // The consolidated body has lines in every file: more than header and trailer.
                if (p.name.endsWith(QLatin1String(".TXT")) && !choices.fundScope
                    && choices.entityItem.startsWith(QLatin1String("0000"))) {
                    // A header and a trailer make two CR LF line ends, so more than 2 proves at
                    // least one body line. The check only covers .TXT files of the consolidated
                    // entity ("0000") without fund scope.
                    EXPECT_GT(p.written.count("\r\n"), 2) << p.name.toStdString();
                }
            }
        }
    }
}

} // namespace
