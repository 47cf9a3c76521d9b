#include "generation/Writer.h"

#include "app/Progress.h"
#include "generation/RunContext.h"
#include "generation/SubmissionFile.h"

namespace tcezq {

void Writer::write(RunContext& c, const QString& key)
{
    SubmissionFile& f = *c.file;
    f.resetSeq();
    c.progress->setFileValue(0);
    f.CRIAR_ARQ(key);
    writeHeader(c);
    // The court reads whose file it is from the header: a body without a name there
    // is a data problem like any other.
    if (c.nomeorgao.trimmed().isEmpty())
        f.Log_erro(key, QStringLiteral("0"), 1, QStringLiteral("ENTIDADE"),
                   QStringLiteral("NOME DO ÓRGÃO NO CABEÇALHO"), 1);
    writeBody(c, key);
    writeTrailer(c);
    f.FECHA_ARQ();
}

void Writer::writeHeader(RunContext& c)
{
    SubmissionFile& f = *c.file;
    f.writeLine(f.headerLine(typeName(), c.ano, c.bim, c.tipo, c.codorgao, c.nomeorgao, headerBlanks()));
}

void Writer::writeTrailer(RunContext& c)
{
    SubmissionFile& f = *c.file;
    f.writeLine(f.trailerLine(trailerBlanks()));
}

} // namespace tcezq
