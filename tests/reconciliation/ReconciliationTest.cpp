// The files of a bimester checked against one another: on the sample's files every rule
// holds in every scope of bimesters 1, 2 and 6; one amount (or reference) changed in one
// file breaks exactly the rule that reads it, which names the record and the difference;
// the command line's exit codes.
#include "SampleFiles.h"
#include "../cli/CliRun.h"
#include "reconciliation/Reconciliation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::reconciliation;
using namespace tcezq::test;

namespace {

// Searches the bimester's results in order for the rule name; returns null when no result has that
// name.
const RuleResult* resultOf(const BimesterReconciliation& b, const QString& rule)
{
    for (const RuleResult& r : b.results)
        if (r.rule->name == rule)
            return &r;
    return nullptr;
}

// For bimesters 1, 2 and 6 the sample has six scope folders each, and every folder must reconcile
// as a single bimester of 2014 with every rule holding.
TEST(Reconciliation, EveryRuleHoldsOnTheSampleFilesOfEveryScope)
{
    const SampleRuns& runs = sampleRuns();
    ASSERT_TRUE(runs.error.isEmpty()) << runs.error.toStdString();
    for (int bimester : {1, 2, 6}) {
        const QStringList folders = runs.scopeFolders(bimester);
        ASSERT_EQ(folders.size(), 6) << bimester;
        for (const QString& folder : folders) {
            const FolderReconciliation c = reconcileFolder(folder);
            ASSERT_EQ(c.bimesters.size(), 1) << folder.toStdString();
            const BimesterReconciliation& b = c.bimesters.first();
            EXPECT_TRUE(c.holds()) << reconciliationReport(c).toStdString();
            EXPECT_EQ(b.files.bimester.toInt(), bimester);
            EXPECT_EQ(b.year, QStringLiteral("2014"));
            // Every file the rules read is there, so every rule applies.
            EXPECT_EQ(b.holding(), int(reconciliationRules().size())) << reconciliationReport(c).toStdString();
            // The summary line gives the count of rules in order.
            EXPECT_EQ(reconciliationSummaryLine(c), QStringLiteral("Conferência entre arquivos: 8 regras em ordem."));
        }
    }
}

// The consolidated body's expense file reports budget lines without a source or a
// classification in its error log: the function file counts their appropriations,
// the expense file cannot, and the difference is told as explained by that log.
TEST(Reconciliation, DifferencesTheErrorLogReportsAreToldAsExplained)
{
    const SampleRuns& runs = sampleRuns();
    ASSERT_TRUE(runs.error.isEmpty()) << runs.error.toStdString();
    const FolderReconciliation c = reconcileFolder(runs.folder(1, QStringLiteral("1001")));
    ASSERT_EQ(c.bimesters.size(), 1);
    const RuleResult* r = resultOf(c.bimesters.first(), QStringLiteral("DES = DPF"));
    ASSERT_TRUE(r);
    // The rule holds even though it has failures, because the error log explains each one. The
    // first is in column DOT_INICIAL at -2000000 cents, and the report counts six explained
    // differences.
    EXPECT_TRUE(r->holds());
    ASSERT_FALSE(r->failures.isEmpty());
    EXPECT_EQ(r->failures.first().record, QStringLiteral("coluna DOT_INICIAL"));
    EXPECT_EQ(r->failures.first().difference, -2000000); // the budget line without a source
    EXPECT_TRUE(r->failures.first().explanation.contains(QStringLiteral("log de erros do DES0114S.TXT")));
    EXPECT_TRUE(reconciliationReport(c).contains(QStringLiteral("DES = DPF: em ordem (6 diferenças explicadas pelo log de erros)")))
        << reconciliationReport(c).toStdString();
}

// One change to a copy of a scope's folder of bimester 6.
struct Change {
    // Name of the rule the change must break, as RuleResult::rule->name gives it.
    const char* rule;
    const char* file;        // the file changed
    // Changes the lines; returns the changed line's number (1-based) and sets the
    // difference the rule must report (in cents; 0 where it reports none).
    std::function<int(QList<QByteArray>&, const QString& file, qint64& difference)> apply;
};

// The first line of type t (and passing test) from the start.
int firstLine(const QList<QByteArray>& lines, char t, const std::function<bool(int)>& test = [](int) { return true; })
{
    // A line's record type is its first byte, and empty lines are skipped. Returns a 0-based
    // index, or -1 when no line qualifies.
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty() && lines[i].at(0) == t && test(i))
            return i;
    return -1;
}

