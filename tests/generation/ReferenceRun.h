#pragma once
// Runs writers through the generation run, then the per-line reference writers with
// the run's own context (same period, scope, snapshot of the data and header clock),
// and hands back both versions of every file and error log, to compare byte for byte.
//
//   const QList<WrittenPair> pairs = runWithReferences(folder, choices, {kExpenseReference});
//   for (const WrittenPair& p : pairs) EXPECT_EQ(p.written, p.reference) << p.name;
#include "FixtureInstallation.h"
#include "RecordingDialogs.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "generation/RunContext.h"
#include "generation/SubmissionFile.h"
#include "generation/Writer.h"
#include "reference/PerLineAdvancesWriter.h"
#include "reference/PerLineCommitmentWriter.h"
#include "reference/PerLineExpenseByFunctionWriter.h"
#include "reference/PerLineExpenseWriter.h"
#include "reference/PerLineProcurementWriter.h"
#include "reference/PerLineRevenueWriter.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <memory>

namespace tcezq::test {

// A writer code and how to make its per-line reference.
struct ReferenceWriter {
    QString annex;
    std::function<std::unique_ptr<Writer>()> make;
};

inline const QList<ReferenceWriter>& referenceWriters()
{
    static const QList<ReferenceWriter> all{
        {QStringLiteral("DES"), [] { return std::make_unique<reference::PerLineExpenseWriter>(); }},
        {QStringLiteral("DPF"), [] { return std::make_unique<reference::PerLineExpenseByFunctionWriter>(); }},
        {QStringLiteral("EMP"), [] { return std::make_unique<reference::PerLineCommitmentWriter>(); }},
        {QStringLiteral("SUP"), [] { return std::make_unique<reference::PerLineAdvancesWriter>(); }},
        {QStringLiteral("LIC"), [] { return std::make_unique<reference::PerLineProcurementWriter>(); }},
        {QStringLiteral("REC"), [] { return std::make_unique<reference::PerLineRevenueWriter>(); }},
    };
    return all;
}

struct WrittenPair {
    QString name;         // "DES0114S.TXT", "log_erro_DES0114S.dat"
    QByteArray written;   // by the run's writer (empty when there is no such file)
    QByteArray reference; // by the reference writer
};

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "" when both are the same bytes, else the first line where they differ.
inline std::string firstDifference(const QByteArray& written, const QByteArray& reference)
{
    if (written == reference)
        return {};
    const QList<QByteArray> a = written.split('\n');
    const QList<QByteArray> b = reference.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<none>");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("<none>");
        if (x != y)
            return "line " + std::to_string(i + 1) + "\n written:   " + x.toStdString() + "\n reference: "
                   + y.toStdString();
    }
    return "same lines, different bytes";
}

// choices gives the scope and the bimester; the annexes are those of the references.
inline QList<WrittenPair> runWithReferences(const QString& programFolder, RunChoices choices,
                                            const QList<ReferenceWriter>& references = referenceWriters())
{
    const auto clock = [] { return QDateTime(QDate(2014, 3, 5), QTime(9, 7, 45)); };
    QTemporaryDir out;
    QTemporaryDir ref;
    RecordingDialogs dialogs;
    GeneratedFiles files;
    GeneratedFiles referenceFiles;
    SubmissionFile file(files, out.path() + QLatin1Char('/'), clock);
    SubmissionFile referenceFile(referenceFiles, ref.path() + QLatin1Char('/'), clock);
    Session session(programFolder);
    session.connectCurrent(dialogs);
    NoProgress progress;

    choices.outputFolder = out.path() + QLatin1Char('/');
    choices.annexes.clear();
    for (const ReferenceWriter& r : references)
        choices.annexes << r.annex;

    QList<WrittenPair> pairs;
    GenerationRun run(session, dialogs, progress, files, file);
    const RunResult result = run.run(choices);
    if (result.outcome != RunOutcome::Success && result.outcome != RunOutcome::WithErrors) {
        pairs.append({QStringLiteral("run: ") + dialogs.texts().join(QLatin1Char('|')), "failed", "success"});
        return pairs;
    }
    RunContext c = run.context();
    c.file = &referenceFile;
    c.progress = &progress;
    for (const ReferenceWriter& r : references) {
        const QString key = fileKey(*findWriter(r.annex), c.period.code, c.year);
        r.make()->write(c, key);
        for (const QString& name : {key + QStringLiteral(".TXT"), QStringLiteral("log_erro_") + key + QStringLiteral(".dat")})
            pairs.append({name, fileBytes(out.filePath(name)), fileBytes(ref.filePath(name))});
    }
    return pairs;
}

// Runs the writers with those codes and their references on a fresh 2014 installation
// holding dataSql (see WriterTestRun.h): the consolidated body, entity 2 and fund 10,
// bimesters 1, 2 and 6. Each difference is a test failure naming file and line.
inline void expectSameAsReference(const QString& dataSql, const QStringList& annexes)
{
    FixtureInstallation fixture(2014);
    fixture.createDatabase(2014, dataSql);
    fixture.writeCourtRevenueDocuments();
    QList<ReferenceWriter> references;
    for (const ReferenceWriter& r : referenceWriters())
        if (annexes.contains(r.annex))
            references << r;
    for (const int bimester : {1, 2, 6}) {
        for (const int scope : {0, 1, 2}) {
            RunChoices choices;
            choices.bimester = bimester;
            choices.entityItem = scope == 1 ? QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO")
                                            : QStringLiteral("0000 - CONSOLIDADO");
            choices.fundScope = scope == 2;
            choices.fundCode = scope == 2 ? QStringLiteral("10") : QString();
            for (const WrittenPair& p : runWithReferences(fixture.programFolder(), choices, references))
                EXPECT_EQ(firstDifference(p.written, p.reference), "")
                    << p.name.toStdString() << ", scope " << scope << ", bimester " << bimester;
        }
    }
}

} // namespace tcezq::test
