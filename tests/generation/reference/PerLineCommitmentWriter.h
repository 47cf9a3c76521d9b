#pragma once
// The commitment file (EMPBBAA) as the per-commitment queries write it: the payments,
// annulments and payment annulments of each commitment asked for one commitment at a
// time. Kept for the tests only, as the reference the one-pass writer must agree with
// byte for byte.
#include "generation/Writer.h"

namespace tcezq::reference {

class PerLineCommitmentWriter : public Writer {
public:
    // The statements the writer sends; the per-commitment ones with a sample key.
    static QList<NamedSql> statements(const RunContext& c);

protected:
    void writeBody(RunContext& c) override;
    QString typeName() const override { return QStringLiteral("EMPENHO"); }
    int headerBlanks() const override { return 130; }
    int trailerBlanks() const override { return 269; }
};

} // namespace tcezq::reference