// Reads a money field as whole cents: "00000000012345" gives 12345. A field that does not parse or
// is not found gives 0, as QByteArray::toLongLong returns 0 on failure.
qint64 cents(const QString& file, const QByteArray& line, const char* field)
{
    return fieldOf(file, line, QString::fromUtf8(field)).toLongLong();
}

// Raises field to over cents above the line's other field.
std::function<int(QList<QByteArray>&, const QString&, qint64&)> raise(char type, const char* field, const char* above,
                                                                       qint64 over)
{
    // Takes the first line of the type whose above field is positive and writes field = above +
    // over, so the rule sees field exceed above by exactly over cents. For example, EMP_EXERC
    // 10000 with over 4567 gives LIQ_EXERC 14567. Returns the 1-based line number, or -1 when no
    // line fits.
    return [=](QList<QByteArray>& lines, const QString& file, qint64& difference) {
        const int i = firstLine(lines, type, [&](int k) { return cents(file, lines[k], above) > 0; });
        if (i < 0)
            return -1;
        lines[i] = withField(file, lines[i], QString::fromUtf8(field), moneyField(cents(file, lines[i], above) + over));
        difference = over;
        return i + 1;
    };
}

// One change per rule, each expected to break only that rule; every change gets a fresh copy of
// scope 2001 of bimester 6.
const Change kChanges[] = {
    {"DES = DPF", "DPF",
     [](QList<QByteArray>& lines, const QString& file, qint64& difference) {
         // DOT_ATUAL of the first DPF line of type 1 goes up by 123 cents. The rule compares
         // column totals, so it reports DES less DPF, -123, and names no line.
         const int i = firstLine(lines, '1');
         lines[i] = withField(file, lines[i], QStringLiteral("DOT_ATUAL"),
                              moneyField(cents(file, lines[i], "DOT_ATUAL") + 123));
         difference = -123; // DES less DPF
         return 0;          // the rule names the column, not a line
     }},
    {"Liquidado dentro do empenhado", "DES", raise('4', "LIQ_EXERC", "EMP_EXERC", 4567)},
    {"Bimestre dentro do exercício", "DPF", raise('1', "EMP_BIM", "EMP_EXERC", 100)},
    {"Receita do bimestre dentro do exercício", "REC", raise('2', "REALIZ_BIM", "REALIZ_EXERC", 99)},
    {"Fontes da receita", "REC",
     [](QList<QByteArray>& lines, const QString& file, qint64& difference) {
         const int i = firstLine(lines, '2');
         // "777" must be exactly the field's width, since withField otherwise leaves the line
         // unchanged; the rule reports no amount for this change, hence difference 0.
         lines[i] = withField(file, lines[i], QStringLiteral("foncodigo"), "777");
         difference = 0;
         return i + 1;
     }},
    {"Pagamentos dentro do empenho", "EMP",
     // A commitment paid in full by one payment, with no annulment: paid 1,00 more.
     [](QList<QByteArray>& lines, const QString& file, qint64& difference) {
         // Looks for a type 1 line followed directly by one type 2 line and then another type 1
         // line, where the type 2 VALOR equals the type 1 valor_emp. Adding 100 cents makes the
         // payment exceed it by 100. The returned i + 1 is the 1-based number of the type 1 line,
         // which is the line the rule names.
         for (int i = 0; i + 2 < lines.size(); ++i) {
             if (lines[i].at(0) != '1' || lines[i + 1].at(0) != '2' || lines[i + 2].at(0) != '1'
                 || cents(file, lines[i], "valor_emp") != cents(file, lines[i + 1], "VALOR"))
                 continue;
             lines[i + 1] = withField(file, lines[i + 1], QStringLiteral("VALOR"),
                                      moneyField(cents(file, lines[i + 1], "VALOR") + 100));
             difference = 100;
             return i + 1;
         }
         return -1;
     }},
    {"Suprimentos empenhados", "SUP",
     [](QList<QByteArray>& lines, const QString& file, qint64& difference) {
         // valor_suprimento of the first type 1 line rises by 250 cents, so the rule reports 250.
         const int i = firstLine(lines, '1');
         lines[i] = withField(file, lines[i], QStringLiteral("valor_suprimento"),
                              moneyField(cents(file, lines[i], "valor_suprimento") + 250));
         difference = 250;
         return i + 1;
     }},
    {"Convênios do A21", "A21",
     [](QList<QByteArray>& lines, const QString& file, qint64& difference) {
         // identificador of the first type 2 line becomes 99999, which must fit the field's width
         // exactly; the rule reports no amount.
         const int i = firstLine(lines, '2');
         lines[i] = withField(file, lines[i], QStringLiteral("identificador"), "99999");
         difference = 0;
         return i + 1;
     }},
};

