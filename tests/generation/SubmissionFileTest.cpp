/*
 * Tests the writer that produces a submission file and its error log. create opens a ".part" file
 * under a key and adds a row to the generated-files list, and the folder keeps the earlier file
 * and log untouched until then. writeLine encodes each line as Windows-1252 and ends it with CR
 * LF. The sequence counter is shared by every file the writer makes, so a writer calls resetSeq
 * after create and before the header. close moves the new file and its log into place together and
 * fills in the row; abandon drops them and leaves the earlier pair. The fixture gives each test
 * its own folder and list, and a writer whose clock is fixed.
 */
#include "generation/SubmissionFile.h"

#include "QtPrinters.h"
#include "platform/AppError.h"
#include "app/Progress.h"
#include "generation/GeneratedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace tcezq;

namespace {

// A fixed writing time, so the header's time and date fields and the list's date column can be
// compared with literal text.
const QDateTime kWritingTime(QDate(2014, 3, 5), QTime(9, 7, 45));

// Returns "<missing>" instead of an empty array when the file cannot be opened, so a missing file
// never passes for an existing empty one, as checked after the last close in
// AFileAndItsLogReplaceTheEarlierPairOnlyWhenComplete.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Members are built in the order they are declared, so dir and list must come before out, which is
// built from both.
class SubmissionFileTest : public ::testing::Test {
protected:
    // Without a valid temporary folder every path the tests build would point nowhere, so the test
    // stops here.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    GeneratedFiles list;
    // The injected clock returns kWritingTime, so every header and row date in these tests is
    // fixed unless setClock replaces it.
    SubmissionFile out{list, dir.path(), [] { return kWritingTime; }};
};

// The header for RECEITA is laid out as follows: "0", the type padded to 10, year, bimester, "O",
// time, date, code, the name padded to 100, then the given number of extra blanks (10 here) and
// the sequence field, which gives 1+10+4+2+1+8+10+4+100+10+10 = 160 characters.
TEST_F(SubmissionFileTest, WritesHeaderLinesAndTrailerAsWindows1252WithCrLf)
{
    out.create(QStringLiteral("REC0114S"));
    // The counter is not reset by create (see SequenceCounterNumbersEachWrittenLine), so the
    // header only gets sequence 1 after this call.
    out.resetSeq();
    out.writeLine(out.headerLine(QStringLiteral("RECEITA"), QStringLiteral("2014"),
                                 QStringLiteral("01"), QStringLiteral("O"), QStringLiteral("0123"),
                                 QStringLiteral("Prefeitura Municipal de São João"), 10));
    // seqField is read before writeLine runs, so it carries this line's own number; writeLine then
    // advances the counter.
    out.writeLine(QStringLiteral("1001") + QStringLiteral("Ação Social ÇÉÜ") + out.seqField());
    out.writeLine(QStringLiteral("2 ") + QStringLiteral("€ “aspas”") + out.seqField());
    // The trailer's argument is a count of blanks: 5 gives "9", five spaces and the sequence
    // field.
    out.writeLine(out.trailerLine(5));
    out.close();

    // One byte per character in Windows-1252, so the name's padding to 100 can be worked out from
    // its byte count.
    const QByteArray name = QByteArray("Prefeitura Municipal de S\xE3o Jo\xE3o");
    // The euro sign and the curly quotes are missing from Latin-1 but still take one byte each
    // here, which shows the encoding is Windows-1252 and not Latin-1.
    const QByteArray expected =
        QByteArray("0RECEITA   201401O09:07:4505/03/20140123") + name
        + QByteArray(100 - name.size(), ' ') + QByteArray(10, ' ') + "0000000001\r\n"
        + QByteArray("1001A\xE7\xE3o Social \xC7\xC9\xDC") + "0000000002\r\n"
        + QByteArray("2 \x80 \x93" "aspas\x94") + "0000000003\r\n"
        + QByteArray("9     0000000004\r\n");
    EXPECT_EQ(readAll(path(QStringLiteral("REC0114S.TXT"))), expected);
    // The header of the revenue file is 160 characters wide.
    EXPECT_EQ(expected.indexOf("\r\n"), 160);
}

// This headerLine overload takes the time and date directly instead of reading the clock.
TEST_F(SubmissionFileTest, HeaderCutsTheBodyNameAtOneHundredAndNeverCutsOtherFields)
{
    out.resetSeq();
    // The name has 102 characters, so the header keeps 99 "N" and the "X" and drops "YZ"; with 0
    // extra blanks the sequence follows straight after.
    const QString longName = QString(99, QLatin1Char('N')) + QStringLiteral("XYZ");
    const QString line = out.headerLine(QStringLiteral("DESPFUNC"), QStringLiteral("2016"),
                                        QStringLiteral("06"), QStringLiteral("R"),
                                        QTime(23, 59, 1), QDate(2016, 12, 31),
                                        QStringLiteral("9876"), longName, 0);
    EXPECT_EQ(line, QStringLiteral("0DESPFUNC  201606R23:59:0131/12/20169876")
                        + QString(99, QLatin1Char('N')) + QStringLiteral("X0000000001"));

    // Only the name is cut. A 12-character type and a 2-character code are written as given, so
    // the line grows; the one-character name is padded to 100, and 2 extra blanks are added,
    // giving 101 spaces.
    const QString longType = out.headerLine(QStringLiteral("TIPOCOMPRIDO"), QStringLiteral("2014"),
                                            QStringLiteral("01"), QStringLiteral("O"),
                                            QTime(0, 0, 0), QDate(2014, 1, 2), QStringLiteral("01"),
                                            QStringLiteral("X"), 2);
    EXPECT_EQ(longType, QStringLiteral("0TIPOCOMPRIDO201401O00:00:0002/01/201401X")
                            + QString(99 + 2, QLatin1Char(' ')) + QStringLiteral("0000000001"));
}

TEST_F(SubmissionFileTest, TheClockGivesTheHeaderTimeAndDate)
{
    out.resetSeq();
    // Offset 18 skips "0", the 10-character type, the 4-digit year, the bimester and the kind; the
    // 18 characters are the 8 of the time followed by the 10 of the date.
    EXPECT_EQ(out.headerLine("OBRAS", "2014", "01", "O", "0001", "A", 0).mid(18, 18),
              QStringLiteral("09:07:4505/03/2014"));
    // setClock replaces the clock after construction, and the next header reads the new one.
    out.setClock([] { return QDateTime(QDate(2015, 11, 30), QTime(14, 5, 9)); });
    EXPECT_EQ(out.headerLine("OBRAS", "2014", "01", "O", "0001", "A", 0).mid(18, 18),
              QStringLiteral("14:05:0930/11/2015"));
}

// resetSeq sets the counter to 1, and each writeLine adds 1: 12 lines leave it at 13, and the
// trailer written with no blanks takes that number.
TEST_F(SubmissionFileTest, SequenceCounterNumbersEachWrittenLine)
{
    out.create(QStringLiteral("EMP0114"));
    out.resetSeq();
    EXPECT_EQ(out.seq(), 1);
    EXPECT_EQ(out.seqField(), QStringLiteral("0000000001"));
    for (int i = 0; i < 12; ++i)
        out.writeLine(QStringLiteral("L") + out.seqField());
    EXPECT_EQ(out.seq(), 13);
    EXPECT_EQ(out.seqField(), QStringLiteral("0000000013"));
    EXPECT_EQ(out.trailerLine(0), QStringLiteral("90000000013"));
    out.writeLine(out.trailerLine(0));
    out.close();

    const QList<QByteArray> lines = readAll(path(QStringLiteral("EMP0114.TXT"))).split('\n');
    // Each line ends in LF, so splitting on LF leaves an empty piece after the 13th line.
    ASSERT_EQ(lines.size(), 14); // 13 lines and the empty text after the last LF
    for (int n = 1; n <= 13; ++n) {
        SCOPED_TRACE(n);
        const QByteArray& line = lines.at(n - 1);
        // Each number is zero-padded to 10 digits and followed by CR, which is left over from the
        // CR LF ending after the split on LF.
        EXPECT_TRUE(line.endsWith(QByteArray::number(n).rightJustified(10, '0') + "\r"));
    }

    // The counter is shared: the next file starts where the writer resets it.
    out.create(QStringLiteral("LIC0114"));
    EXPECT_EQ(out.seq(), 14);
    out.resetSeq();
    EXPECT_EQ(out.seqField(), QStringLiteral("0000000001"));
}

// The log file is made only when the first problem is logged, so a file without problems never
// gets one.
TEST_F(SubmissionFileTest, LogLinesInBothFormsWithAccentsAndCrLf)
{
    out.create(QStringLiteral("EMP0114"));
    EXPECT_EQ(out.fileErrors(), 0);
    EXPECT_EQ(out.runHadErrors(), 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("log_erro_EMP0114.dat"))));

    // Error code 1 gives the empty-field description and names the field; the first call raises
    // both the file's count and the run's count.
    out.logProblem(1, 5, QStringLiteral("CLASSIFICAÇÃO DA RECEITA"),
                 QStringLiteral("RECEITA TCE"), 1);
    EXPECT_EQ(out.fileErrors(), 1);
    EXPECT_EQ(out.runHadErrors(), 1);
    // With code 7 the line carries the field text as given (its leading space gives two spaces
    // after "Erro:") and the value; code 0 writes an empty description and then the field.
    out.logProblem(QStringLiteral("1"), 12,
                 QStringLiteral("12345678000199"), QStringLiteral(" CNPJ"), 7);
    out.logProblem(QStringLiteral("2"), 40, QStringLiteral("LIQUIDAÇÃO"),
                 QStringLiteral("NÚMERO DA NOTA"), 0);
    EXPECT_EQ(out.fileErrors(), 3);

    const QByteArray expected =
        QByteArray("Registro:1 Sequ\xEAncia:5 Erro:1 Descri\xE7\xE3o do Erro: Campo Vazio"
                   "(Campo:RECEITA TCE)\r\n")
        + QByteArray("Registro:1 Sequ\xEAncia:12 Erro:  CNPJ N\xBA 12345678000199 Inv\xE1lido\r\n")
        + QByteArray("Registro:2 Sequ\xEAncia:40 Erro:0 Descri\xE7\xE3o do Erro: (Campo:N\xDAMERO DA "
                     "NOTA)\r\n");
    // The log reaches its final name only when the file is closed, so it is read after close.
    out.close();
    EXPECT_EQ(readAll(path(QStringLiteral("log_erro_EMP0114.dat"))), expected);
    EXPECT_EQ(out.logPath(), path(QStringLiteral("log_erro_EMP0114.dat")));
}

