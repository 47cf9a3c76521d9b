#include "generation/ErrorLogViewer.h"

#include "QtPrinters.h"
#include "RecordingDialogs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

const char* choiceName(ErrorLogChoice c)
{
    switch (c) {
    case ErrorLogChoice::Nothing: return "Nothing";
    case ErrorLogChoice::Open: return "Open";
    case ErrorLogChoice::NotFound: return "NotFound";
    }
    return "?";
}

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

class ErrorLogViewerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(ErrorLogViewerTest, DecisionForEachRow)
{
    // Bimester 3 of 2014; logs present for some files only.
    for (const char* log : {"log_erro_DES0314S.dat", "log_erro_REC0314S.dat", "log_erro_DPF0314S.dat",
                            "log_erro_EMP0314.dat", "log_erro_SUP0314.dat", "log_erro_LIC0314.dat",
                            "log_erro_OBRAS.dat", "log_erro_A210314.dat", "log_erro_REC0114S.dat"})
        ASSERT_TRUE(touch(path(QString::fromLatin1(log))));

    struct Case {
        const char* name;
        QString row;
        ErrorLogChoice choice;
        QString log;
    };
    const Case cases[] = {
        {"expense file", "DES0314S.TXT", ErrorLogChoice::Open, "log_erro_DES0314S.dat"},
        {"revenue file", "REC0314S.TXT", ErrorLogChoice::Open, "log_erro_REC0314S.dat"},
        {"expense by function file", "DPF0314S.TXT", ErrorLogChoice::Open, "log_erro_DPF0314S.dat"},
        {"commitment file", "EMP0314.TXT", ErrorLogChoice::Open, "log_erro_EMP0314.dat"},
        {"advances file", "SUP0314.TXT", ErrorLogChoice::Open, "log_erro_SUP0314.dat"},
        {"procurement file", "LIC0314.TXT", ErrorLogChoice::Open, "log_erro_LIC0314.dat"},
        {"works file, even with a log", "OBRAS.TXT", ErrorLogChoice::Nothing, ""},
        {"annex 21 file, even with a log", "A210314.TXT", ErrorLogChoice::Nothing, ""},
        {"annual planning file", "ANEXO29.TXT", ErrorLogChoice::Nothing, ""},
        {"another bimester's name", "REC0114S.TXT", ErrorLogChoice::Nothing, ""},
        {"names compare with case", "rec0314s.txt", ErrorLogChoice::Nothing, ""},
        {"no selected row", "", ErrorLogChoice::Nothing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ErrorLogDecision d = errorLogFor(c.row, "03", "2014", dir.path());
        EXPECT_STREQ(choiceName(d.choice), choiceName(c.choice));
        EXPECT_EQ(d.logPath, c.log.isEmpty() ? QString() : path(c.log));
    }
}

TEST_F(ErrorLogViewerTest, MissingLogOfEachNamedFile)
{
    const QString rows[] = {"DES0616S.TXT", "REC0616S.TXT", "DPF0616S.TXT",
                            "EMP0616.TXT",  "SUP0616.TXT",  "LIC0616.TXT"};
    for (const QString& row : rows) {
        SCOPED_TRACE(row.toStdString());
        const ErrorLogDecision d = errorLogFor(row, "06", "2016", dir.path());
        EXPECT_STREQ(choiceName(d.choice), "NotFound");
        EXPECT_EQ(d.logPath, path("log_erro_" + row.chopped(4) + ".dat"));
    }
}

TEST_F(ErrorLogViewerTest, DoubleClickOpensTheLogOrTellsItIsMissing)
{
    ASSERT_TRUE(touch(path("log_erro_REC0114S.dat")));
    QStringList opened;
    bool starts = true;
    const auto viewer = [&](const QString& p) {
        opened << p;
        return starts;
    };

    test::RecordingDialogs dialogs;
    openErrorLog("REC0114S.TXT", "01", "2014", dir.path(), dialogs, viewer);
    EXPECT_EQ(opened, QStringList{path("log_erro_REC0114S.dat")});
    EXPECT_TRUE(dialogs.boxes.isEmpty());

    openErrorLog("DES0114S.TXT", "01", "2014", dir.path(), dialogs, viewer);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Erro"));
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("Arquivo de Log não Encontrado!"));

    openErrorLog("OBRAS.TXT", "01", "2014", dir.path(), dialogs, viewer);
    openErrorLog("", "01", "2014", dir.path(), dialogs, viewer);
    EXPECT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(opened.size(), 1);

    // A viewer that cannot be started is said, not silently ignored.
    starts = false;
    openErrorLog("REC0114S.TXT", "01", "2014", dir.path(), dialogs, viewer);
    ASSERT_EQ(dialogs.boxes.size(), 2);
    EXPECT_EQ(dialogs.boxes[1].icon, MsgIcon::Error);
    EXPECT_EQ(dialogs.boxes[1].title, QStringLiteral("Erro"));
    EXPECT_EQ(dialogs.boxes[1].text,
              QStringLiteral("Não foi possível abrir o arquivo %1.")
                  .arg(QDir::toNativeSeparators(path("log_erro_REC0114S.dat"))));
}

#ifndef Q_OS_WIN
// The desktop viewer gets the path as one argument, blanks and quotes included, with no
// shell in between. A stand-in "xdg-open" records what it was given.
TEST_F(ErrorLogViewerTest, ViewerReceivesThePathAsOneArgument)
{
    const QString bin = path("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString record = path("arguments.txt");
    const QString script = bin + "/xdg-open";
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.toUtf8() + ".tmp'\nmv '"
                + record.toUtf8() + ".tmp' '" + record.toUtf8() + "'\n");
    }
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ":" + oldPath);
    const QString log = path("pasta com espaço/it's $HOME; log.dat");
    const bool started = openTextViewer(log);
    qputenv("PATH", oldPath);
    ASSERT_TRUE(started);

    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(record) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "1\n" + log + "\n");
}
#endif

} // namespace