// Returns the name, not the path, of the first file in the folder whose name starts with kind and
// ends in .TXT, or an empty string when there is none.
QString fileOfKind(const QString& folder, const QString& kind)
{
    const QStringList names = QDir(folder).entryList({kind + QStringLiteral("*.TXT")}, QDir::Files);
    return names.isEmpty() ? QString() : names.first();
}

TEST(Reconciliation, OneChangedAmountBreaksItsRuleNamingTheRecordAndTheDifference)
{
    const SampleRuns& runs = sampleRuns();
    ASSERT_TRUE(runs.error.isEmpty()) << runs.error.toStdString();
    // Each change works on its own temporary copy, so one change never sees another.
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.rule);
        QTemporaryDir dir;
        copyFolder(runs.folder(6, QStringLiteral("2001")), dir.path());
        const QString file = fileOfKind(dir.path(), QString::fromUtf8(change.file));
        ASSERT_FALSE(file.isEmpty());
        QList<QByteArray> lines = fileLines(QDir(dir.path()).filePath(file));
        qint64 difference = 0;
        // line is 0 for a change the rule reports by column, and -1 when no line could take the
        // change.
        const int line = change.apply(lines, file, difference);
        ASSERT_GE(line, 0) << "no line to change";
        writeLines(QDir(dir.path()).filePath(file), lines);

        const FolderReconciliation c = reconcileFolder(dir.path());
        // The changed folder must still read, so that the failure comes from the rule and not from
        // reading.
        ASSERT_TRUE(c.readable()) << reconciliationReport(c).toStdString();
        ASSERT_EQ(c.bimesters.size(), 1);
        const RuleResult* r = resultOf(c.bimesters.first(), QString::fromUtf8(change.rule));
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->holds());
        // Exactly one failure must be unexplained, and it is expected first in failures. Its
        // record starts with the file and the 1-based line, or with "coluna " for a rule reported
        // by column.
        ASSERT_EQ(r->unexplained(), 1) << reconciliationReport(c).toStdString();
        const RuleFailure& f = r->failures.first();
        if (line > 0) {
            EXPECT_TRUE(f.record.startsWith(QStringLiteral("%1 linha %2 (").arg(file).arg(line))) << f.record.toStdString();
        } else {
            EXPECT_TRUE(f.record.startsWith(QStringLiteral("coluna "))) << f.record.toStdString();
        }
        // A failure without a difference is compared as 0, matching the changes that set
        // difference to 0.
        EXPECT_EQ(f.hasDifference ? f.difference : 0, difference);
        EXPECT_TRUE(c.bimesters.first().failing().contains(QString::fromUtf8(change.rule)));
        EXPECT_TRUE(reconciliationSummaryLine(c).contains(QStringLiteral("; com falhas: ")));
    }
}

