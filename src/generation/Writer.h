#pragma once
// One annex file writer. A writer creates its file through the run's SubmissionFile,
// writes its lines, logs the data problems it meets and closes the file. Database and
// file errors are thrown (AppError) and end the run.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace tcezq {

struct RunContext;

class Writer {
public:
    virtual ~Writer() = default;
    virtual void write(RunContext& context) = 0;
};

// A row of the writer table: the order the run calls the writers in, the panel box
// that selects the writer, its caption, the code the command line uses.
struct WriterInfo {
    QString code;      // "REC", "DES", "29" ...
    QString boxName;   // "rbrecbbaas"
    QString caption;   // "Anexo 01 (RECBBAAS)"
    bool annual = false;
    std::function<std::unique_ptr<Writer>()> make; // empty while the writer is not built
};

// All writers in the order the run calls them.
const QList<WriterInfo>& writerTable();
// The row for a code ("REC") or a box name ("rbrecbbaas"), without regard to case;
// nullptr when there is none.
const WriterInfo* findWriter(const QString& codeOrBox);

} // namespace tcezq