// One key is written three times to show that the final file and log only change on close, and
// change as a pair.
TEST_F(SubmissionFileTest, AFileAndItsLogReplaceTheEarlierPairOnlyWhenComplete)
{
    out.create(QStringLiteral("DES0114S"));
    out.resetSeq();
    out.writeLine(QStringLiteral("old line"));
    out.logProblem(1, 1, QStringLiteral("T"), QStringLiteral("C"), 1);
    out.close();
    const QByteArray oldLog = readAll(path(QStringLiteral("log_erro_DES0114S.dat")));
    ASSERT_EQ(readAll(path(QStringLiteral("DES0114S.TXT"))), QByteArray("old line\r\n"));

    // While the new file is written the folder keeps the earlier pair.
    out.create(QStringLiteral("DES0114S"));
    // create sets the file's error count back to 0, but the run-wide count stays at 1 from the
    // earlier file.
    EXPECT_EQ(out.fileErrors(), 0);
    EXPECT_EQ(out.runHadErrors(), 1); // run-wide: only the run resets it
    out.writeLine(QStringLiteral("new line"));
    out.logProblem(3, 2, QStringLiteral("T"), QStringLiteral("D"), 2);
    // While the new file is being written, its lines and log entries go to ".part" files, so
    // readers of the folder still see the complete earlier pair.
    EXPECT_EQ(readAll(path(QStringLiteral("DES0114S.TXT"))), QByteArray("old line\r\n"));
    EXPECT_EQ(readAll(path(QStringLiteral("log_erro_DES0114S.dat"))), oldLog);

    out.close();
    EXPECT_EQ(readAll(path(QStringLiteral("DES0114S.TXT"))), QByteArray("new line\r\n"));
    EXPECT_EQ(readAll(path(QStringLiteral("log_erro_DES0114S.dat"))),
              QByteArray("Registro:3 Sequ\xEAncia:2 Erro:2 Descri\xE7\xE3o do Erro: Tabela Vazia(Campo:D)\r\n"));
    // Hidden files are listed too, so a ".part" file left over after close would make this check
    // fail.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("DES0114S.TXT"), QStringLiteral("log_erro_DES0114S.dat")}));

    // A new file without errors takes the old log away with it.
    out.create(QStringLiteral("DES0114S"));
    out.close();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("log_erro_DES0114S.dat"))));
    EXPECT_EQ(readAll(path(QStringLiteral("DES0114S.TXT"))), QByteArray());
}

