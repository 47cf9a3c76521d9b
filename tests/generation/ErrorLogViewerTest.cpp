/*
 * Tests how a row chosen in the generated-files list leads to its error log, and what is shown
 * when that log is opened. errorLogFor takes the row name, bimester, year and folder, and decides
 * one of three things: open "log_erro_<name without .TXT>.dat", report that the log is missing, or
 * do nothing. openErrorLog acts on that decision. It passes the raw bytes and the path to a
 * TextViewer callback, and reports problems through RecordingDialogs, which keeps every message
 * box. readTextFile returns a file's bytes unchanged, or a reason in Portuguese why it could not
 * read them.
 */
#include "generation/ErrorLogViewer.h"

#include "QtPrinters.h"
#include "RecordingDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QPair>

#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// Gives each choice a name, so that a failed EXPECT_STREQ prints a readable name instead of the
// enum's number.
const char* choiceName(ErrorLogChoice c)
{
    switch (c) {
    case ErrorLogChoice::Nothing: return "Nothing";
    case ErrorLogChoice::Open: return "Open";
    case ErrorLogChoice::NotFound: return "NotFound";
    }
    return "?";
}

// Creates an empty file, or truncates an existing one; returns false if the file cannot be opened
// for writing.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Each test gets a fresh temporary folder, which is removed afterwards; SetUp stops the test if
// the folder could not be made.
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
    // Only DES, REC, DPF, EMP, SUP and LIC names of bimester 03/2014 give Open. OBRAS and A21 give
    // Nothing even though their logs exist. A bimester-01 name asked for as 03 gives Nothing, and
    // so does a lowercase name.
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
        // Nothing carries an empty path; Open carries the log's full path inside the folder.
        EXPECT_EQ(d.logPath, c.log.isEmpty() ? QString() : path(c.log));
    }
}

TEST_F(ErrorLogViewerTest, MissingLogOfEachNamedFile)
{
    const QString rows[] = {"DES0616S.TXT", "REC0616S.TXT", "DPF0616S.TXT",
                            "EMP0616.TXT",  "SUP0616.TXT",  "LIC0616.TXT"};
    // The folder is empty, so each of the six kinds gives NotFound, still with the expected path:
    // "DES0616S.TXT" becomes "DES0616S" after chopped(4), then "log_erro_DES0616S.dat".
    for (const QString& row : rows) {
        SCOPED_TRACE(row.toStdString());
        const ErrorLogDecision d = errorLogFor(row, "06", "2016", dir.path());
        EXPECT_STREQ(choiceName(d.choice), "NotFound");
        EXPECT_EQ(d.logPath, path("log_erro_" + row.chopped(4) + ".dat"));
    }
}

TEST_F(ErrorLogViewerTest, DoubleClickShowsTheLogOrTellsItIsMissing)
{
    {
        QFile log(path("log_erro_REC0114S.dat"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        // The log holds a Latin-1 byte and a CRLF, so the test can check that the viewer gets them
        // without decoding or line-ending changes.
        log.write("Registro:1 Sequ\xEAncia:5\r\n");
    }
    QList<QPair<QString, QByteArray>> shown;
    const TextViewer viewer = [&](const QString& p, const QByteArray& bytes) { shown.append({p, bytes}); };

    test::RecordingDialogs dialogs;
    openErrorLog("REC0114S.TXT", "01", "2014", dir.path(), dialogs, viewer);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].first, path("log_erro_REC0114S.dat"));
    EXPECT_EQ(shown[0].second, QByteArray("Registro:1 Sequ\xEAncia:5\r\n"));
    EXPECT_TRUE(dialogs.boxes.isEmpty());

    // With no DES log present, a single warning box titled "Erro" appears and the viewer is not
    // called.
    openErrorLog("DES0114S.TXT", "01", "2014", dir.path(), dialogs, viewer);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Erro"));
    EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("Arquivo de Log não Encontrado!"));

    // Rows that give Nothing neither show a log nor warn, so both counts stay at one.
    openErrorLog("OBRAS.TXT", "01", "2014", dir.path(), dialogs, viewer);
    openErrorLog("", "01", "2014", dir.path(), dialogs, viewer);
    EXPECT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(shown.size(), 1);
}

// A log that is there but cannot be read is said, with its path and the reason; the
// viewer is not opened. (Run as root a file without permissions is still readable, so
// the cases are what stands at the log's path.)
TEST_F(ErrorLogViewerTest, UnreadableLogIsSaid)
{
    struct Case {
        const char* name;
        QString row;
        // Creates the non-regular entry at the log's path and returns whether that succeeded.
        std::function<bool(const QString&)> make;
        QString reason;
    };
    const Case cases[] = {
        {"a folder", "DES0114S.TXT", [](const QString& p) { return QDir().mkpath(p); }, "o caminho é uma pasta"},
        {"a FIFO, which would block the window", "EMP0114.TXT",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "o caminho é um FIFO (pipe nomeado)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString log = path("log_erro_" + c.row.chopped(4) + ".dat");
        ASSERT_TRUE(c.make(log));
        test::RecordingDialogs dialogs;
        int shown = 0;
        openErrorLog(c.row, "01", "2014", dir.path(), dialogs, [&](const QString&, const QByteArray&) { ++shown; });
        EXPECT_EQ(shown, 0);
        ASSERT_EQ(dialogs.boxes.size(), 1);
        EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::Error);
        EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Erro"));
        // The reason follows the native-separator path after a lone carriage return, and the text
        // ends with a period.
        EXPECT_EQ(dialogs.boxes[0].text, QStringLiteral("Não foi possível ler o arquivo de log %1:\r%2.")
                                             .arg(QDir::toNativeSeparators(log), c.reason));
    }
}

TEST_F(ErrorLogViewerTest, ReadTextFileGivesTheBytesUnchanged)
{
    // These 27 bytes include \x80 and \xFF, which are not valid UTF-8, plus CRLF pairs; the read
    // must return all of them exactly as written.
    const QByteArray bytes("DESCRI\xC7\xC3O INV\xC1LIDA\r\n\x80\xFF\r\nfim", 27);
    {
        QFile f(path("t.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const TextFileBytes read = readTextFile(path("t.dat"));
    EXPECT_TRUE(read.failure.isEmpty());
    EXPECT_EQ(read.bytes, bytes);
    // A path that does not exist gives this reason in failure, so an empty file and an absent one
    // can be told apart.
    EXPECT_EQ(readTextFile(path("absent.dat")).failure, QStringLiteral("o arquivo não existe"));
}

} // namespace
