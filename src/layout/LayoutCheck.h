#pragma once
// Checks a written submission file against the court's layout of its kind (known from
// the file name), a line at a time, and gathers every problem: line endings other than
// CR LF, unknown record types and records out of order, lines of the wrong length,
// fields whose content is not of their kind (a letter in an amount, a date such as
// 31/02/2014), sequence numbers that skip or repeat, a trailer whose count disagrees
// with the file. A problem on a line that the file's error log names (by its sequence
// number) is marked as explained, the writer having already told the person about it,
// when the log line names no field or names one of the problem's fields
// (ErrorLogEntries.h says how a log field and a layout field are matched).
#include "layout/ErrorLogEntries.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

namespace tcezq::layout {

struct LayoutProblem {
    qint64 line = 0;       // 1-based; 0 for the file as a whole
    QChar record;          // the line's record type; null when the line has none known
    QString field;         // "PREV_INICIAL", "codorgao a nomeorgao"; empty for the line as a whole
    bool severalFields = false; // field names a range of fields
    int firstColumn = 0;   // 1-based columns of the field in the layout
    int lastColumn = 0;
    QString what;          // what is wrong
    bool explained = false;
    QString explainedBy;   // the error log line that explains it
};

struct LayoutCheck {
    QString file;          // as the report names it (the path given, or the file name)
    QString kind;          // "REC", "EMP", "ANEXO29" ...; empty when the name is not a submission file's
    QString logName;       // the error log looked at: "log_erro_REC0114S.dat"
    bool logFound = false;
    qint64 lines = 0;
    QList<LayoutProblem> problems;
    QString readError;     // the file could not be read or is not a submission file

    int unexplained() const;
    int explained() const { return int(problems.size()) - unexplained(); }
    // True when the file was read and every line the error log does not explain keeps
    // its layout.
    bool ok() const { return readError.isEmpty() && unexplained() == 0; }
};

// Checks bytes as the file fileName (the name alone decides the kind). logged: what
// the file's error log says (logEntries).
LayoutCheck checkLayout(const QString& file, const QString& fileName, const QByteArray& bytes,
                        const LogEntries& logged = {});

// Reads path and its error log ("log_erro_" + name without ".TXT" + ".dat" in the
// same folder) and checks it. file: how the report names it (the path when empty).
LayoutCheck checkLayoutFile(const QString& path, const QString& file = QString());

// The submission files of a folder, by name, with their paths.
QStringList submissionFilesIn(const QString& folder);

// One problem as a report line: "REC0114S.TXT:5: registro 2, campo PREV_INICIAL
// (colunas 12-25): ...".
QString problemLine(const QString& file, const LayoutProblem& problem);

// The whole report of a file: its unexplained problems, those the log explains under
// their own heading, each followed by the log line that explains it ("    log: ..."),
// and a closing line with the count. Lines end with "\n".
QString layoutReport(const LayoutCheck& check);

// The closing line alone: "REC0114S.TXT: 57 linhas, leiaute em ordem."
QString layoutVerdict(const LayoutCheck& check);

} // namespace tcezq::layout
