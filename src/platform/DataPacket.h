#pragma once
// Client-dataset XML documents (the "data packet" the accounting product's datasets
// save): the report documents of XMLFORFILES and the court code documents of the
// tables directory. Reading gives a MemTable; writing turns a MemTable into a document.
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//   <DATAPACKET Version="2.0"><METADATA><FIELDS>
//     <FIELD attrname="CODRE" fieldtype="string" WIDTH="8"/>...</FIELDS><PARAMS/></METADATA>
//   <ROWDATA><ROW CODRE="41000000"/>...</ROWDATA></DATAPACKET>
//
// A field missing from a ROW is NULL. Rows saved with their change log (RowState,
// CHANGE_LOG) are read as the dataset shows them: inserted and modified rows in
// their place, deleted rows and superseded versions left out. Nested datasets are
// not supported.
#include "platform/MemTable.h"

#include <QByteArray>
#include <QString>

namespace tcezq {

class DataPacket {
public:
    // Reads the document file at path. AppError naming the file when it is missing,
    // can't be read, is not a well-formed document (with line and column), has a field
    // of an unsupported kind or a value that does not fit its field. The table is
    // named after path.
    static MemTable readFile(const QString& path);

    // Reads a document held in memory (e.g. a database BLOB); sourceName names it in
    // error messages and names the table.
    static MemTable read(const QByteArray& bytes, const QString& sourceName);

    // The document of table: UTF-8, declared, standalone, one merged row per table
    // row. AppError when a value can't be written (a character XML can't carry, or
    // memo text outside Windows-1252).
    static QByteArray write(const MemTable& table);

    // Writes the document to path, replacing the file as a whole only once it is
    // complete. AppError naming the file when it can't.
    static void writeFile(const MemTable& table, const QString& path);
};

} // namespace tcezq