// Each create adds a row to the list, so two creates of one key give two rows; the abandoned one
// is row 1.
TEST_F(SubmissionFileTest, AnAbandonedFileLeavesTheEarlierPairAndIsMarkedNotWritten)
{
    out.create(QStringLiteral("EMP0114"));
    out.writeLine(QStringLiteral("complete"));
    out.logProblem(1, 1, QStringLiteral("T"), QStringLiteral("C"), 1);
    out.close();

    out.create(QStringLiteral("EMP0114"));
    out.writeLine(QStringLiteral("half"));
    out.logProblem(1, 1, QStringLiteral("T"), QStringLiteral("X"), 1);
    // abandon returns the name of the file it dropped; a second call has nothing open and returns
    // an empty string.
    EXPECT_EQ(out.abandon(), QStringLiteral("EMP0114.TXT"));
    EXPECT_EQ(out.abandon(), QString()); // nothing left to drop
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(readAll(path(QStringLiteral("EMP0114.TXT"))), QByteArray("complete\r\n"));
    EXPECT_TRUE(readAll(path(QStringLiteral("log_erro_EMP0114.dat"))).contains("(Campo:C)"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    ASSERT_EQ(list.count(), 2);
    // The abandoned row is marked Problems, while the folder keeps the earlier file and its log.
    EXPECT_EQ(list.row(1).state, GeneratedFileState::Problems);

    // A half-written file that a killed run left behind goes when the file is made again.
    QFile stale(path(QStringLiteral("EMP0114.TXT.part")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("half");
    stale.close();
    out.create(QStringLiteral("EMP0114"));
    out.writeLine(QStringLiteral("again"));
    out.close();
    EXPECT_EQ(readAll(path(QStringLiteral("EMP0114.TXT"))), QByteArray("again\r\n"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("EMP0114.TXT.part"))));
}

// writeLine checks the stop flag before it writes: the first line gets through, and the second
// throws RunInterrupted.
TEST_F(SubmissionFileTest, AStopRequestEndsTheFileBeforeItsNextLine)
{
    std::atomic<bool> stop{false};
    out.setStopRequest(&stop);
    out.create(QStringLiteral("LIC0114"));
    out.writeLine(QStringLiteral("one"));
    stop = true;
    EXPECT_THROW(out.writeLine(QStringLiteral("two")), RunInterrupted);
    // No earlier file existed, so abandoning leaves neither a final file nor a ".part" file.
    out.abandon();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("LIC0114.TXT"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("LIC0114.TXT.part"))));
}

TEST_F(SubmissionFileTest, CreatingAFileListsItAsBeingFilled)
{
    // Counts pump calls, so the test can check that create lets the window repaint once after
    // adding its row.
    struct CountingProgress : NoProgress {
        int pumps = 0;
        void pump() override { ++pumps; }
    } progress;
    out.setProgress(&progress);
    // A row already in the list puts the new file at row 1, which shows that listRow returns the
    // row create added and not always 0.
    list.addRow(QStringLiteral("OTHER.TXT"));
    out.create(QStringLiteral("SUP0114"));
    EXPECT_EQ(progress.pumps, 1); // the window repaints with the new row
    EXPECT_EQ(out.fileName(), QStringLiteral("SUP0114.TXT"));
    EXPECT_EQ(out.currentKey(), QStringLiteral("SUP0114"));
    EXPECT_EQ(out.listRow(), 1);
    EXPECT_TRUE(out.isOpen());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.row(1).name, QStringLiteral("SUP0114.TXT"));
    // A new row is Filling, with empty lines, date and size columns, until close fills them in.
    EXPECT_EQ(list.row(1).state, GeneratedFileState::Filling);
    EXPECT_EQ(list.row(1).lines, QString());
    EXPECT_EQ(list.row(1).date, QString());
    EXPECT_EQ(list.row(1).size, QString());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("SUP0114.TXT.part"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("SUP0114.TXT"))));
}

