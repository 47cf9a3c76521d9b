#pragma once
// The institution registry file (court Annex 42, A42BBAA): the reporting institutions
// with their budget law, tax number, kind of administration, nature and address
// (records "1"), the person responsible for each (records "2"), the budget units with
// the law that created them (records "3") and the person who authorises expenses for
// each unit (records "4"). Only the header carries a line number ("0000000001"); the
// trailer is the single character "9".
#include "generation/Writer.h"

namespace tcezq {

class InstitutionRegistryWriter : public Writer {
public:
    // The statements the writer sends (the authoriser look-ups with a sample unit).
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("ANEXO42"); }
    int headerBlanks() const override { return 10; }
    void writeTrailer(RunContext& c) override;
};

} // namespace tcezq
