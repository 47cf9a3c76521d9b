#pragma once
// One version of a submission file read as records: each line cut into the fields of
// its record type. A line the layout cannot cut (an unknown record type, a wrong
// length, an empty line) is kept whole, so that a broken file can still be compared.
#include "layout/FileLayout.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace tcezq::archive {

struct FileRecord {
    qint64 line = 0;                              // 1-based
    QChar type;                                   // the line's first character; null for an empty line
    QString name;                                 // "empenho"; "empenho fora do leiaute" for a line kept whole
    const layout::LayoutRecord* layout = nullptr; // nullptr: the line is kept whole
    QByteArray raw;                               // the line as written, without its line end
    QList<int> offsets;                           // per field of the layout: where it starts in raw
    QList<qint64> cents;                          // per field: the amount of a money field, 0 for the others

    // The text of a field of the layout, trimmed (the line is kept as bytes: a file of
    // a large municipality holds tens of thousands of records of twenty fields).
    QString text(int field) const;
    QString key;                                  // the key fields' texts joined with " / "; a whole line: itself
    QString match;                                // what pairs it with its record in the other version
};

struct FileRecords {
    QList<FileRecord> records;
    QString error; // "EMP0114.TXT:7 (versão nova): o campo valor_emp não é um valor: ..."
};

// bytes: the version's contents, Windows-1252, lines ending with CR LF (a lone LF is
// taken as well). fileName and version name the version in an error.
FileRecords readRecords(const layout::FileLayout& layout, const QByteArray& bytes, const QString& fileName,
                        const QString& version);

// One line (without its line end), numbered n: a record cut into its fields, or the
// whole line when the layout cannot cut it (no layout). An amount that is not one
// sets error (named as readRecords names it) and gives an empty record.
FileRecord readRecord(const layout::FileLayout& layout, const QByteArray& line, qint64 n, const QString& fileName,
                      const QString& version, QString* error);

} // namespace tcezq::archive