TEST_F(SubmissionFileTest, ClosingCompletesTheRowWithLinesDateSizeAndState)
{
    // bytes is the sum of each length plus 2 for CR LF; size is bytes divided by 1024, rounded
    // half to even.
    struct Case {
        const char* name;
        QList<int> lineLengths; // text length of each line; each also gets CR LF
        bool logged;
        qint64 bytes;
        QString lines;
        QString size;
        GeneratedFileState state;
    };
    // 320/1024 ≈ 0.31 and 300/1024 ≈ 0.29 round to 0; 1536 is exactly 1.5 and 2560 exactly 2.5,
    // and both go to 2; 2600/1024 ≈ 2.54 rounds to 3.
    const Case cases[] = {
        {"header and trailer only", {158, 158}, false, 320, "2", "0 Kb", GeneratedFileState::Success},
        {"300 bytes", {298}, false, 300, "1", "0 Kb", GeneratedFileState::Success},
        {"1536 bytes: 1.5 goes to the even 2", {766, 766}, false, 1536, "2", "2 Kb",
         GeneratedFileState::Success},
        {"2560 bytes: 2.5 goes to the even 2", {1278, 1278}, true, 2560, "2", "2 Kb",
         GeneratedFileState::WithErrors},
        {"2600 bytes rounds up to 3", {648, 648, 648, 648}, true, 2600, "4", "3 Kb",
         GeneratedFileState::WithErrors},
        {"nothing written", {}, false, 0, "1", "0 Kb", GeneratedFileState::Success},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The zero-padded row number gives each case its own key (A420000, A420001, …), so each
        // create adds a new row and the index matches row.
        out.create(QStringLiteral("A42%1").arg(row, 4, 10, QLatin1Char('0')));
        out.resetSeq();
        for (int length : c.lineLengths)
            out.writeLine(QString(length, QLatin1Char('x')));
        if (c.logged)
            out.logProblem(1, 1, QStringLiteral("T"), QStringLiteral("C"), 4);
        out.close();
        EXPECT_FALSE(out.isOpen());
        EXPECT_EQ(QFileInfo(out.filePath()).size(), c.bytes);
        ASSERT_EQ(list.count(), row + 1);
        const GeneratedFileRow& r = list.row(row);
        EXPECT_EQ(r.name, out.fileName());
        EXPECT_EQ(r.lines, c.lines);
        EXPECT_EQ(r.date, QStringLiteral("05/03/2014"));
        EXPECT_EQ(r.size, c.size);
        EXPECT_EQ(r.state, c.state);
        ++row;
    }
}

