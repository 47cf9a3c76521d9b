#pragma once
// Drives one writer through the real generation run on a throw-away installation and
// reads back what it wrote: the file's lines and its error log's lines.
//
//   WriterTestRun t(kBodies + data);            // accounting data of 2014
//   WriterOutput out = t.run("DES", "DES0114S");  // consolidated body, bimester 1
//   EXPECT_EQ(out.lines, QStringList{...});
//
// The header's time and date are pinned to kWriterTestClock (09:07:45, 05/03/2014).
// Files are read as Latin-1, which is Windows-1252 for every accented letter.
#include "FixtureInstallation.h"
#include "RecordingDialogs.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "generation/SubmissionFile.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace tcezq::test {

// Sets the request to stop once the first file of a run is done.
class StopAfterFirstFile : public NoProgress {
public:
    explicit StopAfterFirstFile(std::atomic<bool>& stop) : stop_(stop) {}
    void setOverallValue(int value) override
    {
        if (value == 1)
            stop_ = true;
    }

private:
    std::atomic<bool>& stop_;
};

inline const QDateTime kWriterTestClock(QDate(2014, 3, 5), QTime(9, 7, 45));

// The client record (main entity 1, exercise 2014), two entities and one fund, each
// with its court code.
inline const QString kWriterTestBodies = QStringLiteral(
    "INSERT INTO CADCLI (ID, EMPRESA, MEXER) VALUES (1, 1, '2014');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA MUNICIPAL DE VALE QUIETO', '0101');"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (2, 'CÂMARA MUNICIPAL DE VALE QUIETO', '0202');"
    "INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_TCE, EMPRESA) "
    "VALUES (10, 'FMS', 'FUNDO MUNICIPAL DE SAÚDE', '0303', 1);");

struct WriterOutput {
    RunResult result;
    QStringList lines;     // the file's lines, without CR LF
    QStringList log;       // the error log's lines, without CR LF; empty when there is no log
    bool logExists = false;
    bool crLfOnly = true;  // every line ended with CR LF and nothing else
};

// Choices of a run: the consolidated body unless an entity item or a fund is given.
struct WriterScope {
    QString entityItem = QStringLiteral("0000 - CONSOLIDADO");
    bool fund = false;
    QString fundCode;
};

inline WriterScope entityScope(const QString& item)
{
    return {item, false, QString()};
}

inline WriterScope fundScope(const QString& code)
{
    return {QStringLiteral("0001 - PREFEITURA MUNICIPAL DE VALE QUIETO"), true, code};
}

class WriterTestRun {
public:
    // A fresh installation for 2014 whose accounting database holds dataSql.
    explicit WriterTestRun(const QString& dataSql) : fixture_(2014)
    {
        fixture_.createDatabase(2014, dataSql);
        fixture_.writeCourtRevenueDocuments();
    }

    FixtureInstallation& fixture() { return fixture_; }

    // Runs the writer with that code and reads back the file with that key.
    WriterOutput run(const QString& annex, const QString& key, const WriterScope& scope = {}, int bimester = 1)
    {
        NoProgress progress;
        return run(QStringList{annex}, key, progress, scope, bimester);
    }

    // Runs the writers with those codes in one run, reporting to progress, and reads
    // back the file with that key.
    WriterOutput run(const QStringList& annexes, const QString& key, Progress& progress,
                     const WriterScope& scope = {}, int bimester = 1)
    {
        QTemporaryDir out;
        RecordingDialogs dialogs;
        GeneratedFiles files;
        SubmissionFile file(files, out.path(), [] { return kWriterTestClock; });
        Session session(fixture_.programFolder());
        session.connectCurrent(dialogs);

        RunChoices choices;
        choices.annexes = annexes;
        choices.outputFolder = out.path();
        choices.entityItem = scope.entityItem;
        choices.fundScope = scope.fund;
        choices.fundCode = scope.fundCode;
        choices.bimester = bimester;

        WriterOutput o;
        {
            GenerationRun run(session, dialogs, progress, files, file);
            o.result = run.run(choices);
        }
        o.lines = readLines(out.filePath(key + QStringLiteral(".TXT")), &o.crLfOnly);
        const QString log = out.filePath(QStringLiteral("log_erro_") + key + QStringLiteral(".dat"));
        o.logExists = QFile::exists(log);
        bool logCrLf = true;
        o.log = readLines(log, &logCrLf);
        return o;
    }

private:
    static QStringList readLines(const QString& path, bool* crLfOnly)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        QStringList lines;
        qsizetype start = 0;
        while (start < bytes.size()) {
            const qsizetype end = bytes.indexOf("\r\n", start);
            if (end < 0) {
                *crLfOnly = false;
                lines << QString::fromLatin1(bytes.mid(start));
                break;
            }
            const QByteArray line = bytes.mid(start, end - start);
            if (line.contains('\r') || line.contains('\n'))
                *crLfOnly = false;
            lines << QString::fromLatin1(line);
            start = end + 2;
        }
        return lines;
    }

    FixtureInstallation fixture_;
};

} // namespace tcezq::test
