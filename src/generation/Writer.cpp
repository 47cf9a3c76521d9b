#include "generation/Writer.h"

#include "app/Progress.h"
#include "generation/LineFields.h"
#include "generation/RunContext.h"
#include "generation/SubmissionFile.h"

namespace tcezq {

void Writer::write(RunContext& c, const QString& key)
{
    SubmissionFile& f = *c.file;
    f.resetSeq();
    // Every file starts with an empty bar and ends with a full one; in between the
    // writer measures its own lines.
    c.progress->setFileValue(0);
    f.create(key);
    writeHeader(c);
    // The court reads whose file it is from the header: a body without a name there
    // is a data problem like any other.
    if (c.bodyName.trimmed().isEmpty())
        f.logProblem(QStringLiteral("0"), 1, QStringLiteral("ENTIDADE"),
                   QStringLiteral("NOME DO ÓRGÃO NO CABEÇALHO"), 1);
    writeBody(c);
    writeTrailer(c);
    f.close();
    c.progress->setFileComplete();
}

void Writer::writeHeader(RunContext& c)
{
    SubmissionFile& f = *c.file;
    // The court code keeps its four places; of the name the layout keeps the first 100
    // characters.
    LineFields l(f, QStringLiteral("0"));
    const QString code = l.text(c.courtCode, QStringLiteral("CÓDIGO DO ÓRGÃO NO CABEÇALHO"), 4);
    const QString name = l.leading(c.bodyName, QStringLiteral("NOME DO ÓRGÃO NO CABEÇALHO"), 100);
    f.writeLine(f.headerLine(typeName(), c.year, c.period.code, c.submissionKind, code, name, headerBlanks()));
}

void Writer::writeTrailer(RunContext& c)
{
    SubmissionFile& f = *c.file;
    f.writeLine(f.trailerLine(trailerBlanks()));
}

} // namespace tcezq