// The state comes from each file's own error count, while runHadErrors keeps the run-wide count.
TEST_F(SubmissionFileTest, ErrorsOfOneFileDoNotMarkTheNext)
{
    out.create(QStringLiteral("REC0114S"));
    out.logProblem(1, 1, QStringLiteral("T"), QStringLiteral("C"), 1);
    out.close();
    out.create(QStringLiteral("DPF0114S"));
    out.close();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.row(0).state, GeneratedFileState::WithErrors);
    EXPECT_EQ(list.row(1).state, GeneratedFileState::Success);
    EXPECT_EQ(out.runHadErrors(), 1);
}

// The message gives the native path of the final file name and then the system's reason in
// parentheses.
TEST_F(SubmissionFileTest, FileThatCannotBeWrittenStopsWithItsNameAndTheReason)
{
    const auto message = [](const AppError& e) { return e.message(); };
    // Files in a folder that does not exist.
    {
        const QString missing = path(QStringLiteral("no such folder"));
        SubmissionFile lost(list, missing, [] { return kWritingTime; });
        try {
            lost.create(QStringLiteral("REC0114S"));
            FAIL() << "no error";
        } catch (const AppError& e) {
            EXPECT_TRUE(message(e).startsWith(
                QStringLiteral("Não foi possível criar o arquivo %1 (")
                    .arg(QDir::toNativeSeparators(QDir(missing).filePath("REC0114S.TXT")))))
                << message(e).toStdString();
            EXPECT_TRUE(message(e).endsWith(QStringLiteral(").")));
        }
        // The row is added before the file is opened, so a failed create leaves it in the list as
        // Filling.
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.row(0).state, GeneratedFileState::Filling);
        EXPECT_FALSE(lost.isOpen());
        // After a failed create nothing is open, and a write throws instead of being lost
        // silently.
        EXPECT_THROW(lost.writeLine(QStringLiteral("x")), AppError);
    }

    // A log that cannot be written: its name is taken by a folder.
    out.create(QStringLiteral("LIC0114"));
    // A folder at the log's ".part" path makes the first logged problem fail; the message names
    // the final log name.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("log_erro_LIC0114.dat.part")));
    try {
        out.logProblem(1, 1, QStringLiteral("T"), QStringLiteral("C"), 1);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_TRUE(message(e).startsWith(QStringLiteral("Não foi possível gravar o arquivo %1 (")
                                              .arg(QDir::toNativeSeparators(path("log_erro_LIC0114.dat")))))
            << message(e).toStdString();
    }
    // A problem that could not be written is not counted, either in the file or in the run.
    EXPECT_EQ(out.fileErrors(), 0);
    EXPECT_EQ(out.runHadErrors(), 0);
    out.abandon();
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("log_erro_LIC0114.dat.part")));

    // An old log that cannot be replaced: the new file is not put in place either.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("log_erro_LIC0114.dat")));
    out.create(QStringLiteral("LIC0114"));
    out.writeLine(QStringLiteral("x"));
    out.logProblem(1, 1, QStringLiteral("T"), QStringLiteral("C"), 1);
    try {
        out.close();
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_TRUE(message(e).startsWith(QStringLiteral("Não foi possível gravar o arquivo %1 (")
                                              .arg(QDir::toNativeSeparators(path("log_erro_LIC0114.dat")))))
            << message(e).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("LIC0114.TXT"))));
}

