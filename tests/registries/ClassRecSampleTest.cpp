// On the sample installation: a court revenue code given in the classification
// window's model reaches the next revenue file.
#include "RegistryTestSupport.h"
#include "sample/SampleInstallation.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "generation/SubmissionFile.h"
#include "registries/CourtRevenues.h"
#include "registries/RevenueClassification.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tcezq;
using namespace tcezq::test;

namespace {

struct RevenueFile {
    QStringList lines;
    QStringList log;
};

QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The revenue file of bimester 1 for the consolidated body, with its error log.
RevenueFile generateRevenueFile(Session& session)
{
    QTemporaryDir out;
    RecordingDialogs dialogs;
    NoProgress progress;
    GeneratedFiles files;
    SubmissionFile file(files, out.path());
    RunChoices choices;
    choices.annexes = QStringList{QStringLiteral("REC")};
    choices.outputFolder = out.path();
    choices.entityItem = QStringLiteral("0000 - CONSOLIDADO");
    {
        GenerationRun run(session, dialogs, progress, files, file);
        run.run(choices);
    }
    RevenueFile result;
    const QDir dir(out.path());
    for (const QString& name : dir.entryList({QStringLiteral("REC*.TXT")}))
        result.lines = linesOf(dir.filePath(name));
    for (const QString& name : dir.entryList({QStringLiteral("log_erro_REC*")}))
        result.log = linesOf(dir.filePath(name));
    return result;
}

// The revenue line of a court code (without its sequence number), or empty.
QString codeLine(const QStringList& lines, const QString& code)
{
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("2 ") + code + QLatin1Char(' ')))
            return l.left(l.size() - 10);
    return QString();
}

} // namespace

TEST(ClassRecOnSample, AnAssignedCourtCodeAppearsInTheNextRevenueFile)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("exemplo"));
    const SampleSummary sample = buildSampleInstallation(root, 1);
    Session session(sample.destination + QStringLiteral("/"));
    RecordingDialogs dialogs;
    session.connectCurrent(dialogs);

    const RevenueFile before = generateRevenueFile(session);
    ASSERT_FALSE(before.lines.isEmpty());

    // The revenue whose court code the court does not know ("Serviços Administrativos")
    // gets the first revenue code of the court table that may receive movement.
    RevenueClassification model(session.accountingDb(), dialogs, sample.tablesFolder);
    model.load();
    const int row = model.search(QStringLiteral("COD_TCE"), QStringLiteral("16001399"));
    ASSERT_GE(row, 0);
    const RecordSet court = loadCourtRevenueTable(sample.tablesFolder);
    QString chosen;
    for (int r = 0; r < court.rowCount() && chosen.isEmpty(); ++r)
        if (court.text(r, "MOV") == "1" && !court.text(r, "CODRE").startsWith("9"))
            chosen = court.text(r, "CODRE");
    ASSERT_FALSE(chosen.isEmpty());

    model.beginChange();
    dialogs.answers = {false};
    ASSERT_EQ(model.assign(row, chosen, QStringLiteral("1")), QList<int>{row});
    ASSERT_TRUE(model.confirmChanges().ok());

    const RevenueFile after = generateRevenueFile(session);
    // Its amounts moved from the unknown code's line to the chosen code's line, and the
    // error log no longer reports it.
    EXPECT_FALSE(codeLine(before.lines, QStringLiteral("16001399")).isEmpty());
    EXPECT_TRUE(codeLine(after.lines, QStringLiteral("16001399")).isEmpty());
    ASSERT_FALSE(codeLine(after.lines, chosen).isEmpty()) << chosen.toStdString();
    EXPECT_NE(codeLine(after.lines, chosen), codeLine(before.lines, chosen));
    EXPECT_EQ(before.log.filter(QStringLiteral("16001399")).size(), 1);
    EXPECT_TRUE(after.log.filter(QStringLiteral("16001399")).isEmpty());
}
