#pragma once
// The sample installation's files of bimesters 1, 2 and 6, every scope, generated
// once per test program by the command line (gerar --todas), and the means to change
// one field of one line of a copy of a folder.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tcezq::test {

struct SampleRuns {
    QTemporaryDir dir;
    QString error;
    // dir/bimN/<court code>: the folders of every scope of bimester N.
    QString folder(int bimester, const QString& code) const;
    QStringList scopeFolders(int bimester) const;
};

const SampleRuns& sampleRuns();

// A copy of folder in a new temporary folder, with its error logs.
void copyFolder(const QString& from, const QString& to);

// The lines of a submission file without their CR LF.
QList<QByteArray> fileLines(const QString& path);
void writeLines(const QString& path, const QList<QByteArray>& lines);

// The field's text, and the line with the field replaced (value padded or cut to the
// field's width is the caller's business: it must have the width).
QByteArray fieldOf(const QString& fileName, const QByteArray& line, const QString& field);
QByteArray withField(const QString& fileName, QByteArray line, const QString& field, const QByteArray& value);

// An amount as a money field: 14 characters, zero-filled, "-" first when negative.
QByteArray moneyField(qint64 cents);

} // namespace tcezq::test
