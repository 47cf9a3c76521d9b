#pragma once
// The layout of a submission file as the court defines it: its record types, the
// order they may come in, and every field of every record with its position, width
// and kind. The tables (LayoutTables.cpp) are written from the court's layouts and
// kept apart from the writers, so that checking a written file against them checks
// the writers.
#include <QList>
#include <QString>
#include <QStringList>

namespace tcezq::layout {

enum class FieldKind {
    Literal,     // exactly `values` (the record type, a fixed code)
    Choice,      // one of the texts in `values`, separated by "|"
    Text,        // any printable characters, blank-padded
    Blanks,      // blanks only
    Digits,      // digits only, zero-filled
    Money,       // an amount in cents: digits, an optional "-" first
    Date,        // "dd/mm/yyyy", a real date
    DateOrBlank, // a real date or blanks only
    Time,        // "hh:nn:ss", a real time of day
    Year,        // four digits; the year of the file name when the name carries it
    Bimester,    // "01" to "06"; the bimester of the file name when it carries it
    Sequence,    // ten digits: the line's number (1, 2, 3 ...)
    Count,       // ten digits: the number of lines of the file (trailer)
};

struct LayoutField {
    QString name;   // the column or the value it carries, as reports name it
    int width = 0;
    FieldKind kind = FieldKind::Text;
    QString values; // Literal: the text; Choice: the texts separated by "|"
};

struct LayoutRecord {
    char type = '0';          // the first character of its lines
    QString name;             // "cabeçalho", "empenho", "rodapé" ...
    int length = 0;           // the line length, without CR LF
    QList<LayoutField> fields;  // in order; their widths add up to length
    // The fields that tell one record of the type from another, when the rest of it
    // may change between two runs (a name, a history, a date). Empty: every field that
    // is neither fixed text, an amount, a time, a sequence or line count, blanks, nor
    // the header's date of writing.
    QStringList key = {};
};

struct FileLayout {
    QString kind;            // "REC", "EMP", "ANEXO29", "OBRAS" ...
    QString namePattern;     // a regular expression for the file name; groups "bim" and "aa" when it carries them
    QString order;           // the record types in their allowed order: "0(12*3*4*)*2*3*4*9"
    QList<LayoutRecord> records;

    const LayoutRecord* record(char type) const;
};

// Every file kind.
const QList<FileLayout>& fileLayouts();

// The layout of a file by its name (without the folder, any case); nullptr when the
// name is not that of a submission file.
const FileLayout* layoutForFileName(const QString& fileName);

} // namespace tcezq::layout