TEST(Reconciliation, AFolderWithoutTheFilesOfARuleLeavesItNotApplicable)
{
    const SampleRuns& runs = sampleRuns();
    ASSERT_TRUE(runs.error.isEmpty()) << runs.error.toStdString();
    QTemporaryDir dir;
    // Without SUP and DPF, the rules that read them list the missing kinds and count as not
    // applicable, and the folder still holds. The summary then counts six rules in order instead
    // of eight.
    copyFolder(runs.folder(2, QStringLiteral("1002")), dir.path());
    QDir(dir.path()).remove(fileOfKind(dir.path(), QStringLiteral("SUP")));
    QDir(dir.path()).remove(fileOfKind(dir.path(), QStringLiteral("DPF")));
    const FolderReconciliation c = reconcileFolder(dir.path());
    ASSERT_EQ(c.bimesters.size(), 1);
    const BimesterReconciliation& b = c.bimesters.first();
    EXPECT_EQ(resultOf(b, QStringLiteral("DES = DPF"))->missing, QStringList({QStringLiteral("DPF")}));
    EXPECT_EQ(resultOf(b, QStringLiteral("Suprimentos empenhados"))->missing, QStringList({QStringLiteral("SUP")}));
    // This rule reads DES alone, so it still applies; Pagamentos dentro do empenho gets a
    // non-empty note instead.
    EXPECT_TRUE(resultOf(b, QStringLiteral("Liquidado dentro do empenhado"))->holds()); // DES alone
    EXPECT_FALSE(resultOf(b, QStringLiteral("Pagamentos dentro do empenho"))->note.isEmpty());
    EXPECT_TRUE(c.holds());
    EXPECT_EQ(reconciliationSummaryLine(c), QStringLiteral("Conferência entre arquivos: 6 regras em ordem."));
    EXPECT_TRUE(reconciliationReport(c).contains(QStringLiteral("DES = DPF: não se aplica (falta DPF)\n")));
}

// conferir: 0 when every rule holds, 1 when one fails, 2 when the folder or a file
// cannot be read.
TEST(Reconciliation, CommandLineExitCodes)
{
    const SampleRuns& runs = sampleRuns();
    ASSERT_TRUE(runs.error.isEmpty()) << runs.error.toStdString();
    QTemporaryDir dir;
    // Three copies of one folder: boa is left unchanged, quebrada gets a failing rule and ilegivel
    // gets a field that cannot be read. nenhuma is never created and must also give exit code 2.
    const QString good = dir.path() + QStringLiteral("/boa");
    const QString broken = dir.path() + QStringLiteral("/quebrada");
    const QString unreadable = dir.path() + QStringLiteral("/ilegivel");
    copyFolder(runs.folder(6, QStringLiteral("2001")), good);
    copyFolder(good, broken);
    copyFolder(good, unreadable);
    const QString sup = fileOfKind(good, QStringLiteral("SUP"));
    QList<QByteArray> lines = fileLines(broken + QLatin1Char('/') + sup);
    // advance is the 0-based index of the first type 1 SUP line; the command line's message counts
    // lines from 1, hence advance + 1 in the expected text.
    const int advance = firstLine(lines, '1');
    ASSERT_GE(advance, 0);
    // 1 cent is a valid amount, so the file still reads but Suprimentos empenhados fails.
    lines[advance] = withField(sup, lines[advance], QStringLiteral("valor_suprimento"), moneyField(1));
    writeLines(broken + QLatin1Char('/') + sup, lines);
    // The same line, now with a letter in its 14-character money field, cannot be read, so
    // conferir exits with 2 and names the file and line.
    lines[advance] = withField(sup, lines[advance], QStringLiteral("valor_suprimento"), "0000000000001X");
    writeLines(unreadable + QLatin1Char('/') + sup, lines);

    const struct {
        QString folder;
        int exit;
        QString says;
    } cases[] = {
        {good, 0, QStringLiteral("Conferência entre arquivos: 8 regras em ordem.\n")},
        {broken, 1, QStringLiteral("Suprimentos empenhados: 1 falha\n")},
        {unreadable, 2, QStringLiteral("não conferido: %1:%2 (pasta): o campo valor_suprimento não é um valor")
                            .arg(sup)
                            .arg(advance + 1)},
        {dir.path() + QStringLiteral("/nenhuma"), 2, QStringLiteral("não existe")},
    };
    // The expected text may appear in either standard output or standard error, since both are
    // searched together.
    for (const auto& k : cases) {
        const CliResult r = runCli({QStringLiteral("conferir"), k.folder});
        EXPECT_EQ(r.exitCode, k.exit) << k.folder.toStdString() << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE((r.out + r.err).contains(k.says)) << r.out.toStdString() << r.err.toStdString();
    }
}

} // namespace
