#pragma once
// The advances file (court Annex 25, SUPBBAA; writer TXTSUPBBAA): the cash advances
// (suprimento de fundos, commitments of type AD) granted in the bimester, each
// followed by the returns recorded so far for it (commitment rows of type DA with the
// same commitment number) and the date its accounts were rendered.
#include "generation/Writer.h"

namespace tcezq {

class AdvancesWriter : public Writer {
public:
    // The statements the writer sends; the per-advance one with a sample key.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("SUPFUNDOS"); }
    int headerBlanks() const override { return 90; }
    int trailerBlanks() const override { return 229; }
};

} // namespace tcezq
