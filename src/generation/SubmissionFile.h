#pragma once
// The output file of a submission-file writer and its error log. One file is open at a
// time: create creates it (and lists it as being filled), writeLine adds its lines,
// logProblem records the data problems found on the way in "log_erro_" + key + ".dat",
// close closes it and completes its row in the list of generated files.
//
// Lines are written in Windows-1252, each ended with CR LF and flushed at once. The
// line sequence counter is shared by all writers: a writer sets it to 1 (resetSeq)
// before its first line, and every written line raises it by one, so the line written
// as number n carries seqField() == n, zero-filled to ten digits, in its last ten
// characters.
//
// A file and its log are written under their names + ".part" and put in place
// together by close, so a file appears under its name only when complete; until
// then the folder keeps the earlier run's file and log as they were. abandon() drops a
// file that will not be completed.
//
// A file or log that cannot be created, deleted or written throws AppError naming the
// file and the system's reason; the writer and the run stop there.
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <atomic>
#include <functional>

namespace tcezq {

class GeneratedFiles;
class Progress;

class SubmissionFile {
public:
    // Source of the time and date written into headers and into the list.
    using Clock = std::function<QDateTime()>;

    // outputFolder: a local directory path (files are written directly into it).
    // list receives one row per created file and must outlive this object. An empty
    // clock means the computer's clock.
    SubmissionFile(GeneratedFiles& list, QString outputFolder, Clock clock = {});
    ~SubmissionFile();
    SubmissionFile(const SubmissionFile&) = delete;
    SubmissionFile& operator=(const SubmissionFile&) = delete;

    void setOutputFolder(const QString& outputFolder) { folder_ = outputFolder; }
    QString outputFolder() const { return folder_; }
    void setClock(Clock clock);
    QDateTime now() const { return clock_(); }
    // Receives a repaint request once a file has been created and listed (optional).
    void setProgress(Progress* progress) { progress_ = progress; }
    // A request to stop, looked at before every line: once set, the next line throws
    // RunInterrupted instead of being written (optional; must outlive this object).
    void setStopRequest(const std::atomic<bool>* stop) { stop_ = stop; }

    // Opens the output file for key (key + ".TXT"): resets the file's error count,
    // adds the list row in state Filling and creates the file empty under its
    // ".part" name.
    void create(const QString& key);
    // Writes text + CR LF, flushes, raises the line sequence counter.
    void writeLine(const QString& text);
    // Closes the file, puts it and its log in the place of the earlier ones (an
    // earlier log goes when this file has none) and completes its list row: lines,
    // today's date, size in Kb and the state (WithErrors when an error-log line was
    // written for it, else Success).
    void close();
    // Drops the open file and its log, leaving the earlier ones in place, and marks
    // its row as not written. Returns the dropped file's name (empty when none was
    // open).
    QString abandon();
    // Appends one line to the current file's error log (the log is opened and closed
    // for each line). arquiv is accepted and ignored: the log is always the current
    // file's. Raises the file's error count and sets the run-wide flag runHadErrors.
    void logProblem(const QString& record, qint64 seq, const QString& table,
                  const QString& field, int code);
    void logProblem(int record, qint64 seq, const QString& table,
                  const QString& field, int code);

    // Line sequence counter.
    qint64 seq() const { return seq_; }
    void resetSeq() { seq_ = 1; }
    // The counter as ten digits, zero-filled on the left ("0000000001").
    QString seqField() const;

    // Header line common to the files: "0" + type name in ten characters + year +
    // bimester + file kind + "hh:mm:ss" + "dd/MM/yyyy" + court code + the first 100
    // characters of the body's name in 100 + blanks + seqField().
    QString headerLine(const QString& typeName, const QString& year, const QString& bimester,
                       const QString& submissionKind, const QTime& time, const QDate& date,
                       const QString& courtCode, const QString& bodyName, int blanks) const;
    // The same at the clock's current time and date.
    QString headerLine(const QString& typeName, const QString& year, const QString& bimester,
                       const QString& submissionKind, const QString& courtCode, const QString& bodyName,
                       int blanks) const;
    // Trailer line: "9" + blanks + seqField() (the number of lines of the file).
    QString trailerLine(int blanks) const;

    // Output-file state.
    QString fileName() const { return fileName_; }             // file name, with ".TXT"
    QString currentKey() const { return currentKey_; } // file key
    int listRow() const { return listRow_; }               // the file's row in the list
    int fileErrors() const { return fileErrors_; }             // error-log lines of this file
    int runHadErrors() const { return runHadErrors_; }           // 1 once any error-log line was written in the run
    void startRun() { runHadErrors_ = 0; errorLines_ = 0; filesWithErrors_ = 0; } // start of a run
    int errorLines() const { return errorLines_; }   // error-log lines of the files completed in the run
    int filesWithErrors() const { return filesWithErrors_; } // files completed in the run with log lines
    bool isOpen() const { return file_.isOpen(); }

    // Full paths of the current file and of its error log, and of both while written.
    QString filePath() const;
    QString logPath() const;
    QString partFilePath() const;
    QString partLogPath() const;

private:
    QString inFolder(const QString& name) const;

    GeneratedFiles* list_;
    QString folder_;
    Clock clock_;
    Progress* progress_ = nullptr;
    const std::atomic<bool>* stop_ = nullptr;

    QString fileName_;
    QString currentKey_;
    QFile file_;
    bool pending_ = false; // created and not yet put in place
    int listRow_ = -1;
    int fileErrors_ = 0;
    int runHadErrors_ = 0;
    int errorLines_ = 0;
    int filesWithErrors_ = 0;
    qint64 seq_ = 1;
};

} // namespace tcezq
