#pragma once
// The agreements file (court Annex 21, A21BBAA): the agreements (convênios) signed in
// the bimester (records "1"), the transfers made under them (records "2") and the
// amendments of the contracts they pay (records "3"). Each agreement line gets a
// five-digit identifier, its position in the list, which the transfer and amendment
// lines of the same process repeat. The file has no data checks.
#include "generation/Writer.h"

namespace tcezq {

class AgreementsWriter : public Writer {
public:
    // The statements the writer sends.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("ANEXO21"); }
    int headerBlanks() const override { return 100; }
    int trailerBlanks() const override { return 239; }
};

} // namespace tcezq
