#pragma once
// The commitment file (court Annex 14, EMPBBAA; writer TXTEMPBBAA): one line for every
// commitment issued in the bimester, each followed by its payments, annulments and
// payment annulments in the bimester; then the payments, annulments and payment
// annulments made in the bimester on commitments issued earlier in the year.
#include "generation/Writer.h"

namespace tcezq {

class CommitmentWriter : public Writer {
public:
    // The statements the writer sends; the per-commitment ones with a sample key.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("EMPENHO"); }
    int headerBlanks() const override { return 130; }
    int trailerBlanks() const override { return 269; }
};

} // namespace tcezq
