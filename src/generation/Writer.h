#pragma once
// One annex file writer. The run calls write() with the file key of the writer's table
// row; write() does what every file shares (the line sequence starts again at 1, the
// file bar at 0, the file is created, the header written first and the trailer last,
// the file closed and listed, the file bar full) and the writer supplies its header,
// its lines and its trailer. Data problems go to the file's error log; database and
// file errors are thrown (AppError) and end the run.
#include "app/SqlText.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace tcezq {

struct RunContext;

class Writer {
public:
    virtual ~Writer() = default;
    // Writes key + ".TXT" from start to end.
    void write(RunContext& c, const QString& key);

protected:
    // The first line. By default the common header with typeName() and headerBlanks().
    virtual void writeHeader(RunContext& c);
    // Everything between the header and the trailer.
    virtual void writeBody(RunContext& c) = 0;
    // The last line. By default "9" + trailerBlanks() blanks + the sequence number.
    virtual void writeTrailer(RunContext& c);

    virtual QString typeName() const { return {}; }
    virtual int headerBlanks() const { return 0; }
    virtual int trailerBlanks() const { return 0; }
};

// A row of the writer table: the order the run calls the writers in, the panel box
// that selects the writer, its caption, the code the command line uses, the file key
// and whether a double-click on the file's row opens its error log. The panel's boxes
// and the command line's list of codes are built from these rows.
struct WriterInfo {
    QString code;      // "REC", "DES", "29" ...
    QString boxName;   // "rbrecbbaas"
    QString caption;   // "Anexo 01 (RECBBAAS)"
    bool annual = false; // on the panel's "Anual" tab, else on "Bimestral"
    int boxOrder = 0;    // the box's place on its tab, row by row
    int listOrder = 0;   // the code's place in the command line's list of annexes
    // The file key: "{BB}" stands for the bimester ("01".."06"), "{AA}" for the third
    // and fourth characters of the year ("REC{BB}{AA}S" gives "REC0114S").
    QString keyPattern;
    bool logViewable = false;
    std::function<std::unique_ptr<Writer>()> make; // empty while the writer is not built
    // Every statement the writer sends for a run context, as its own query builders
    // make them (the query catalogue prepares and runs them against the schema).
    std::function<QList<NamedSql>(const RunContext&)> statements;
};

// All writers in the order the run calls them.
const QList<WriterInfo>& writerTable();
// The row for a code ("REC") or a box name ("rbrecbbaas"), without regard to case;
// nullptr when there is none.
const WriterInfo* findWriter(const QString& codeOrBox);
// The rows in the order a person reads them: the boxes of a tab (annual or not) by
// boxOrder, or every row by listOrder.
QList<const WriterInfo*> writerBoxes(bool annual);
QList<const WriterInfo*> writersAsListed();
// The file key of a row for a bimester ("01") and a year ("2014").
QString fileKey(const WriterInfo& writer, const QString& bimester, const QString& year);

} // namespace tcezq