// A file-size limit met in the middle of a file: the write fails with the system's
// reason (the program ignores SIGXFSZ, as both programs do), and dropping the file
// leaves the earlier one in place.
TEST_F(SubmissionFileTest, AFileSizeLimitMidFileNamesTheFileAndLeavesTheEarlierOne)
{
    out.create(QStringLiteral("EMP0114"));
    out.writeLine(QStringLiteral("complete"));
    out.close();

    // Ignoring SIGXFSZ makes a write past the limit fail with a reason instead of ending the
    // process; the old handler is put back afterwards.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // 100 lines of 278 characters plus CR LF come to 28,000 bytes, far past 4,096, so a write
    // fails partway through the file.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message;
    out.create(QStringLiteral("EMP0114"));
    try {
        for (int i = 0; i < 100; ++i)
            out.writeLine(QString(278, QLatin1Char('x')));
    } catch (const AppError& e) {
        message = e.message();
    }
    // The limit and the handler are restored before any check, so later file writes in the process
    // are not cut short.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // The message names the final ".TXT" name and not the ".part" file actually being written.
    EXPECT_EQ(message, QStringLiteral("Não foi possível gravar o arquivo %1 (File too large).")
                           .arg(QDir::toNativeSeparators(path("EMP0114.TXT"))));
    out.abandon();
    EXPECT_EQ(readAll(path(QStringLiteral("EMP0114.TXT"))), QByteArray("complete\r\n"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("EMP0114.TXT.part"))));
}

TEST_F(SubmissionFileTest, FileGoneBeforeClosingStopsWithItsName)
{
    out.create(QStringLiteral("OBRAS"));
    out.writeLine(QStringLiteral("x"));
    // Removing the ".part" file behind the writer's back leaves close nothing to move, so it
    // throws and the row stays Filling.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("OBRAS.TXT.part"))));
    EXPECT_THROW(out.close(), AppError);
    EXPECT_EQ(list.row(0).state, GeneratedFileState::Filling);
}

TEST(SubmissionFileClock, DefaultsToTheComputerClock)
{
    GeneratedFiles list;
    // Without a clock argument the writer reads the computer's current time.
    SubmissionFile out(list, QDir::tempPath());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime now = out.now();
    // One second of slack on each side allows for the clock ticking between the three readings.
    EXPECT_TRUE(now >= before && now <= QDateTime::currentDateTime().addSecs(1));
}

} // namespace
