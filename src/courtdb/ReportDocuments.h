#pragma once
// The stored report documents: client-dataset documents that the accounting
// product's sibling modules (RREO, RGF, STN, LC101) leave behind, kept in the
// accounting table XMLFORFILES under their upper-case file name. A module may also
// leave the document as a file in the data directory; the first time it is asked
// for, the file is stored in the table (replacing an older copy) and, once that is
// committed, renamed to "_IMPORTADO_" + its name in the same folder.
#include "platform/MemTable.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace tcezq {

class ReportDocuments {
public:
    // db: the accounting database; dataDir: the data directory (a local path).
    ReportDocuments(QSqlDatabase db, QString dataDir);

    QString dataDir() const { return dataDir_; }

    // Stores a waiting file dataDir + name first; then true when the table holds a
    // document of that name. AppError naming the document when the file can't be
    // stored (the file is then left where it is, under its own name).
    bool exists(const QString& name);

    // The stored document of that name (after storing a waiting file), or nothing.
    // AppError naming the document when it is not a readable document.
    std::optional<MemTable> load(const QString& name);

    // What an import step reads: the stored document, else the file in the data
    // directory. AppError naming the document when there is neither, or when it is
    // malformed or cut short.
    MemTable require(const QString& name);

    // The file of a name in the data directory.
    QString filePath(const QString& name) const;

private:
    void storeWaitingFile(const QString& name);

    QSqlDatabase db_;
    QString dataDir_;
};

} // namespace tcezq
