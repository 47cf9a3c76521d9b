/*
 * Writes one submission file at a time into the output folder. create() opens it under a .part
 * name and adds a list row, writeLine() appends Windows-1252 lines, and logProblem() appends to
 * the .part log. close() moves the log and the file over the earlier pair and completes the row.
 * abandon(), also called by create() and the destructor, deletes the .part pair and marks the row
 * Problems.
 */
#include "generation/SubmissionFile.h"

#include "platform/AppError.h"
#include "app/Progress.h"
#include "generation/ErrorLogLine.h"
#include "generation/FieldRoutines.h"
#include "generation/GeneratedFiles.h"
#include "platform/ReplaceFile.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tcezq {

namespace {

// Every line, data or log, ends in CR LF whatever the platform.
const QByteArray kLineEnd("\r\n");
// A file being written carries this after its name until it is complete.
const QString kPart = QStringLiteral(".part");

// The system's word for the last failed call ("No space left on device").
QString systemReason()
{
    // Meaningful only when errno was cleared before the failing call, which is why the writers set
    // it to 0 first.
    return QString::fromLocal8Bit(std::strerror(errno));
}

AppError fileError(const char* what, const QString& path, const QString& reason = QString())
{
    QString text = QStringLiteral("Não foi possível %1 o arquivo %2")
                       .arg(QString::fromUtf8(what), QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QStringLiteral(" (") + reason + QLatin1Char(')');
    return AppError(text + QLatin1Char('.'));
}

// A missing file counts as removed, so a first run with no earlier file or .part passes.
bool removeIfThere(const QString& path)
{
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace

SubmissionFile::SubmissionFile(GeneratedFiles& list, QString outputFolder, Clock clock)
    : list_(&list), folder_(std::move(outputFolder))
{
    setClock(std::move(clock));
}

SubmissionFile::~SubmissionFile()
{
    abandon();
}

void SubmissionFile::setClock(Clock clock)
{
    // An empty Clock falls back to the current local time, so clock_ is always callable.
    clock_ = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

QString SubmissionFile::inFolder(const QString& name) const
{
    return QDir(folder_).filePath(name);
}

QString SubmissionFile::filePath() const
{
    return inFolder(fileName_);
}

QString SubmissionFile::logPath() const
{
    return inFolder(QStringLiteral("log_erro_") + currentKey_ + QStringLiteral(".dat"));
}

QString SubmissionFile::partFilePath() const
{
    return filePath() + kPart;
}

QString SubmissionFile::partLogPath() const
{
    return logPath() + kPart;
}

void SubmissionFile::create(const QString& key)
{
    // A writer that stopped on an error may have left its file open.
    abandon();

    // Per-file counts restart here; errorLines_ and filesWithErrors_ keep adding up across the run
    // in close().
    fileErrors_ = 0;
    fileName_ = key + QStringLiteral(".TXT");
    currentKey_ = key;

    // What a run that was killed may have left half written.
    for (const QString& part : {partFilePath(), partLogPath()})
        if (!removeIfThere(part))
            throw fileError("apagar", part);

    listRow_ = list_->addRow(fileName_);
    if (progress_)
        progress_->pump();

    // The file and its log are written under their ".part" names; the file of an
    // earlier run and its log stay as they are until this one is complete.
    file_.setFileName(partFilePath());
    // Set before open() so that, if opening throws, the next create() or the destructor still runs
    // abandon() and the row added above is marked Problems.
    pending_ = true;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw fileError("criar", filePath(), file_.errorString());
}

void SubmissionFile::writeLine(const QString& text)
{
    // A stop request is honoured between lines; the throw leaves the .part file pending for
    // abandon().
    if (stop_ && stop_->load())
        throw RunInterrupted();
    if (!file_.isOpen())
        throw fileError("gravar", filePath());
    QByteArray bytes = toWin1252(text);
    bytes.append(kLineEnd);
    // Cleared so that, after a failed write or flush, a nonzero errno names the system's reason;
    // otherwise Qt's error text is used.
    errno = 0;
    if (file_.write(bytes) != bytes.size() || !file_.flush())
        throw fileError("gravar", filePath(), errno ? systemReason() : file_.errorString());
    // seq_ counts the lines written so far; seqField() reports it in headers and trailers.
    ++seq_;
}

void SubmissionFile::close()
{
    if (fileName_.isEmpty())
        return;
    const QString path = filePath();
    if (file_.isOpen()) {
        errno = 0;
        const bool flushed = file_.flush();
        // The reason is taken before close(), which may change errno and the device's error
        // string.
        const QString reason = errno ? systemReason() : file_.errorString();
        file_.close();
        if (!flushed || file_.error() != QFileDevice::NoError)
            throw fileError("gravar", path, reason);
    }

    // The log first, then the file: the pair of an earlier run goes as a pair. A file
    // without errors leaves no log behind.
    QString reason;
    const QString log = logPath();
    // A .part log exists only if logProblem() ran for this file; otherwise an earlier log of the
    // same key is removed.
    if (QFileInfo::exists(partLogPath())) {
        if (!replaceFile(partLogPath(), log, &reason))
            throw fileError("gravar", log, reason);
    } else if (!removeIfThere(log)) {
        throw fileError("apagar", log);
    }
    if (!replaceFile(partFilePath(), path, &reason))
        throw fileError("gravar", path, reason);
    // Cleared only after both replacements, so a throw above leaves the pair pending and abandon()
    // deletes it.
    pending_ = false;
    errorLines_ += fileErrors_;
    if (fileErrors_ > 0)
        ++filesWithErrors_;

    const qint64 lines = countLines(path) + 1;
    const QFileInfo info(path);
    const QString size = info.exists() ? sizeInKb(info.size()) : QStringLiteral("1 Kb");
    const GeneratedFileState state =
        fileErrors_ > 0 ? GeneratedFileState::WithErrors : GeneratedFileState::Success;
    list_->completeRow(listRow_, lines, clock_().date(), size, state);
}

QString SubmissionFile::abandon()
{
    // Nothing pending (never created, already closed or already abandoned) gives an empty name;
    // otherwise the name of the abandoned file is returned.
    if (!pending_)
        return QString();
    pending_ = false;
    file_.close();
    QFile::remove(partFilePath());
    QFile::remove(partLogPath());
    list_->setState(listRow_, GeneratedFileState::Problems);
    return fileName_;
}

void SubmissionFile::logProblem(const QString& record, qint64 seq,
                              const QString& table, const QString& field, int code)
{
    // Opened in append mode for each entry and closed again, so the .part log exists only once a
    // problem is recorded, which close() relies on.
    QFile file(partLogPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw fileError("gravar", logPath(), file.errorString());
    QByteArray bytes = toWin1252(errorLogLine(record, seq, table, field, code));
    bytes.append(kLineEnd);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw fileError("gravar", logPath(), errno ? systemReason() : file.errorString());
    file.close();
    ++fileErrors_;
    runHadErrors_ = 1;
}

void SubmissionFile::logProblem(int record, qint64 seq, const QString& table,
                              const QString& field, int code)
{
    logProblem(QString::number(record), seq, table, field, code);
}

QString SubmissionFile::seqField() const
{
    const QString digits = QString::number(seq_);
    // Ten digits wide: for seq_ 42, the digits "42" are passed with 10 - 2 = 8.
    return zeroFilled(10 - int(digits.size()), digits);
}

QString SubmissionFile::headerLine(const QString& typeName, const QString& year,
                                   const QString& bimester, const QString& submissionKind, const QTime& time,
                                   const QDate& date, const QString& courtCode,
                                   const QString& bodyName, int blanks) const
{
    // Record type 0, the type name fitted to 10 characters, the period fields as given, time,
    // date, court code, the body name cut and fitted to 100, blanks, then the sequence.
    return QStringLiteral("0") + fitText(typeName, 10) + year + bimester + submissionKind
           + time.toString(QStringLiteral("HH:mm:ss")) + date.toString(QStringLiteral("dd/MM/yyyy"))
           + courtCode + fitText(bodyName.left(100), 100) + spaces(blanks) + seqField();
}

QString SubmissionFile::headerLine(const QString& typeName, const QString& year,
                                   const QString& bimester, const QString& submissionKind,
                                   const QString& courtCode, const QString& bodyName,
                                   int blanks) const
{
    // A single clock_() call supplies both the time and the date, so they cannot straddle
    // midnight.
    const QDateTime when = clock_();
    return headerLine(typeName, year, bimester, submissionKind, when.time(), when.date(), courtCode, bodyName,
                      blanks);
}

QString SubmissionFile::trailerLine(int blanks) const
{
    // Record type 9, blanks, then the sequence, which holds the count of lines written before the
    // trailer.
    return QStringLiteral("9") + spaces(blanks) + seqField();
}

} // namespace tcezq
